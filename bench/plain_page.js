// SPDX-License-Identifier: MIT
// The yardstick for the page's first answer: the page's own markup and style with the plainest
// script that fills the table and answers "Berechnen" (parseFloat, Intl.NumberFormat), no
// WebAssembly, none of the page's rules. Not a calculator: a lower bound to measure against.
'use strict';
// The same marks as the page's at its script's start and when it is ready, for the comparison.
performance.mark('pyramide-script');
(() => {
  const byId = (id) => document.getElementById(id);
  const LABELS = ['Gesucht:', 'Grundfläche', 'Seitenfläche', 'Mantelfläche', 'Oberfläche', 'Volumen'];
  const table = byId('t_ausgabe');
  for (let column = 0; column < 2; ++column)
    table.style.setProperty(`--column-${column}`, '110px');
  LABELS.forEach((label, row) => {
    table.style.setProperty(`--row-${row}`, '30px');
    byId(`c0${row}`).textContent = label;
  });
  byId('c10').textContent = 'Lösung:';
  const format = new Intl.NumberFormat(navigator.language, {minimumFractionDigits: 2, maximumFractionDigits: 2});
  const decimal = format.formatToParts(0.5).find((part) => part.type === 'decimal').value;
  const read = (id) => parseFloat(byId(id).value.replace(decimal, '.'));
  byId('b_berechnen').addEventListener('click', () => {
    const a = read('e_kante');
    const h = read('e_hoehe');
    const base = a * a;
    const face = a * Math.sqrt(h * h + a * a / 4) / 2;
    [base, face, 4 * face, base + 4 * face, base * h / 3].forEach((value, i) => {
      byId(`c1${i + 1}`).textContent = format.format(value);
    });
  });
  byId('e_hoehe').focus();
  document.body.dataset.ready = 'true';
  performance.mark('pyramide-ready');
})();
