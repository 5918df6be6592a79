// SPDX-License-Identifier: MIT
// The page in headless Firefox ESR, driven over WebDriver BiDi by puppeteer-core: start and
// focus, the five results, the error dialog's two answers, the table's keys and selection, Ctrl+C
// and "Rechenweg kopieren" read back from the clipboard, the menu, offline through the service
// worker, the dialog «Pyramide aus zwei Angaben», a phone of 360 x 640 with a coarse pointer and real touch events, forced colours; and
// no error or warning of the page's own in Firefox's console.
// Usage: node firefox_test.js SITE_FOLDER NODE_MODULES_FOLDER
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {createRequire} = require('node:module');
const {test, before, after} = require('node:test');

const [SITE, MODULES] = process.argv.slice(2);
const puppeteer = createRequire(path.join(path.resolve(MODULES), 'noop.js'))('puppeteer-core');
const FIREFOX = '/usr/lib/firefox-esr/firefox-esr';
const WAIT = {timeout: 20000};
const SOLUTIONS_6_4 = ['36,00', '15,00', '60,00', '96,00', '48,00'];
const WORKED_6_4 = 'Gegeben: a = 6; h = 4\r\n' +
                   'Grundfläche: G = a² = 6² = 36,00\r\n' +
                   'Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\r\n' +
                   'Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00\r\n' +
                   'Mantelfläche: M = 4 · S = 4 · 15,00 = 60,00\r\n' +
                   'Oberfläche: O = G + M = 36,00 + 60,00 = 96,00\r\n' +
                   'Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 4 = 48,00\r\n';
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
               '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
// German numbers, the clipboard readable by the page, the content's console on standard output.
const PREFS = {
  'intl.accept_languages': 'de-DE,de',
  'intl.locale.requested': 'de-DE',
  'dom.events.testing.asyncClipboard': true,
  'devtools.console.stdout.content': true,
};
// A phone: the pointer coarse, touch events real.
const PHONE_PREFS = {
  'ui.primaryPointerCapabilities': 1,
  'ui.allPointerCapabilities': 1,
  'dom.maxtouchpoints.testing.value': 5,
  'dom.w3c_touch_events.enabled': 1,
};
const FORCED_COLOURS_PREFS = {'browser.display.document_color_use': 2};
// Set before the page's own scripts run: what the page's Content-Security-Policy refused.
const WATCH_POLICY = `window.policyViolations = [];
  document.addEventListener('securitypolicyviolation',
                            (e) => window.policyViolations.push(e.violatedDirective + ' ' + e.blockedURI));`;

// The site on a free port of 127.0.0.1; `stop` takes the network away, `start` brings it back
// on the same port.
class SiteServer {
  constructor(folder) {
    this.folder = folder;
    this.server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1) || 'index.html';
      const file = path.join(this.folder, path.normalize(name));
      fs.readFile(file, (error, data) => {
        if (error) {
          response.writeHead(404).end();
          return;
        }
        response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
        response.end(data);
      });
    });
  }

  async start(port = 0) {
    await new Promise((resolve) => this.server.listen(port, '127.0.0.1', resolve));
    this.url = `http://127.0.0.1:${this.server.address().port}/`;
  }

  async stop() {
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
  }
}

// Firefox with a fresh profile; `problems` collects the errors and warnings that Firefox's
// console shows for the page's own files.
async function firefox(server, prefs = {}) {
  if (!fs.existsSync(FIREFOX))
    throw new Error(`${FIREFOX} is missing: apt-get install firefox-esr`);
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX, headless: true,
    extraPrefsFirefox: {...PREFS, ...prefs},
  });
  const problems = [];
  const origin = server.url.replace(/\/$/, '');
  const read = (chunk) => {
    for (const line of chunk.toString().split('\n')) {
      if (/^(JavaScript (error|warning)|console\.(error|warn)):/.test(line) && line.includes(origin))
        problems.push(line);
    }
  };
  browser.process().stdout.on('data', read);
  browser.process().stderr.on('data', read);
  // A page of its own: the one Firefox starts with never gets the focus.
  const page = await browser.newPage();
  page.on('console', (message) => {
    if (['error', 'warn'].includes(message.type()))
      problems.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error}`));
  await page.evaluateOnNewDocument(WATCH_POLICY);
  return {browser, page, problems};
}

async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', WAIT);
}

const js = (page, script, ...args) => page.evaluate(script, ...args);
const activeId = (page) => js(page, () => document.activeElement && document.activeElement.id);
const solutions = (page) => js(page, () => [1, 2, 3, 4, 5].map((r) => document.getElementById(`c1${r}`).textContent));
const selection = (page, id) => js(page, (id) => {
  const field = document.getElementById(id);
  return [field.selectionStart, field.selectionEnd, field.value.length];
}, id);
const dialogOpen = (page) => page.waitForFunction(() => document.getElementById('error_box').open, WAIT);
const clipboard = (page) => js(page, () => navigator.clipboard.readText());

async function chord(page, modifiers, key) {
  for (const modifier of modifiers)
    await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of [...modifiers].reverse())
    await page.keyboard.up(modifier);
}

async function typeInto(page, id, text) {
  await page.click(`#${id}`);
  await chord(page, ['Control'], 'a');
  await page.keyboard.press('Delete');
  await page.keyboard.type(text);
}

async function calculate(page, edge, height) {
  await typeInto(page, 'e_kante', edge);
  await typeInto(page, 'e_hoehe', height);
  await page.click('#b_berechnen');
  await js(page, () => PyramidePage.workedSolution());
}

async function tap(page, id, x = null) {
  const box = await js(page, (id) => document.getElementById(id).getBoundingClientRect().toJSON(), id);
  await page.touchscreen.tap(box.x + (x === null ? box.width / 2 : x), box.y + box.height / 2);
}

// A screenshot's pixel at each CSS point, decoded by the browser in a page of its own.
async function pixels(browser, screenshot, points) {
  const reader = await browser.newPage();
  try {
    return await reader.evaluate(async (png, points) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => [...context.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)]);
    }, screenshot, points);
  } finally {
    await reader.close();
  }
}

let server;
before(async () => {
  server = new SiteServer(SITE);
  await server.start();
});
after(() => server.stop());

test('desktop: start, results, dialog, table, clipboard, menu, offline, a clean console', async (t) => {
  const {browser, page, problems} = await firefox(server);
  try {
    await t.test('starts with the height field focused and its text selected', async () => {
      await open(page, server.url);
      assert.equal(await page.title(), 'Pyramidenberechnung');
      assert.equal(await js(page, () => navigator.language), 'de-DE');
      assert.equal(await activeId(page), 'e_hoehe');
      assert.deepEqual(await selection(page, 'e_hoehe'), [0, 1, 1]);
      assert.deepEqual(await solutions(page), ['', '', '', '', '']);
    });

    await t.test('the five results, with grouping and the decimal comma', async () => {
      await calculate(page, '6', '4');
      assert.deepEqual(await solutions(page), SOLUTIONS_6_4);
      await calculate(page, '100', '2,5');
      assert.equal((await solutions(page))[0], '10.000,00');
    });

    await t.test('the error dialog: OK goes back with the focus, Cancel ends the program', async () => {
      await calculate(page, '6', '4');
      await typeInto(page, 'e_kante', 'abc');
      await page.focus('#b_berechnen');
      await page.keyboard.press('Enter');
      await dialogOpen(page);
      assert.equal(await js(page, () => document.getElementById('error_text').textContent),
                   '"abc" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n' +
                   'Press Cancel to kill the program.');
      assert.equal(await activeId(page), 'error_ok');
      await page.click('#error_ok');
      await page.waitForFunction(() => !document.getElementById('error_box').open, WAIT);
      assert.equal(await activeId(page), 'b_berechnen');
      assert.deepEqual(await solutions(page), SOLUTIONS_6_4);
      await page.keyboard.press('Enter');
      await dialogOpen(page);
      await page.click('#error_cancel');
      await page.waitForFunction(() => !document.getElementById('ended').hidden, WAIT);
      assert.equal(await js(page, () => document.getElementById('window').hidden), true);
      await page.click('#restart');
      await page.waitForFunction(() => !document.getElementById('window').hidden, WAIT);
    });

    await t.test('table keys, the selection, Ctrl+C and the menu read back from the clipboard', async () => {
      await open(page, server.url);
      await calculate(page, '6', '4');
      await page.click('#c12');
      await chord(page, ['Shift'], 'ArrowDown');
      const rows = () => js(page, () => [1, 2, 3, 4, 5].filter(
        (r) => document.getElementById(`c1${r}`).getAttribute('aria-selected') === 'true'));
      assert.deepEqual(await rows(), [2, 3]);
      await chord(page, ['Control'], 'c');
      assert.equal(await clipboard(page), '15,00\r\n60,00\r\n');
      await chord(page, ['Control'], 'End');
      assert.deepEqual(await rows(), [5]);
      await chord(page, ['Control'], 'a');
      assert.deepEqual(await rows(), [1, 2, 3, 4, 5]);
      await chord(page, ['Control'], 'Insert');
      assert.equal(await clipboard(page), SOLUTIONS_6_4.join('\r\n') + '\r\n');
      // The menu from the keyboard, its first item focused; Escape closes it.
      const menu = () => js(page, () => {
        const element = document.getElementById('table_menu');
        return element && !element.hidden ? [...element.querySelectorAll('[role=menuitem]')].map(
          (item) => item.firstChild.textContent) : null;
      });
      await chord(page, ['Shift'], 'F10');
      assert.deepEqual(await menu(), ['Kopieren', 'Rechenweg kopieren', 'Aufgabe mit anderen Angaben…']);
      await page.keyboard.press('Escape');
      assert.equal(await menu(), null);
      assert.equal(await activeId(page), 't_ausgabe');
      // By the mouse: "Rechenweg kopieren".
      await js(page, () => navigator.clipboard.writeText('vorher'));
      await page.click('#c14', {button: 'right'});
      await page.waitForFunction(() => {
        const element = document.getElementById('table_menu');
        return element && !element.hidden;
      }, WAIT);
      await page.keyboard.press('r');
      await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== 'vorher', WAIT);
      assert.equal(await clipboard(page), WORKED_6_4);
    });

    await t.test('computes offline once the service worker has the files', async () => {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, WAIT);
      const port = server.server.address().port;
      await server.stop();
      try {
        await open(page, server.url);
        await calculate(page, '6', '4');
        assert.deepEqual(await solutions(page), SOLUTIONS_6_4);
        await calculate(page, 'x', '1');
        await dialogOpen(page);
        await page.click('#error_ok');
      } finally {
        await server.start(port);
      }
    });

    await t.test('the dialog «Pyramide aus zwei Angaben» opens from its button and computes', async () => {
      await open(page, server.url);
      await page.click('#task_open');
      await page.waitForFunction(() => document.activeElement.id === 'task_choice1', WAIT);
      await page.keyboard.type('V');
      await page.keyboard.press('Tab');
      await page.keyboard.type('96');
      await page.select('#task_choice2', '0');
      await page.click('#task_value2');
      await page.keyboard.type('6');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => !document.getElementById('task_results').hidden, WAIT);
      const rows = await js(page, () => [...document.querySelectorAll('#task_results tbody tr')].map(
        (row) => [...row.cells].map((cell) => cell.textContent)));
      assert.deepEqual(rows[0], ['h – Höhe', '8,00']);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('task_dialog').open, WAIT);
      assert.equal(await activeId(page), 'task_open');
    });

    await t.test('nothing in the console from the page, no refused content', async () => {
      assert.deepEqual(await js(page, () => window.policyViolations), []);
      assert.deepEqual(problems, []);
    });
  } finally {
    await browser.close();
  }
});

test('phone of 360 x 640 with a coarse pointer, by touch', async (t) => {
  const {browser, page, problems} = await firefox(server, PHONE_PREFS);
  try {
    await page.setViewport({width: 360, height: 640});
    await open(page, server.url);
    await t.test('one column with no sideways scrolling', async () => {
      const layout = await js(page, () => ({
        coarse: matchMedia('(pointer: coarse)').matches,
        column: getComputedStyle(document.getElementById('stage')).getPropertyValue('--layout').trim(),
        scrollWidth: document.documentElement.scrollWidth,
        width: document.documentElement.clientWidth,
      }));
      assert.equal(layout.coarse, true);
      assert.equal(layout.column, 'column');
      assert.ok(layout.scrollWidth <= layout.width, `${layout.scrollWidth} > ${layout.width}`);
    });

    await t.test('a tap selects the field\'s text once per visit, a second leaves it to Firefox', async () => {
      await tap(page, 'e_kante');
      await page.keyboard.type('12345');
      await tap(page, 'b_berechnen');
      await page.waitForFunction(() => document.getElementById('c11').textContent !== '', WAIT);
      await tap(page, 'e_kante');
      // Selected when the finger lifts.
      await page.waitForFunction(() => document.getElementById('e_kante').selectionEnd === 5, WAIT);
      assert.deepEqual(await selection(page, 'e_kante'), [0, 5, 5]);
      // Firefox's touch caret takes a tap into the focused field itself: the page sees no event
      // of it, and the text stays selected, as in Chromium.
      await tap(page, 'e_kante', 6);
      assert.deepEqual(await selection(page, 'e_kante'), [0, 5, 5]);
      assert.equal(await activeId(page), 'e_kante');
    });

    await t.test('the results and the dialog by touch', async () => {
      await open(page, server.url);
      await tap(page, 'e_kante');
      await page.keyboard.type('6');
      await tap(page, 'e_hoehe');
      await page.keyboard.type('4');
      await tap(page, 'b_berechnen');
      await page.waitForFunction(() => document.getElementById('c15').textContent !== '', WAIT);
      assert.deepEqual(await solutions(page), SOLUTIONS_6_4);
      await tap(page, 'e_kante');
      await page.keyboard.type('abc');
      await tap(page, 'b_berechnen');
      await dialogOpen(page);
      await tap(page, 'error_ok');
      await page.waitForFunction(() => !document.getElementById('error_box').open, WAIT);
      assert.equal(await activeId(page), 'b_berechnen');
    });
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('forced colours: the selected cells in the system\'s highlight', async () => {
  const {browser, page, problems} = await firefox(server, FORCED_COLOURS_PREFS);
  try {
    await open(page, server.url);
    assert.equal(await js(page, () => matchMedia('(forced-colors: active)').matches), true);
    await calculate(page, '6', '4');
    // Rows 2 and 3 selected, the current cell on row 4.
    await page.click('#c12');
    await chord(page, ['Shift'], 'ArrowDown');
    await chord(page, ['Shift'], 'ArrowDown');
    // A point of each cell's background, beside its number.
    const points = await js(page, () => ['c12', 'c13', 'c15'].map((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return [box.right - 4, box.top + 3];
    }));
    const shot = await page.screenshot({encoding: 'base64'});
    const [second, third, fifth] = await pixels(browser, shot, points);
    assert.deepEqual(second, third, 'both selected cells alike');
    assert.notDeepEqual(second, fifth, 'a selected cell apart from an unselected one');
    // Firefox's own palette draws the highlight as #3399FF.
    assert.deepEqual(second, [0x33, 0x99, 0xff]);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});
