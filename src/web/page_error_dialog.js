// SPDX-License-Identifier: MIT
// The error dialog the calculator reports through, and the notice that it has ended.
// Appended to the module after page_drawing.js, sharing its scope.
'use strict';

var PyramideErrorDialog = (() => {
  const byId = (id) => document.getElementById(id);

  // Shows the dialog and returns; its answer goes back to the calculator when it closes.
  function showErrorDialog(caption, text) {
    const dialog = byId('error_box');
    byId('error_caption').textContent = caption;
    // The shared text ends its lines in CR LF; the page breaks lines at LF.
    byId('error_text').textContent = text.replace(/\r\n/g, '\n');
    dialog.returnValue = '';
    PyramideBoundary.awaitReport(new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        PyramideBoundary.awaitReport(null);
        ccall('pyramide_error_answered', null, ['number'], [dialog.returnValue === 'ok' ? 1 : 0]);
        resolve();
      }, {once: true});
    }));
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

  function showEnded() {
    for (const dialog of [byId('error_box'), byId('task_dialog'), byId('task_unavailable')]) {
      if (dialog && dialog.open)
        dialog.close('cancel');
    }
    byId('window').hidden = true;
    byId('ended').hidden = false;
    byId('restart').focus();
  }

  function wire() {
    new ResizeObserver(markScrollingText).observe(byId('error_text'));
    byId('error_ok').addEventListener('click', () => byId('error_box').close('ok'));
    byId('error_cancel').addEventListener('click', () => byId('error_box').close('cancel'));
  }

  return {showErrorDialog, showEnded, wire};
})();
