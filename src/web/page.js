// SPDX-License-Identifier: MIT
// The page's script: turns DOM events into calls of the calculator and draws what it answers.
// Appended to the module emscripten writes, so it shares its scope (ccall, HEAPU8, _malloc, and
// pyramideMark and numberFormat from the part put before it).
'use strict';

var PyramidePage = (() => {
  const byId = (id) => document.getElementById(id);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const FIELDS = ['e_hoehe', 'e_kante'];
  const TAB_ORDER = ['e_hoehe', 'e_kante', 'b_berechnen', 'BitBtn1', 't_ausgabe'];
  const LAYOUT_WIDTH = 595;
  const LAYOUT_HEIGHT = 402;
  // Keys and causes of focus, numbered as the calculator numbers them, and the modifier bits.
  const KEY = {Other: 0, Tab: 1, Enter: 2, Up: 3, Down: 4, Left: 5, Right: 6, PageUp: 7, PageDown: 8,
               Home: 9, End: 10, A: 11, C: 12, Insert: 13, Menu: 14, F10: 15};
  const NAMED_KEYS = new Map([['Tab', KEY.Tab], ['Enter', KEY.Enter], ['ArrowUp', KEY.Up],
                              ['ArrowDown', KEY.Down], ['ArrowLeft', KEY.Left], ['ArrowRight', KEY.Right],
                              ['PageUp', KEY.PageUp], ['PageDown', KEY.PageDown], ['Home', KEY.Home],
                              ['End', KEY.End], ['Insert', KEY.Insert], ['ContextMenu', KEY.Menu],
                              ['F10', KEY.F10]]);
  const LETTERS = new Map([['A', KEY.A], ['C', KEY.C]]);
  const SHIFT = 1;
  const CONTROL = 2;
  const ALT = 4;
  const META = 8;
  const CAUSE = {Keyboard: 0, Click: 1, Other: 2};
  const PRIMARY_BUTTON = 0;
  const WHEEL_NOTCH = 120;
  const PIXELS_PER_NOTCH = 100;
  const LINES_PER_NOTCH = 3;
  // A finger held this long on the table, moving no further than TOUCH_SLOP, is a long press.
  const LONG_PRESS_MS = 500;
  const TOUCH_SLOP = 10;
  const CONFIRMATION_MS = 1500;
  // Room kept free around the window when it is enlarged to fit a touch screen.
  const SCREEN_MARGIN = 8;
  // The window enlarged on a touch screen never leaves a field less than 24 px tall.
  const FIELD_HEIGHT = 23;
  const SMALLEST_TARGET = 24;
  // Work left for when the browser is idle waits no longer than this for it; a browser that
  // cannot tell is given this short wait instead.
  const IDLE_TIMEOUT_MS = 2000;
  const IDLE_FALLBACK_MS = 50;

  // The module is titled after this script's file name; read while it runs, as later it is gone.
  const scriptUrl = document.currentScript ? document.currentScript.src : new URL('pyramide.js', location.href).href;

  let savedFocus = null;
  let reportAnswered = null; // while a report waits for the dialog: settles with the answer
  let restoringFocus = false;
  let leftWithWindow = null;  // the field that had the focus when the browser window lost it
  let dragPointer = null;     // the pointer whose press on the table drags, while it does
  let touch = null;           // the finger on the table until it is known to tap, drag or hold
  let fittedWidth = 0;        // the screen width the layout was last fitted to
  let workedSolutionWritten = Promise.resolve(); // settles once the last answer's steps are written

  // --- texts across the boundary: UTF-8 bytes with their length, NUL and all ---

  function textAt(pointer, size) {
    return decoder.decode(HEAPU8.subarray(pointer, pointer + size));
  }

  // The module's memory had no room for the texts of a call.
  class OutOfMemory extends Error {}

  // Calls `name` with numbers and resolves to its answer once the error dialog, if the call
  // reported an error that escaped it, has been answered.
  async function call(name, ...args) {
    const answer = ccall(name, 'number', args.map(() => 'number'), args);
    if (reportAnswered)
      await reportAnswered;
    return answer;
  }

  // Calls `name` with each text as a (pointer, length) pair in the module's memory; rejects
  // with OutOfMemory, calling nothing, when the texts find no room.
  async function callWithTexts(name, texts) {
    const encoded = texts.map((text) => encoder.encode(text));
    const pointers = [];
    try {
      for (const bytes of encoded) {
        const pointer = _malloc(Math.max(bytes.length, 1));
        if (!pointer)
          throw new OutOfMemory(`no room for ${bytes.length} bytes`);
        pointers.push(pointer);
        // Read after _malloc: a grown memory comes with a new HEAPU8.
        HEAPU8.set(bytes, pointer);
      }
      const args = [];
      pointers.forEach((pointer, i) => args.push(pointer, encoded[i].length));
      return await call(name, ...args);
    } finally {
      pointers.forEach((pointer) => _free(pointer));
    }
  }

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

  // --- the error dialog and the end ---

  // Shows the dialog and returns; its answer goes back to the calculator when it closes.
  function showErrorDialog(caption, text) {
    const dialog = byId('error_box');
    byId('error_caption').textContent = caption;
    // The shared text ends its lines in CR LF; the page breaks lines at LF.
    byId('error_text').textContent = text.replace(/\r\n/g, '\n');
    dialog.returnValue = '';
    reportAnswered = new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        reportAnswered = null;
        ccall('pyramide_error_answered', null, ['number'], [dialog.returnValue === 'ok' ? 1 : 0]);
        resolve();
      }, {once: true});
    });
    dialog.showModal();
    markScrollingText();
    byId('error_ok').focus();
  }

  // A text that scrolls (a long one, a small or zoomed screen) is a stop for the keyboard,
  // whose arrows then scroll it; one that fits is none.
  function markScrollingText() {
    const text = byId('error_text');
    if (text.scrollHeight > text.clientHeight)
      text.tabIndex = 0;
    else
      text.removeAttribute('tabindex');
  }

  // A status region is read when its text changes: emptied first, the same words are read again.
  function announce(text) {
    const region = byId('announcement');
    region.textContent = '';
    requestAnimationFrame(() => { region.textContent = text; });
  }

  function showEnded() {
    const dialog = byId('error_box');
    if (dialog.open)
      dialog.close('cancel');
    byId('window').hidden = true;
    byId('ended').hidden = false;
    byId('restart').focus();
  }

  function saveFocus() {
    savedFocus = document.activeElement;
  }

  function restoreFocus() {
    if (savedFocus && savedFocus !== document.body) {
      restoringFocus = true;
      savedFocus.focus();
      restoringFocus = false;
    }
  }

  // Forgets the drag and hands its pointer back; true if there was one.
  function dropDrag() {
    if (dragPointer === null)
      return false;
    const table = byId('t_ausgabe');
    const pointer = dragPointer;
    dragPointer = null;
    if (table.hasPointerCapture(pointer))
      table.releasePointerCapture(pointer);
    return true;
  }

  // The calculator has ended the drag itself (an error is being reported).
  function releasePointerCapture() {
    dropDrag();
  }

  function writeClipboard(text) {
    if (navigator.clipboard)
      navigator.clipboard.writeText(text).catch(() => {});
  }

  // --- calls into the calculator ---

  const canCall = () => !reportAnswered && !byId('window').hidden;

  // A segment of the address as the server names the file: "f%C3%BCr%20alle" is "für alle".
  // A malformed escape ("100%zz") stays as it is.
  function decodedSegment(segment) {
    try {
      return decodeURIComponent(segment);
    } catch (error) {
      if (error instanceof URIError)
        return segment;
      throw error;
    }
  }

  // The script's path with every segment decoded; the calculator takes the title from it.
  function programPath() {
    return new URL(scriptUrl).pathname.split('/').map(decodedSegment).join('/');
  }

  // The browser's decimal and thousands separators.
  function separators() {
    const parts = numberFormat().formatToParts(1234567.5);
    const part = (type) => (parts.find((p) => p.type === type) || {value: ''}).value;
    return {decimal: part('decimal'), group: part('group')};
  }

  async function start() {
    const {decimal, group} = separators();
    pyramideMark('number-format');
    for (const id of FIELDS)
      byId(id).value = '0';
    byId('ended').hidden = true;
    byId('window').hidden = false;
    let running = 0;
    try {
      // An error in the set-up is reported before the window takes the focus.
      await callWithTexts('pyramide_start', [programPath(), decimal, group]);
      // Asked once an error in the set-up has been answered.
      running = await call('pyramide_running');
      pyramideMark('started');
    } catch (error) {
      if (!(error instanceof OutOfMemory))
        throw error;
      console.error(`pyramide: out of memory at start (${error.message})`);
    }
    if (running)
      byId(TAB_ORDER[0]).focus(); // from the keyboard, as at the start of the program
    else
      showEnded();
    document.body.dataset.ready = 'true';
    pyramideMark('ready');
  }

  // The command run once on `edge` and `height` with nothing drawn and nothing kept, so that
  // the browser has compiled its code before the first "Berechnen". Never seen: an error in
  // it stays there. Resolves to whether the command found its solutions.
  async function warmUp(edge, height) {
    if (!canCall())
      return false;
    try {
      return (await callWithTexts('pyramide_warm_up', [edge, height])) === 1;
    } catch (error) {
      return false; // nothing to show: the user never asked for this run
    }
  }

  // The texts of a typical first command, as the browser writes numbers.
  function warmUpTexts() {
    const {decimal} = separators();
    return [`12${decimal}5`, `7${decimal}25`];
  }

  async function calculate() {
    if (!canCall())
      return;
    try {
      await callWithTexts('pyramide_calculate', [byId('e_kante').value, byId('e_hoehe').value]);
    } catch (error) {
      if (!(error instanceof OutOfMemory))
        throw error;
      // Reported as the calculator reports memory running out.
      await call('pyramide_out_of_memory');
    }
    workedSolutionWritten = afterPaint().then(writeWorkedSolution);
  }

  // Settles in a task after the next frame has been drawn.
  function afterPaint() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  }

  // The steps behind the answer, once it is on the screen; after the dialog, should one be up.
  // The table menu asks for them itself when it opens sooner.
  async function writeWorkedSolution() {
    while (reportAnswered)
      await reportAnswered;
    if (canCall())
      await call('pyramide_write_worked_solution');
  }

  // Resolves to the calculator's answer, or 0 while it cannot be called.
  function callIfFree(name, ...args) {
    return canCall() ? call(name, ...args) : Promise.resolve(0);
  }

  function close() {
    callIfFree('pyramide_close');
  }

  // The rules' answers that an event handler needs before it returns, to keep the browser's
  // own action or not; these calls never wait for the dialog. 0 while nothing may be called.
  function ask(name, ...args) {
    return canCall() ? ccall(name, 'number', args.map(() => 'number'), args) : 0;
  }

  // --- events ---

  function keyOf(event) {
    if (NAMED_KEYS.has(event.key))
      return NAMED_KEYS.get(event.key);
    // With Alt some layouts type another character (Option+C gives "ç" on a Mac): the key's
    // place counts then.
    const letter = event.altKey ? event.code.replace(/^Key/, '') : event.key.toUpperCase();
    return LETTERS.has(letter) ? LETTERS.get(letter) : KEY.Other;
  }

  // Command on a Mac is the Ctrl of other systems.
  function modifiersOf(event) {
    return (event.shiftKey ? SHIFT : 0) | (event.ctrlKey || event.metaKey ? CONTROL : 0) |
           (event.altKey ? ALT : 0) | (event.metaKey ? META : 0);
  }

  // A control's place in tab order, -1 for anything else.
  const controlOf = (element) => TAB_ORDER.indexOf(element && element.id);

  function onWindowKey(event) {
    // Not while the dialog is up: a refused question answers 0, which names a control here.
    if (!canCall())
      return;
    const chord = [keyOf(event), modifiersOf(event), controlOf(event.target)];
    if (ask('pyramide_close_key', ...chord)) {
      event.preventDefault();
      byId('BitBtn1').click();
      return;
    }
    // Every step is the calculator's, so that the order wraps at both ends instead of leaving
    // for the browser.
    const target = ask('pyramide_focus_target', ...chord);
    if (target >= 0) {
      event.preventDefault();
      byId(TAB_ORDER[target]).focus();
    }
  }

  function onFieldKey(event) {
    if (ask('pyramide_field_key', keyOf(event))) {
      event.preventDefault();
      event.target.select();
    }
  }

  // The browser does not tell where a focus came from: one that follows no press, is not
  // given back after the dialog and does not come back with the browser window came from the
  // keyboard.
  function onFieldFocus(event) {
    const back = leftWithWindow === event.target;
    leftWithWindow = null;
    const cause = restoringFocus || back ? CAUSE.Other : CAUSE.Keyboard;
    if (ask('pyramide_field_focus', controlOf(event.target), cause))
      event.target.select();
  }

  function onFieldMouseDown(event) {
    const hadFocus = document.activeElement === event.target;
    if (event.button === PRIMARY_BUTTON)
      ask('pyramide_field_press', controlOf(event.target), hadFocus ? 1 : 0);
  }

  function onFieldMouseUp(event) {
    if (event.button === PRIMARY_BUTTON && ask('pyramide_field_release', controlOf(event.target)))
      event.target.select();
  }

  function onFieldBlur(event) {
    // Still the focused element: the browser window itself lost the focus.
    leftWithWindow = document.activeElement === event.target ? event.target : null;
    ask('pyramide_field_blur', controlOf(event.target));
  }

  function onGridKey(event) {
    const chord = [keyOf(event), modifiersOf(event)];
    if (ask('pyramide_grid_takes_key', ...chord)) {
      event.preventDefault();
      // A copy may meet an error and wait for the dialog.
      callIfFree('pyramide_grid_key', ...chord);
    } else if (event.key === ' ')
      event.preventDefault(); // no scrolling of the page
  }

  // The cell under a point of the table; beyond the cells the nearest outside index. Taken
  // from the cells' boxes, so that it holds in every layout and at every scale.
  function cellAt(event) {
    const index = (position, edges) => {
      if (position < edges[0][0])
        return -1;
      const i = edges.findIndex(([, end]) => position < end);
      return i < 0 ? edges.length : i;
    };
    const box = (id) => cell(...id).getBoundingClientRect();
    const columns = [0, 1].map((c) => box([c, 0])).map((b) => [b.left, b.right]);
    const rows = [0, 1, 2, 3, 4, 5].map((r) => box([0, r])).map((b) => [b.top, b.bottom]);
    return [index(event.clientX, columns), index(event.clientY, rows)];
  }

  function endDrag() {
    if (dropDrag())
      callIfFree('pyramide_grid_release');
  }

  // --- a finger on the table ---

  // The long press on the table, the finger lifted at (x, y): opens the table's menu, whose
  // "Kopieren" copies the selected cells as Ctrl+C does and says so. A browser that sends its
  // own contextmenu event for the press has opened the menu already.
  function tableLongPress(x, y) {
    PyramideTableMenu.openByTouch(x, y);
  }

  let confirmationTimer = 0;

  function showConfirmation(text) {
    const note = byId('copied');
    note.textContent = text;
    note.hidden = false;
    clearTimeout(confirmationTimer);
    confirmationTimer = setTimeout(() => { note.hidden = true; }, CONFIRMATION_MS);
  }

  function forgetTouch() {
    if (touch) {
      clearTimeout(touch.timer);
      byId('t_ausgabe').classList.remove('held');
    }
    touch = null;
  }

  // A finger went down: whether it taps, drags or holds shows later, so the table waits, and
  // a long press opens the table's menu over the selection as it stands.
  function onGridTouchDown(event) {
    if (!canCall() || touch)
      return;
    // The finger is on the table already: scrolling it into view would move the cells under
    // the point just read.
    byId('t_ausgabe').focus({preventScroll: true});
    const down = {pointerId: event.pointerId, clientX: event.clientX, clientY: event.clientY,
                  button: PRIMARY_BUTTON, shiftKey: false, preventDefault() {}};
    touch = {down, held: false, moved: false};
    touch.timer = setTimeout(() => {
      touch.held = true;
      byId('t_ausgabe').classList.add('held');
    }, LONG_PRESS_MS);
  }

  // True while the finger's move belongs to the wait; a move beyond the slop begins a drag
  // from where the finger went down.
  function onGridTouchMove(event) {
    if (!touch || touch.moved || event.pointerId !== touch.down.pointerId)
      return false;
    const distance = Math.hypot(event.clientX - touch.down.clientX, event.clientY - touch.down.clientY);
    if (touch.held || distance <= TOUCH_SLOP)
      return true;
    clearTimeout(touch.timer);
    touch.moved = true;
    onGridPress(touch.down);
    return true;
  }

  // True if the lift ended a tap or a long press; a drag ends as the mouse's does.
  async function onGridTouchUp(event) {
    if (!touch || event.pointerId !== touch.down.pointerId)
      return false;
    const finger = touch;
    forgetTouch();
    if (finger.moved)
      return false;
    if (finger.held)
      tableLongPress(event.clientX, event.clientY);
    else if (await callIfFree('pyramide_grid_press', ...cellAt(finger.down), 0))
      callIfFree('pyramide_grid_release');
    return true;
  }

  // The bit of `buttons` that stands for `button` (the secondary and the middle one swap).
  const buttonBit = (button) => ({1: 4, 2: 2}[button] || 1 << button);

  // Only the primary button takes part; a press of any other ends a drag.
  async function onGridPress(event) {
    if (event.button !== PRIMARY_BUTTON) {
      endDrag();
      return;
    }
    if (!canCall())
      return;
    event.preventDefault();
    const table = byId('t_ausgabe');
    const [column, row] = cellAt(event);
    table.focus({preventScroll: true}); // the press is on the visible table
    dropDrag();
    const pointer = event.pointerId;
    const tookPart = await callIfFree('pyramide_grid_press', column, row, event.shiftKey ? 1 : 0);
    if (!tookPart || !canCall())
      return;
    try {
      table.setPointerCapture(pointer);
    } catch (error) {
      return; // the pointer is gone already
    }
    dragPointer = pointer;
  }

  function onGridRelease(event) {
    if (event.button === PRIMARY_BUTTON)
      endDrag();
  }

  // The browser tells of the first button pressed and the last released by pointerdown and
  // pointerup; a button pressed or released while another is held comes as a pointermove
  // with `button` set.
  function onGridPointerDown(event) {
    if (event.pointerType === 'touch')
      onGridTouchDown(event);
    else
      onGridPress(event);
  }

  function onGridPointerMove(event) {
    if (event.pointerType === 'touch' && onGridTouchMove(event))
      return;
    if (event.button >= 0) {
      if (event.buttons & buttonBit(event.button))
        onGridPress(event);
      else
        onGridRelease(event);
      return;
    }
    if (event.pointerId !== dragPointer)
      return;
    if (event.buttons & buttonBit(PRIMARY_BUTTON))
      callIfFree('pyramide_grid_drag', ...cellAt(event));
    else
      endDrag(); // released where no event told of it
  }

  // A second finger lifted ends nothing.
  async function onGridPointerUp(event) {
    if (event.pointerType !== 'touch')
      onGridRelease(event);
    else if (!(await onGridTouchUp(event)) && event.pointerId === dragPointer)
      onGridRelease(event);
  }

  // The pointer cancelled by the browser, or its capture taken away: the drag is over.
  function onGridPointerLost(event) {
    // A finger's pointer starts out captured by the cell it touched; the table taking it over
    // tells the cell, not the table.
    if (event.type === 'lostpointercapture' && event.target !== event.currentTarget)
      return;
    if (touch && event.pointerId === touch.down.pointerId)
      forgetTouch();
    if (event.pointerId === dragPointer)
      endDrag();
  }

  // A finger held on the table is the table's long press, not the browser's menu.
  // The browser's own long press (its timeout may be shorter than ours) is the press held:
  // the lift then opens the menu too, and never counts as a tap that moves the current cell.
  function onGridContextMenu(event) {
    if (!touch || touch.moved)
      return;
    event.preventDefault();
    clearTimeout(touch.timer);
    touch.held = true;
    byId('t_ausgabe').classList.add('held');
  }

  function onGridWheel(event) {
    event.preventDefault();
    const notches = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? event.deltaY / LINES_PER_NOTCH
                                                                  : event.deltaY / PIXELS_PER_NOTCH;
    // Positive away from the user, as the calculator counts.
    callIfFree('pyramide_grid_wheel', Math.round(-notches * WHEEL_NOTCH));
  }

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
    if (!field || !FIELDS.includes(field.id) || !view)
      return;
    const box = field.getBoundingClientRect();
    if (box.top < view.offsetTop || box.bottom > view.offsetTop + view.height)
      field.scrollIntoView({block: 'center', inline: 'nearest'});
  }

  function wireEvents() {
    const windowElement = byId('window');
    windowElement.addEventListener('keydown', onWindowKey);
    for (const id of FIELDS) {
      const field = byId(id);
      field.addEventListener('keydown', onFieldKey);
      field.addEventListener('focus', onFieldFocus);
      field.addEventListener('mousedown', onFieldMouseDown);
      field.addEventListener('mouseup', onFieldMouseUp);
      field.addEventListener('blur', onFieldBlur);
    }
    byId('b_berechnen').addEventListener('click', calculate);
    byId('BitBtn1').addEventListener('click', close);
    const table = byId('t_ausgabe');
    table.addEventListener('keydown', onGridKey);
    table.addEventListener('pointerdown', onGridPointerDown);
    table.addEventListener('pointermove', onGridPointerMove);
    table.addEventListener('pointerup', onGridPointerUp);
    table.addEventListener('pointercancel', onGridPointerLost);
    table.addEventListener('lostpointercapture', onGridPointerLost);
    table.addEventListener('wheel', onGridWheel, {passive: false});
    table.addEventListener('contextmenu', onGridContextMenu);
    new ResizeObserver(markScrollingText).observe(byId('error_text'));
    byId('error_ok').addEventListener('click', () => byId('error_box').close('ok'));
    byId('error_cancel').addEventListener('click', () => byId('error_box').close('cancel'));
    byId('restart').addEventListener('click', start);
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

  function whenIdle(task) {
    if (window.requestIdleCallback)
      requestIdleCallback(task, {timeout: IDLE_TIMEOUT_MS});
    else
      setTimeout(task, IDLE_FALLBACK_MS);
  }

  // Registered once the page has loaded and the browser is idle, so that the worker's install
  // fetches never compete with the first paint and the first click.
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator))
      return;
    const register = () => whenIdle(() => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
      pyramideMark('service-worker');
    });
    if (document.readyState === 'complete')
      register();
    else
      addEventListener('load', register, {once: true});
  }

  watchScreen();
  function begin() {
    pyramideMark('runtime');
    wireEvents();
    pyramideMark('wired');
    start().then(() => whenIdle(async () => pyramideMark('warmed-up', await warmUp(...warmUpTexts()))));
    registerServiceWorker();
  }
  // The WebAssembly is started as the module's code runs, before this part of it: begun once
  // the whole script has run, when the calculator's calls find PyramidePage and the menu.
  if (runtimeInitialized)
    queueMicrotask(begin);
  else
    Module.onRuntimeInitialized = begin;

  return {textAt, drawCell, drawToolTip, drawColumnWidth, drawRowHeight, drawGridState,
          showErrorDialog, showEnded, announce, saveFocus, restoreFocus, releasePointerCapture, writeClipboard,
          canCall, keyOf, modifiersOf, showConfirmation, warmUp,
          workedSolution: () => workedSolutionWritten};
})();
