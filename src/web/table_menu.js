// SPDX-License-Identifier: MIT
// The result table's context menu on the page: opened by the `contextmenu` event (a right
// click, a long press), by the Menu key or Shift+F10 in the table, or by openTableMenu(x, y).
// Its items, their state and what they copy are the calculator's; this draws them and turns
// the user's choice into a call. Appended to the module after page_start.js, sharing its scope.
'use strict';

var PyramideTableMenu = (() => {
  const byId = (id) => document.getElementById(id);
  const REFUSED = 'Der Browser hat das Kopieren nicht erlaubt.';
  const MESSAGE_SECONDS = 5;
  const REGION_NAME = 'Menü der Ergebnisse';

  let region = null;
  let menu = null;
  let status = null;
  let items = [];        // {element, enabled, accessKey} by the calculator's index
  let group = null;      // where the next items go, if not straight into the menu
  let statusTimer = 0;
  let byTouch = false;   // opened by a finger: a copy says that it was made
  // Opened by a finger's long press: the click a browser may derive from that finger's lift
  // lands on the item now under it, so no click counts until a finger or button goes down
  // on the menu again.
  let awaitingPress = false;

  function build() {
    menu = document.createElement('div');
    menu.id = 'table_menu';
    menu.className = 'table-menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', 'Ergebnisse: Menü');
    menu.tabIndex = -1;
    menu.hidden = true;
    menu.addEventListener('keydown', onMenuKey);
    menu.addEventListener('click', onMenuClick);
    menu.addEventListener('pointerdown', () => { awaitingPress = false; });
    menu.addEventListener('contextmenu', (event) => event.preventDefault());
    menu.addEventListener('focusout', onMenuFocusOut);
    status = document.createElement('div');
    status.id = 'table_menu_status';
    status.className = 'table-menu-status';
    status.setAttribute('role', 'alert');
    status.hidden = true;
    // Outside the window, whose keys (C closes) must not see the menu's; in a landmark of
    // their own.
    region = byId('popups');
    region.append(menu, status);
  }

  // The landmark only while it shows the menu or its message: an empty one would still be
  // listed among the page's landmarks.
  function markRegion() {
    if (isOpen() || !status.hidden) {
      region.setAttribute('role', 'region');
      region.setAttribute('aria-label', REGION_NAME);
    } else {
      region.removeAttribute('role');
      region.removeAttribute('aria-label');
    }
  }

  // "&Kopieren": the letter after "&" is the access key, drawn underlined.
  function drawLabel(text) {
    const at = text.indexOf('&');
    const label = document.createElement('span');
    if (at >= 0) {
      const key = document.createElement('u');
      key.textContent = text.charAt(at + 1);
      label.append(text.slice(0, at), key, text.slice(at + 2));
    } else {
      label.textContent = text;
    }
    return {label, accessKey: at >= 0 ? text.charAt(at + 1) : ''};
  }

  // `checked` 1 or 0 for a radio item, -1 for a plain one.
  function drawItem(index, text, shortcut, enabled, checked) {
    const {label, accessKey} = drawLabel(text);
    const element = document.createElement('div');
    element.setAttribute('role', checked < 0 ? 'menuitem' : 'menuitemradio');
    if (checked >= 0)
      element.setAttribute('aria-checked', String(checked === 1));
    element.className = 'table-menu-item';
    element.tabIndex = -1;
    element.dataset.index = String(index);
    element.setAttribute('aria-disabled', String(!enabled));
    element.append(label);
    if (shortcut) {
      const hint = document.createElement('span');
      hint.className = 'shortcut';
      hint.textContent = shortcut;
      element.append(hint);
      element.setAttribute('aria-keyshortcuts', shortcut.replace('Strg', 'Control'));
    }
    (group || menu).append(element);
    items[index] = {element, enabled, accessKey: accessKey.toLowerCase()};
  }

  // A separator; with a text, the items after it form a group under that heading. The radio
  // items of a submenu stand in the menu itself: a phone has neither room beside the menu nor
  // a pointer that hovers to open one.
  function drawGroup(text) {
    const line = document.createElement('div');
    line.setAttribute('role', 'separator');
    line.className = 'table-menu-separator';
    menu.append(line);
    group = null;
    if (!text)
      return;
    group = document.createElement('div');
    group.setAttribute('role', 'group');
    const heading = drawLabel(text).label;
    heading.className = 'table-menu-heading';
    heading.id = 'table_menu_group';
    group.setAttribute('aria-labelledby', heading.id);
    group.append(heading);
    menu.append(group);
  }

  const isOpen = () => menu !== null && !menu.hidden;

  // Opens the menu with its top left corner at (x, y) in the viewport, kept on the screen.
  function openTableMenu(x, y) {
    if (!PyramidePage.canCall())
      return;
    byTouch = false;
    awaitingPress = false;
    if (menu === null)
      build();
    menu.replaceChildren();
    items = [];
    group = null;
    ccall('pyramide_table_menu', null, [], []);
    // Drawing the items writes the last answer's steps, which may meet an error and its dialog.
    if (!PyramidePage.canCall())
      return;
    menu.hidden = false;
    markRegion();
    const box = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x, innerWidth - box.width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, innerHeight - box.height))}px`;
    const first = items.find((item) => item.enabled);
    (first ? first.element : menu).focus();
  }

  // A long press; there is no Ctrl+C on a phone, so the menu's copy is confirmed there.
  function openByTouch(x, y) {
    if (!isOpen())
      openTableMenu(x, y);
    byTouch = isOpen();
    awaitingPress = byTouch;
  }

  // From the keyboard: at the current cell, which the menu leaves where it is.
  function openAtCurrentCell() {
    const current = document.querySelector('#t_ausgabe .cell.current') || byId('t_ausgabe');
    const box = current.getBoundingClientRect();
    openTableMenu(box.left + box.width / 2, box.top + box.height / 2);
  }

  function close(focusTable) {
    if (!isOpen())
      return;
    menu.hidden = true;
    markRegion();
    if (focusTable)
      byId('t_ausgabe').focus();
  }

  function choose(index) {
    const item = items[index];
    if (!item || !item.enabled || !PyramidePage.canCall())
      return;
    close(true);
    // A copy may meet an error, whose report shows the dialog.
    ccall('pyramide_table_menu_choose', null, ['number'], [index]);
  }

  function hideStatus() {
    status.hidden = true;
    markRegion();
  }

  function say(text) {
    status.textContent = text;
    status.hidden = false;
    markRegion();
    clearTimeout(statusTimer);
    statusTimer = setTimeout(hideStatus, MESSAGE_SECONDS * 1000);
  }

  function copy(text) {
    const confirm = byTouch;
    PyramidePage.writeClipboard(text).then((written) => {
      if (!written) {
        say(REFUSED);
        return;
      }
      hideStatus();
      if (confirm)
        PyramidePage.showConfirmation('Kopiert');
    });
  }

  // --- events ---

  function focusedIndex() {
    return items.findIndex((item) => item.element === document.activeElement);
  }

  function step(by) {
    if (items.length === 0)
      return;
    const from = focusedIndex();
    const next = from < 0 ? (by > 0 ? 0 : items.length - 1) : (from + by + items.length) % items.length;
    items[next].element.focus();
  }

  function onMenuKey(event) {
    const key = event.key;
    let handled = true;
    if (key === 'ArrowDown')
      step(1);
    else if (key === 'ArrowUp')
      step(-1);
    else if (key === 'Home')
      items.length && items[0].element.focus();
    else if (key === 'End')
      items.length && items[items.length - 1].element.focus();
    else if (key === 'Enter' || key === ' ')
      choose(focusedIndex());
    else if (key === 'Escape' || key === 'Tab')
      close(true);
    else if (!event.ctrlKey && !event.altKey && !event.metaKey && key.length === 1) {
      // A key that several items share moves the focus among them; a key of one item chooses it.
      const matching = items.filter((item) => item.accessKey === key.toLowerCase());
      if (matching.length === 1)
        choose(items.indexOf(matching[0]));
      else if (matching.length > 1)
        matching[(matching.findIndex((item) => item.element === document.activeElement) + 1) % matching.length]
            .element.focus();
    } else
      handled = key === 'ContextMenu' || key === 'F10';
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  function onMenuClick(event) {
    if (awaitingPress)
      return;
    const element = event.target.closest('.table-menu-item');
    if (element)
      choose(Number(element.dataset.index));
  }

  // A click or a focus elsewhere closes the menu, leaving the focus where it went.
  function onMenuFocusOut(event) {
    if (!menu.contains(event.relatedTarget))
      close(false);
  }

  function onTableContextMenu(event) {
    event.preventDefault();
    openTableMenu(event.clientX, event.clientY);
    // The browser's own long press, the finger still down.
    awaitingPress = isOpen() && (event.pointerType === 'touch' ||
                                 Boolean(event.sourceCapabilities && event.sourceCapabilities.firesTouchEvents));
  }

  function onTableKey(event) {
    if (PyramidePage.canCall() &&
        ccall('pyramide_table_menu_key', 'number', ['number', 'number'],
              [PyramidePage.keyOf(event), PyramidePage.modifiersOf(event)])) {
      // Taken here, so the browser does not send its own contextmenu event as well.
      event.preventDefault();
      openAtCurrentCell();
    }
  }

  const table = byId('t_ausgabe');
  table.addEventListener('contextmenu', onTableContextMenu);
  table.addEventListener('keydown', onTableKey);
  addEventListener('pointerdown', (event) => {
    if (isOpen() && !menu.contains(event.target))
      close(false);
  }, true);

  return {openTableMenu, openByTouch, drawItem, drawGroup, copy, REFUSED};
})();

// The entry point for other ways of opening the menu, such as a long press.
var openTableMenu = PyramideTableMenu.openTableMenu;
