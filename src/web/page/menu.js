// The main window's menu bar, written into the page at build time and
// bound here: a menu's name opens its popup, an entry runs its item, and
// the check marks follow the items'. keys.js gives it the keyboard.

// The main window's bar: the page's keys, and the click that closes a menu.
function drelotBindMenuBar(frame) {
  var bar = frame.querySelector(drelotStructure.selectors.menuBar);
  document.addEventListener('keydown', drelotOnKey);
  // Where the pointer last moved to, kept after each entry has seen the move.
  document.addEventListener('mousemove', function track(e) { drelotPage.pointerAt = [e.screenX, e.screenY]; });
  document.addEventListener('mousedown', function outside(e) {
    // The click that closes a menu does nothing else, as on the desktop.
    if (drelotPage.openMenu && !bar.contains(e.target)) {
      drelotCloseMenu(false);
      e.stopPropagation();
    }
  });
  return bar;
}

function drelotCloseMenu(focusTop) {
  var open = drelotPage.openMenu;
  if (!open) return;
  open.popup.hidden = true;
  open.top.setAttribute('aria-expanded', 'false');
  drelotPage.openMenu = null;
  if (focusTop) open.top.focus(); else open.top.blur();
}

function drelotShowMenu(menu, focusFirst) {
  drelotCloseMenu(false);
  menu.popup.hidden = false;
  menu.top.setAttribute('aria-expanded', 'true');
  drelotPage.openMenu = menu;
  if (focusFirst) drelotWrapped(drelotEntries(menu), 0).focus(); else menu.top.focus();
}

function drelotEntries(menu) {
  return Array.prototype.filter.call(menu.popup.children, function isEntry(c) { return c.dataset.item; });
}

// The element at i of a list that goes round: past the last is the first.
function drelotWrapped(list, i) {
  return list[((i % list.length) + list.length) % list.length];
}

function drelotChoose(item) {
  drelotCloseMenu(false);
  drelotDefer('_drelot_menu_click', +item.dataset.item);
}

function drelotTops(bar) {
  return Array.prototype.slice.call(bar.querySelectorAll(drelotStructure.selectors.menuNames));
}

function drelotMenuOf(top) {
  return drelotPage.menus[top.dataset.item];
}

// A menu's name in the bar opens its popup; the mouse moves along the
// bar while a menu is open.
function drelotBindTop(item, id) {
  var menu = { top: item, popup: item.nextElementSibling };
  drelotPage.menus[id] = menu;
  item.addEventListener('click', function toggle() {
    if (drelotPage.openMenu === menu) drelotCloseMenu(false); else drelotShowMenu(menu, false);
  });
  item.addEventListener('mouseenter', function along() {
    if (drelotPage.openMenu && drelotPage.openMenu !== menu) drelotShowMenu(menu, false);
  });
}

// An entry takes the focus when the pointer moves onto it, not when its menu
// opens under a pointer at rest: a menu opened by its keys starts on its
// first entry, wherever the pointer stands, as on the desktop.
function drelotBindEntry(item) {
  item.addEventListener('click', function click() { drelotChoose(item); });
  item.addEventListener('mousemove', function hover(e) {
    var at = drelotPage.pointerAt;
    if (at && (at[0] !== e.screenX || at[1] !== e.screenY)) item.focus();
  });
}

function drelot_menu_item(windowId, parent, id, checked) {
  var item = drelotPage.windows[windowId].bar.querySelector('[data-item="' + id + '"]');
  if (!item) throw new Error('the page has no menu item ' + id);
  if (parent < 0) drelotBindTop(item, id); else drelotBindEntry(item);
  drelotPage.items[id] = item;
  _drelot_menu_check(id, checked);
}

// As on the desktop, an item shows a check mark only while it is checked.
function drelot_menu_check(id, checked) {
  var item = drelotPage.items[id];
  if (!item || !item.matches(drelotStructure.selectors.entry)) return;
  item.classList.toggle(drelotStructure.checkedClass, !!checked);
  // Only what changes: at start-up the written page holds every mark
  // already, and a write of the same value still has the page laid out.
  drelotStructure.checkedAttributes.forEach(function mark(a) {
    var value = checked ? a[1] : a[2];
    if (item.getAttribute(a[0]) === value) return;
    if (value === null) item.removeAttribute(a[0]); else item.setAttribute(a[0], value);
  });
}

LibraryManager.drelotDefine([drelotBindMenuBar, drelotCloseMenu, drelotShowMenu, drelotEntries, drelotWrapped,
  drelotChoose, drelotTops, drelotMenuOf, drelotBindTop, drelotBindEntry, drelot_menu_item, drelot_menu_check]);
