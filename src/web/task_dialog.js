// SPDX-License-Identifier: MIT
// The dialog «Pyramide aus zwei Angaben» on the page: its texts, its state and every rule are
// the calculator's (shell::TaskDialogModel); this builds the elements, turns the user's input
// into calls and draws what the calculator then holds. Appended to the dialog's own module
// (task_exports.cpp), fetched when the dialog is first opened, and sharing that module's scope
// (ccall, HEAPU8, _malloc); it finds the page's parts as globals, and the page finds it as the
// module's `dialog`.
'use strict';

var PyramideTaskDialog = (() => {
  const byId = (id) => document.getElementById(id);
  const calls = PyramideBoundary.callsInto({ccall: (...args) => ccall(...args), malloc: (size) => _malloc(size),
                                            free: (pointer) => _free(pointer), bytes: () => HEAPU8});
  const call = calls.call;
  const callWithTexts = calls.callWithTexts;
  const canCall = PyramideBoundary.canCall;
  // The dialog's value fields are numbered on after the window's controls.
  const FIRST_FIELD = PyramideBoundary.TAB_ORDER.length;
  const ROWS = [0, 1];

  let collected = null; // what the calculator draws during one call
  let texts = null;     // the fixed texts, by name
  let dialog = null;
  let choices = [];
  let fields = [];
  let unit = null;
  let soughtBoxes = [];
  let buttons = {};
  let message = null;
  let results = null;
  let opener = null;
  // The results' shape and the selection in them: rows, value columns, the current cell and
  // the other corner of the selected range, as [row, column] with column 0 the first value.
  let shape = {rows: 0, columns: 0};
  let current = [0, 0];
  let anchor = [0, 0];

  // Called by the calculator for each part of what it draws.
  function put(key, a, b, text) {
    if (collected)
      (collected[key] ||= []).push({a, b, text});
  }

  // An error that escaped a call here, by its message: the page's module reports it as its own,
  // and the call waits for the error dialog's answer.
  function report(text) {
    PyramideBoundary.callWithTexts('pyramide_report_message', [text]).catch((error) => {
      if (!(error instanceof PyramideBoundary.OutOfMemory))
        throw error;
      return PyramideBoundary.call('pyramide_out_of_memory');
    });
  }

  // Runs `name` and resolves to what it drew, by name.
  async function collect(name, ...args) {
    const parts = collected = {};
    let done;
    try {
      done = call(name, ...args);
    } finally {
      collected = null;
    }
    await done;
    return parts;
  }

  const first = (parts, key) => (parts[key] && parts[key][0] ? parts[key][0].text : '');
  const element = (tag, properties = {}, ...children) => {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
  };

  // --- building, once ---

  function build() {
    const title = element('h2', {id: 'task_title', textContent: texts.title});
    dialog = element('dialog', {id: 'task_dialog', className: 'task-dialog'});
    dialog.setAttribute('aria-labelledby', title.id);

    const givens = element('div', {className: 'task-givens'});
    for (const row of ROWS) {
      const choice = element('select', {id: `task_choice${row + 1}`});
      choice.setAttribute('aria-label', texts.choiceName[row]);
      texts.choice.forEach((text, i) => choice.append(element('option', {value: String(i), textContent: text})));
      const field = element('input', {id: `task_value${row + 1}`, type: 'text', className: 'task-field',
                                      autocomplete: 'off', spellcheck: false});
      field.dataset.control = String(FIRST_FIELD + row);
      field.setAttribute('autocapitalize', 'off');
      field.setAttribute('inputmode', 'decimal');
      const label = element('label', {htmlFor: choice.id, textContent: texts.rowLabel[row]});
      givens.append(label, choice, field);
      choice.addEventListener('change', () => changed('pyramide_task_set_given', row, choice.selectedIndex));
      field.addEventListener('input', () => setText(row));
      field.addEventListener('keydown', onFieldKey);
      PyramidePage.wireField(field);
      choices[row] = choice;
      fields[row] = field;
    }
    unit = element('select', {id: 'task_unit'});
    unit.setAttribute('aria-label', texts.unitName[0]);
    texts.unitItem.forEach((text, i) => unit.append(element('option', {value: String(i), textContent: text})));
    unit.addEventListener('change', () => changed('pyramide_task_set_unit', unit.selectedIndex));
    givens.append(element('label', {htmlFor: unit.id, textContent: texts.unitLabel[0]}), unit);

    const sought = element('fieldset', {className: 'task-sought'}, element('legend', {textContent: texts.soughtLabel[0]}));
    texts.soughtText.forEach((text, i) => {
      const box = element('input', {type: 'checkbox', id: `task_sought${i}`});
      box.addEventListener('change', () => changed('pyramide_task_set_sought', i, box.checked ? 1 : 0));
      sought.append(element('label', {className: 'task-choice'}, box, text));
      soughtBoxes[i] = box;
    });

    const row = element('div', {className: 'buttons'});
    for (const name of ['compute', 'copy', 'close']) {
      buttons[name] = element('button', {type: 'button', id: `task_${name}`, textContent: texts[name][0]});
      row.append(buttons[name]);
    }
    buttons.compute.classList.add('default');
    buttons.compute.addEventListener('click', compute);
    buttons.copy.addEventListener('click', copyWorkedSolution);
    buttons.close.addEventListener('click', () => dialog.close());

    message = element('p', {id: 'task_message', className: 'task-message'});
    message.setAttribute('role', 'status');
    message.setAttribute('aria-label', texts.messageName[0]);
    results = element('table', {id: 'task_results', className: 'task-results', tabIndex: 0});
    results.setAttribute('role', 'grid');
    results.setAttribute('aria-multiselectable', 'true');
    results.setAttribute('aria-label', texts.resultsName[0]);
    results.addEventListener('keydown', onResultsKey);
    results.addEventListener('pointerdown', onResultsPress);

    dialog.append(title, element('div', {className: 'task-body'}, givens, sought, row, message, results));
    dialog.addEventListener('close', () => {
      if (opener && opener.isConnected)
        opener.focus();
      opener = null;
    });
    // The error dialog above this one: its keys and clicks are its own.
    document.body.append(dialog);
  }

  // --- drawing what the calculator holds ---

  function draw(parts) {
    const valueNames = parts.valueName || [];
    // No destructuring in a loop's head: the module's optimizer drops it.
    for (const part of parts.given || [])
      choices[part.a].selectedIndex = part.b;
    for (const part of valueNames)
      fields[part.a].setAttribute('aria-label', part.text);
    for (const part of parts.unit || [])
      unit.selectedIndex = part.a;
    const offered = new Map((parts.offer || []).map(({a, b}) => [a, b === 1]));
    soughtBoxes.forEach((box, i) => {
      box.parentElement.hidden = !offered.has(i);
      if (offered.has(i))
        box.checked = offered.get(i);
    });
    const said = first(parts, 'message');
    // Kept in the page while empty: a status region is read when its text changes.
    if (message.textContent !== said)
      message.textContent = said;
    const hasResult = parts.result && parts.result[0].a === 1;
    buttons.copy.disabled = !hasResult;
    drawResults(parts, hasResult);
  }

  function drawResults(parts, hasResult) {
    const headers = (parts.header || []).map((part) => part.text);
    const rowHeaders = (parts.rowHeader || []).map((part) => part.text);
    const tips = (parts.tip || []).map((part) => part.text);
    const cells = new Map((parts.cell || []).map(({a, b, text}) => [`${a},${b}`, text]));
    const head = element('tr');
    headers.forEach((text) => head.append(element('th', {scope: 'col', textContent: text})));
    const body = element('tbody');
    rowHeaders.forEach((text, row) => {
      const line = element('tr', {title: tips[row]}, element('th', {scope: 'row', textContent: text}));
      for (let column = 0; column + 1 < headers.length; ++column)
        line.append(element('td', {id: `task_cell${row}_${column}`, textContent: cells.get(`${row},${column}`)}));
      body.append(line);
    });
    results.replaceChildren(element('thead', {}, head), body);
    results.hidden = !hasResult;
    shape = {rows: rowHeaders.length, columns: Math.max(headers.length - 1, 0)};
    current = [0, 0];
    anchor = [0, 0];
    drawSelection();
  }

  // The selected range between the current cell and the anchor: [top, bottom, left, right].
  const selectedRange = () => [Math.min(current[0], anchor[0]), Math.max(current[0], anchor[0]),
                               Math.min(current[1], anchor[1]), Math.max(current[1], anchor[1])];
  // A value cell's [row, column], from its id.
  const addressOf = (cell) => cell.id.slice('task_cell'.length).split('_').map(Number);

  function drawSelection() {
    const [top, bottom, left, right] = selectedRange();
    for (const cell of results.querySelectorAll('td')) {
      const [row, column] = addressOf(cell);
      const selected = row >= top && row <= bottom && column >= left && column <= right;
      cell.setAttribute('aria-selected', String(selected));
      cell.classList.toggle('selected', selected);
      cell.classList.toggle('current', row === current[0] && column === current[1]);
    }
    if (shape.rows > 0)
      results.setAttribute('aria-activedescendant', `task_cell${current[0]}_${current[1]}`);
    else
      results.removeAttribute('aria-activedescendant');
  }

  async function refresh() {
    draw(await collect('pyramide_task_draw'));
  }

  // --- input ---

  async function changed(name, ...args) {
    if (!canCall())
      return;
    await call(name, ...args);
    await refresh();
  }

  async function setText(row) {
    if (!canCall())
      return;
    try {
      await callWithTexts('pyramide_task_set_text', [fields[row].value], row);
    } catch (error) {
      if (!(error instanceof PyramideBoundary.OutOfMemory))
        throw error;
      // No room for the text: the field is emptied, so that no older text is computed with.
      fields[row].value = '';
      await callWithTexts('pyramide_task_set_text', [''], row);
    }
  }

  async function compute() {
    if (!canCall())
      return;
    await call('pyramide_task_compute');
    await refresh();
  }

  async function copy(...range) {
    if (!canCall())
      return;
    const parts = await collect('pyramide_task_copy', ...range);
    if (parts.clipboard)
      PyramidePage.writeClipboard(first(parts, 'clipboard')).then((written) => {
        if (!written)
          message.textContent = PyramideTableMenu.REFUSED;
      });
  }

  const copyWorkedSolution = () => copy(-1, -1, -1, -1);

  // Enter in a field computes, as the dialog's default button; the field keeps its text.
  function onFieldKey(event) {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      event.stopImmediatePropagation();
      compute();
    }
  }

  // The results as a toolkit's table: the arrows, Home and End move the current cell, with Shift
  // the range grows; Ctrl+A selects all, Ctrl+C copies the range (the values, as the desktop).
  function onResultsKey(event) {
    if (shape.rows === 0)
      return;
    const control = event.ctrlKey || event.metaKey;
    const moves = {ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1]};
    let next = null;
    if (moves[event.key])
      next = [current[0] + moves[event.key][0], current[1] + moves[event.key][1]];
    else if (event.key === 'Home')
      next = [control ? 0 : current[0], 0];
    else if (event.key === 'End')
      next = [control ? shape.rows - 1 : current[0], shape.columns - 1];
    else if (control && event.key.toLowerCase() === 'a') {
      anchor = [0, 0];
      current = [shape.rows - 1, shape.columns - 1];
      drawSelection();
    } else if (control && event.key.toLowerCase() === 'c') {
      const [top, bottom, left, right] = selectedRange();
      copy(top, bottom, left + 1, right + 1);
    } else
      return;
    event.preventDefault();
    if (next) {
      current = [Math.min(Math.max(next[0], 0), shape.rows - 1), Math.min(Math.max(next[1], 0), shape.columns - 1)];
      if (!event.shiftKey)
        anchor = current;
      drawSelection();
    }
  }

  function onResultsPress(event) {
    const cell = event.target.closest('td');
    if (!cell)
      return;
    current = addressOf(cell);
    if (!event.shiftKey)
      anchor = current;
    drawSelection();
  }

  // --- opening ---

  // Opens the dialog begun with the unit at `unit`, reading numbers with the separators the
  // page's module started with.
  async function open(unit, separators) {
    if (!canCall())
      return;
    await callWithTexts('pyramide_task_start', [separators.decimal, separators.group]);
    await call('pyramide_task_begin', unit);
    if (!texts) {
      const parts = await collect('pyramide_task_texts');
      texts = {};
      for (const key of Object.keys(parts))
        texts[key] = parts[key].map((part) => part.text);
      texts.title = texts.title[0];
      build();
    }
    if (dialog.open)
      return;
    for (const field of fields)
      field.value = '';
    opener = document.activeElement;
    await refresh();
    dialog.showModal();
    choices[0].focus();
  }

  return {put, report, textAt: calls.textAt, open};
})();
Module.dialog = PyramideTaskDialog;
