// SPDX-License-Identifier: MIT
// The mouse, the finger and the wheel on the result table: a press and a drag select cells, a
// finger taps, drags or holds (its long press opens the table's menu), the wheel moves the
// current cell. Appended to the module after page_keys.js, sharing its scope.
'use strict';

var PyramidePointer = (() => {
  const byId = (id) => document.getElementById(id);
  const callIfFree = PyramideBoundary.callIfFree;
  const canCall = PyramideBoundary.canCall;
  const PRIMARY_BUTTON = PyramideKeys.PRIMARY_BUTTON;
  const WHEEL_NOTCH = 120;
  const PIXELS_PER_NOTCH = 100;
  const LINES_PER_NOTCH = 3;
  // A finger held this long on the table, moving no further than TOUCH_SLOP, is a long press.
  const LONG_PRESS_MS = 500;
  const TOUCH_SLOP = 10;
  const CONFIRMATION_MS = 1500;

  let dragPointer = null;     // the pointer whose press on the table drags, while it does
  let touch = null;           // the finger on the table until it is known to tap, drag or hold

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

  // The cell under a point of the table; beyond the cells the nearest outside index. Taken
  // from the cells' boxes, so that it holds in every layout and at every scale.
  function cellAt(event) {
    const index = (position, edges) => {
      if (position < edges[0][0])
        return -1;
      const i = edges.findIndex(([, end]) => position < end);
      return i < 0 ? edges.length : i;
    };
    const box = (id) => PyramideDrawing.cell(...id).getBoundingClientRect();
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

  // --- the mouse's buttons and the wheel ---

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

  function wire() {
    const table = byId('t_ausgabe');
    table.addEventListener('pointerdown', onGridPointerDown);
    table.addEventListener('pointermove', onGridPointerMove);
    table.addEventListener('pointerup', onGridPointerUp);
    table.addEventListener('pointercancel', onGridPointerLost);
    table.addEventListener('lostpointercapture', onGridPointerLost);
    table.addEventListener('wheel', onGridWheel, {passive: false});
    table.addEventListener('contextmenu', onGridContextMenu);
  }

  return {releasePointerCapture, showConfirmation, wire};
})();
