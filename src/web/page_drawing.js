// SPDX-License-Identifier: MIT
// What the calculator draws on the page (the result table's cells, sizes and selection, the
// status a screen reader reads, the clipboard's text), and the window fitted to the screen.
// Appended to the module after page_boundary.js, sharing its scope.
'use strict';

var PyramideDrawing = (() => {
  const byId = (id) => document.getElementById(id);
  const LAYOUT_WIDTH = 595;
  const LAYOUT_HEIGHT = 402;
  // Room kept free around the window when it is enlarged to fit a touch screen.
  const SCREEN_MARGIN = 8;
  // The window enlarged on a touch screen never leaves a field less than 24 px tall.
  const FIELD_HEIGHT = 23;
  const SMALLEST_TARGET = 24;

  let fittedWidth = 0;        // the screen width the layout was last fitted to

  // --- drawing, asked for by the calculator ---

  const cell = (column, row) => byId(`c${column}${row}`);

  function drawCell(column, row, text) {
    cell(column, row).textContent = text;
  }

  // Screen readers get the tooltip as the cell's description.
  function drawToolTip(column, row, text) {
    const element = cell(column, row);
    if (text) {
      element.title = text;
      element.setAttribute('aria-description', text);
    } else {
      element.removeAttribute('title');
      element.removeAttribute('aria-description');
    }
  }

  function drawColumnWidth(column, width) {
    byId('t_ausgabe').style.setProperty(`--column-${column}`, `${width}px`);
  }

  function drawRowHeight(row, height) {
    byId('t_ausgabe').style.setProperty(`--row-${row}`, `${height}px`);
  }

  function drawGridState(column, row, firstColumn, firstRow, lastColumn, lastRow) {
    for (const element of byId('t_ausgabe').querySelectorAll('.cell')) {
      const c = Number(element.dataset.column);
      const r = Number(element.dataset.row);
      const current = c === column && r === row;
      const inRange = c >= firstColumn && c <= lastColumn && r >= firstRow && r <= lastRow;
      element.classList.toggle('current', current);
      element.classList.toggle('selected', inRange && !current);
      element.setAttribute('aria-selected', String(inRange));
    }
    // The focus stays on the grid; a screen reader reads the current cell as focused.
    byId('t_ausgabe').setAttribute('aria-activedescendant', `c${column}${row}`);
  }

  // A status region is read when its text changes: emptied first, the same words are read again.
  function announce(text) {
    const region = byId('announcement');
    region.textContent = '';
    requestAnimationFrame(() => { region.textContent = text; });
  }

  // Resolves to whether the browser let the text onto the clipboard; never rejects.
  function writeClipboard(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText)
      return Promise.resolve(false);
    return navigator.clipboard.writeText(text).then(() => true, () => false);
  }

  // --- the window on the screen ---

  // The window keeps its own size where the screen has room for it; a touch screen enlarges it
  // to fit, so that its controls grow toward finger size. A screen narrower than the window
  // gets the style sheet's one-column layout instead, which is not scaled. Measured from the
  // width of the screen in CSS pixels (the page is never wider than that); a change of the
  // height alone is the on-screen keyboard or the browser's bars, and changes nothing.
  function fitToScreen() {
    const screen = document.documentElement;
    if (screen.clientWidth === fittedWidth)
      return;
    fittedWidth = screen.clientWidth;
    let scale = 1;
    const column = getComputedStyle(screen).getPropertyValue('--layout').trim() === 'column';
    if (!column && matchMedia('(pointer: coarse)').matches) {
      const fit = Math.min((screen.clientWidth - 2 * SCREEN_MARGIN) / LAYOUT_WIDTH,
                           (screen.clientHeight - 2 * SCREEN_MARGIN) / LAYOUT_HEIGHT);
      scale = Math.max(SMALLEST_TARGET / FIELD_HEIGHT, fit);
    }
    screen.style.setProperty('--scale', String(scale));
  }

  // The on-screen keyboard covers the lower part of the screen: the field being edited stays
  // in sight above it.
  function keepFieldInSight() {
    const field = document.activeElement;
    const view = window.visualViewport;
    if (!field || !PyramideBoundary.FIELDS.includes(field.id) || !view)
      return;
    const box = field.getBoundingClientRect();
    if (box.top < view.offsetTop || box.bottom > view.offsetTop + view.height)
      field.scrollIntoView({block: 'center', inline: 'nearest'});
  }

  // From the script's start, before the WebAssembly has loaded: the first paint has the size
  // the screen asks for.
  function watchScreen() {
    addEventListener('resize', fitToScreen);
    addEventListener('orientationchange', fitToScreen);
    if (window.visualViewport)
      visualViewport.addEventListener('resize', keepFieldInSight);
    fitToScreen();
  }

  return {cell, drawCell, drawToolTip, drawColumnWidth, drawRowHeight, drawGridState, announce,
          writeClipboard, watchScreen};
})();
