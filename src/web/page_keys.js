// SPDX-License-Identifier: MIT
// Keys and the focus: each key and each move of the focus asked of the calculator's rules,
// which tell whether the browser's own action stays, where the focus goes and what a field
// selects. Appended to the module after page_error_dialog.js, sharing its scope.
'use strict';

var PyramideKeys = (() => {
  const byId = (id) => document.getElementById(id);
  const FIELDS = PyramideBoundary.FIELDS;
  const TAB_ORDER = PyramideBoundary.TAB_ORDER;
  const ask = PyramideBoundary.ask;
  const callIfFree = PyramideBoundary.callIfFree;
  const canCall = PyramideBoundary.canCall;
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

  let savedFocus = null;
  let restoringFocus = false;
  let leftWithWindow = null;  // the field that had the focus when the browser window lost it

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

  // A control's place in tab order, -1 for anything else; a field of a dialog carries its
  // number with it.
  const controlOf = (element) => element && element.dataset.control ? Number(element.dataset.control)
                                                                     : TAB_ORDER.indexOf(element && element.id);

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

  // A field that selects its whole text as the window's fields do.
  function wireField(field) {
    field.addEventListener('keydown', onFieldKey);
    field.addEventListener('focus', onFieldFocus);
    field.addEventListener('mousedown', onFieldMouseDown);
    field.addEventListener('mouseup', onFieldMouseUp);
    field.addEventListener('blur', onFieldBlur);
  }

  function wire() {
    byId('window').addEventListener('keydown', onWindowKey);
    for (const id of FIELDS)
      wireField(byId(id));
    byId('t_ausgabe').addEventListener('keydown', onGridKey);
  }

  return {PRIMARY_BUTTON, keyOf, modifiersOf, saveFocus, restoreFocus, wire, wireField};
})();
