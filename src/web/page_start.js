// SPDX-License-Identifier: MIT
// The page's start and its commands: starts the calculator, runs "Berechnen" and "Close",
// warms the command up and registers the service worker while the browser is idle, and wires
// the page's events once the WebAssembly runs. The last of the page's parts, appended to the
// module after page_pointer.js and sharing its scope (pyramideMark and numberFormat from the
// part put before the module); it gathers, as PyramidePage, what the calculator calls.
'use strict';

var PyramidePage = (() => {
  const byId = (id) => document.getElementById(id);
  const FIELDS = PyramideBoundary.FIELDS;
  const TAB_ORDER = PyramideBoundary.TAB_ORDER;
  const OutOfMemory = PyramideBoundary.OutOfMemory;
  const call = PyramideBoundary.call;
  const callWithTexts = PyramideBoundary.callWithTexts;
  const canCall = PyramideBoundary.canCall;
  const callIfFree = PyramideBoundary.callIfFree;
  const pendingReport = PyramideBoundary.pendingReport;
  // Work left for when the browser is idle waits no longer than this for it; a browser that
  // cannot tell is given this short wait instead.
  const IDLE_TIMEOUT_MS = 2000;
  const IDLE_FALLBACK_MS = 50;

  // The module is titled after this script's file name; read while it runs, as later it is gone.
  const scriptUrl = document.currentScript ? document.currentScript.src : new URL('pyramide.js', location.href).href;

  let workedSolutionWritten = Promise.resolve(); // settles once the last answer's steps are written
  let numberSeparators = null; // what the last start read from the browser, for the dialog's module
  let answered = false; // whether "Berechnen" has answered once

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
    const {decimal, group} = numberSeparators = separators();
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
      PyramideErrorDialog.showEnded();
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
    if (!answered) {
      answered = true;
      workedSolutionWritten.then(() => whenIdle(prefetchTaskDialog));
    }
  }

  // Settles in a task after the next frame has been drawn.
  function afterPaint() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  }

  // The steps behind the answer, once it is on the screen; after the dialog, should one be up.
  // The table menu asks for them itself when it opens sooner.
  async function writeWorkedSolution() {
    while (pendingReport())
      await pendingReport();
    if (canCall())
      await call('pyramide_write_worked_solution');
  }

  // The dialog «Pyramide aus zwei Angaben» is a module of its own, fetched on its first opening
  // only and started with the number settings the page's module read; the page's module has
  // begun the dialog's field visits before this is called. Resolves to the dialog's script.
  let taskDialog = null;
  const TASK_SCRIPT = 'task_dialog.js';
  class NotLoaded extends Error {}
  function loadTaskDialog() {
    if (!taskDialog) {
      const loaded = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = new URL(TASK_SCRIPT, scriptUrl).href;
        script.onload = resolve;
        script.onerror = () => reject(new NotLoaded(`${TASK_SCRIPT} not loaded`));
        document.head.append(script);
      });
      taskDialog = loaded.then(() => PyramideTaskModule()).then((module) => module.dialog);
      // Offline without the worker's copy: the next opening tries again.
      loaded.catch(() => { taskDialog = null; });
    }
    return taskDialog;
  }

  // Only a script that could not be fetched is told; a module that fails to start is an error.
  function showTaskDialog(unit, unavailable, closeText) {
    loadTaskDialog().then((dialog) => dialog.open(unit, numberSeparators), (error) => {
      if (!(error instanceof NotLoaded))
        throw error;
      showTaskUnavailable(unavailable, closeText);
    });
  }

  // An installed page, on its own without a browser's window, is the one most likely to run
  // without a network later: it fetches the dialog's script ahead, for the worker to keep.
  function prefetchTaskDialog() {
    if (matchMedia('(display-mode: standalone)').matches)
      fetch(new URL(TASK_SCRIPT, scriptUrl).href).catch(() => {});
  }

  // Where the dialog's script could not be fetched: a small dialog says so in its place.
  let unavailableDialog = null;
  let unavailableOpener = null;
  function showTaskUnavailable(text, closeText) {
    if (!unavailableDialog) {
      unavailableDialog = document.createElement('dialog');
      unavailableDialog.id = 'task_unavailable';
      unavailableDialog.className = 'task-dialog';
      const said = Object.assign(document.createElement('p'), {id: 'task_unavailable_text'});
      const close = Object.assign(document.createElement('button'), {type: 'button', id: 'task_unavailable_close'});
      const buttons = Object.assign(document.createElement('div'), {className: 'buttons'});
      buttons.append(close);
      unavailableDialog.append(said, buttons);
      unavailableDialog.setAttribute('aria-labelledby', said.id);
      close.addEventListener('click', () => unavailableDialog.close());
      unavailableDialog.addEventListener('close', () => {
        if (unavailableOpener && unavailableOpener.isConnected)
          unavailableOpener.focus();
        unavailableOpener = null;
      });
      document.body.append(unavailableDialog);
    }
    if (unavailableDialog.open)
      return;
    byId('task_unavailable_text').textContent = text;
    byId('task_unavailable_close').textContent = closeText;
    unavailableOpener = document.activeElement;
    unavailableDialog.showModal();
    byId('task_unavailable_close').focus();
  }

  function openTaskDialog() {
    callIfFree('pyramide_task_open');
  }

  function close() {
    callIfFree('pyramide_close');
  }

  function wireEvents() {
    PyramideKeys.wire();
    byId('b_berechnen').addEventListener('click', calculate);
    byId('BitBtn1').addEventListener('click', close);
    byId('task_open').addEventListener('click', openTaskDialog);
    PyramidePointer.wire();
    PyramideErrorDialog.wire();
    byId('restart').addEventListener('click', start);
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

  PyramideDrawing.watchScreen();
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

  // What the calculator calls, and the little the table menu and the tests ask for.
  return {textAt: PyramideBoundary.textAt, drawCell: PyramideDrawing.drawCell, drawToolTip: PyramideDrawing.drawToolTip,
          drawColumnWidth: PyramideDrawing.drawColumnWidth, drawRowHeight: PyramideDrawing.drawRowHeight,
          drawGridState: PyramideDrawing.drawGridState, showErrorDialog: PyramideErrorDialog.showErrorDialog,
          showEnded: PyramideErrorDialog.showEnded, announce: PyramideDrawing.announce,
          saveFocus: PyramideKeys.saveFocus, restoreFocus: PyramideKeys.restoreFocus,
          releasePointerCapture: PyramidePointer.releasePointerCapture, writeClipboard: PyramideDrawing.writeClipboard,
          canCall, keyOf: PyramideKeys.keyOf, modifiersOf: PyramideKeys.modifiersOf,
          showConfirmation: PyramidePointer.showConfirmation, warmUp, workedSolution: () => workedSolutionWritten,
          showTaskDialog, wireField: PyramideKeys.wireField};
})();
