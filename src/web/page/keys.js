// The menu bar's keys, as the desktop's: Alt and an access key opens a
// menu, the arrows move, Escape closes, a letter chooses, F2 is a shortcut.

// What each key does: in an open menu, on a menu's name in the bar, with
// Alt, on the board, and anywhere else on the page. `other` takes the keys that have no
// entry of their own; an action that returns false leaves the key to the
// page. `s` is where the keyboard is (drelotKeyState).
function drelotKeyTables() {
  return {
    menu: {
      Escape: function menuEscape() { drelotCloseMenu(true); },
      ArrowDown: function menuDown(s) { drelotWrapped(s.entries, s.at + 1).focus(); },
      ArrowUp: function menuUp(s) { drelotWrapped(s.entries, (s.at < 0 ? 0 : s.at) - 1).focus(); },
      ArrowRight: function menuRight(s) { drelotOpenBeside(s, 1); },
      ArrowLeft: function menuLeft(s) { drelotOpenBeside(s, -1); },
      Enter: drelotChooseFocused,
      ' ': drelotChooseFocused,
      Tab: function menuTab() {},  // the focus stays in the open menu
      other: function menuLetter(s) { return drelotChooseIf(drelotWithKey(s.entries, s.letter)); },
    },
    bar: {
      ArrowRight: function barRight(s) { drelotWrapped(s.tops, s.top + 1).focus(); },
      ArrowLeft: function barLeft(s) { drelotWrapped(s.tops, s.top - 1).focus(); },
      ArrowDown: drelotOpenFocused,
      Enter: drelotOpenFocused,
      ' ': drelotOpenFocused,
      Escape: function barEscape(s) { s.tops[s.top].blur(); },
      other: drelotOpenByLetter,
    },
    alt: { other: drelotOpenByLetter },
    board: { other: drelotBoardKey },
    page: { other: drelotShortcut },
  };
}

function drelotChooseFocused(s) {
  return drelotChooseIf(s.entries[s.at]);
}

function drelotOpenFocused(s) {
  drelotShowMenu(drelotMenuOf(s.tops[s.top]), true);
}

function drelotOpenByLetter(s) {
  return drelotOpenIf(drelotWithKey(s.tops, s.letter));
}

// A shortcut is its key alone, as on the desktop: Shift+F2 is not F2.
function drelotShortcut(s, e) {
  if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return false;
  return drelotChooseIf(drelotWithShortcut(s.bar, e.key));
}

// The board's keys go to the main window, as on the desktop; what it does
// not take, F2 among them, is the page's.
function drelotBoardKey(s, e) {
  var name = e.shiftKey && e.key.length > 1 ? 'Shift+' + e.key : e.key;
  var keys = drelotStructure.boardKeys;
  var number = Object.prototype.hasOwnProperty.call(keys, name) ? keys[name] : -1;
  var taken = number >= 0 && !e.altKey && !e.metaKey &&
    Module['_drelot_key_down'](number, e.ctrlKey, e.repeat);
  if (!taken) return drelotShortcut(s, e);
  // A key typed with nothing focused brings the focus to the board, where
  // a screen reader follows the cursor.
  var stop = drelotPage.windows[0].stop;
  if (stop && !drelotOnBoard()) stop.focus({ preventScroll: true });
  return true;
}

function drelotOpenBeside(s, step) {
  drelotShowMenu(drelotMenuOf(drelotWrapped(s.tops, s.top + step)), true);
}

// Whether there was an item to choose, or a menu to open.
function drelotChooseIf(item) {
  if (item) drelotChoose(item);
  return !!item;
}

function drelotOpenIf(top) {
  if (top) drelotShowMenu(drelotMenuOf(top), true);
  return !!top;
}

function drelotWithKey(list, letter) {
  return letter && list.find(function hasKey(i) { return i.dataset.key === letter; });
}

// Compared as text: a key such as " has no place in a selector.
function drelotWithShortcut(bar, key) {
  return Array.prototype.find.call(bar.querySelectorAll(drelotStructure.selectors.shortcuts), function hasShortcut(i) {
    return i.dataset.shortcut === key;
  });
}

// The page itself has the keys, as the desktop's window has them when no
// control of it has the focus.
function drelotNothingFocused() {
  return !document.activeElement || document.activeElement === document.body;
}

// Where the keyboard is: the menu bar's names, the open menu's entries,
// which of them has the focus, and the key's letter if it is one.
function drelotKeyState(e) {
  var bar = drelotPage.windows[0] && drelotPage.windows[0].bar;
  if (!bar || document.querySelector(drelotStructure.selectors.openDialog)) return null;
  var tops = drelotTops(bar);
  var entries = drelotPage.openMenu ? drelotEntries(drelotPage.openMenu) : [];
  return {
    bar: bar,
    tops: tops,
    entries: entries,
    at: entries.indexOf(document.activeElement),
    top: tops.indexOf(drelotPage.openMenu ? drelotPage.openMenu.top : document.activeElement),
    letter: e.key.length === 1 ? e.key.toUpperCase() : '',
  };
}

function drelotOnKey(e) {
  var s = drelotKeyState(e);
  if (!s) return;
  var where = e.altKey && s.letter ? 'alt' : drelotPage.openMenu ? 'menu' : s.top >= 0 ? 'bar'
    : drelotOnBoard() || drelotNothingFocused() ? 'board' : 'page';
  var table = drelotKeyTables()[where];
  var act = Object.prototype.hasOwnProperty.call(table, e.key) ? table[e.key] : table.other;
  if (act(s, e) !== false) e.preventDefault();
}

LibraryManager.drelotDefine([drelotKeyTables, drelotChooseFocused, drelotOpenFocused, drelotOpenByLetter, drelotShortcut,
  drelotBoardKey, drelotNothingFocused, drelotOpenBeside, drelotChooseIf, drelotOpenIf, drelotWithKey, drelotWithShortcut, drelotKeyState,
  drelotOnKey]);
