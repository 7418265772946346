// What screen readers find on the page over the pictures, from the core's
// description of them (PageDescription.cpp): the board as a grid of named
// cells with one stop of the Tab key that follows the keys' cursor, the
// status panel's parts as text, a polite live region for what changes, and
// each label of a form as text or a link. Every element stands over its
// place on the picture, in game pixels as the buttons do, so that a touch
// screen reader finds it where it is drawn; none is seen, none takes the
// pointer, and the picture draws the keys' cursor itself.

// An element over the picture at (left, top, width, height) in game pixels.
function drelotOver(tag, parent, left, top, width, height) {
  var e = drelotElement(tag, 'over', parent);
  drelotPlaceOver(e, left, top, width, height);
  return e;
}

function drelotPlaceOver(e, left, top, width, height) {
  e.style.setProperty('--left', left);
  e.style.setProperty('--top', top);
  e.style.setProperty('--width', width);
  e.style.setProperty('--height', height);
}

// A new board, in place of the one before.
function drelot_board_deal(id, label, cols, rows, left, top, cell, names) {
  var w = drelotPage.windows[id];
  var focused = w.grid && w.grid.contains(document.activeElement);
  var old = w.grid;
  var grid = w.grid = drelotOver('div', null, left, top, cols * cell, rows * cell);
  grid.setAttribute('role', 'grid');
  grid.setAttribute('aria-label', UTF8ToString(label));
  grid.style.setProperty('--cell', cell);
  var named = UTF8ToString(names).split('\n');
  w.cells = [];
  for (var r = 0; r < rows; ++r) {
    var row = drelotElement('div', '', grid);
    row.setAttribute('role', 'row');
    for (var c = 0; c < cols; ++c) {
      var e = drelotElement('div', '', row);
      e.setAttribute('role', 'gridcell');
      e.tabIndex = -1;
      e.setAttribute('aria-label', named[r * cols + c]);
      e.dataset.col = c;
      e.dataset.row = r;
      w.cells.push(e);
    }
  }
  w.cols = cols;
  w.stop = null;
  grid.addEventListener('click', drelotCellClicked);
  grid.addEventListener('contextmenu', drelotPreventDefault);
  // Built whole before it takes the old one's place, in one change of the page.
  if (old) old.replaceWith(grid); else w.layer.appendChild(grid);
  w.refocus = focused;
  if (!w.live) {
    w.live = drelotElement('div', 'unseen', w.frame);
    w.live.setAttribute('aria-live', 'polite');
  }
}

// Only an assistive tool clicks a cell: the grid takes no pointer.
function drelotCellClicked(e) {
  var cell = e.target.closest('[role=gridcell]');
  if (cell) Module['_drelot_board_open'](+cell.dataset.col, +cell.dataset.row);
}

function drelot_board_cell(id, col, row, name) {
  var w = drelotPage.windows[id];
  w.cells[row * w.cols + col].setAttribute('aria-label', UTF8ToString(name));
}

// The cursor's cell is the board's one stop of the Tab key; while the
// board has the focus, the focus goes with it (without scrolling: the
// picture stays where it is).
function drelot_board_cursor(id, col, row) {
  var w = drelotPage.windows[id];
  var cell = w.cells[row * w.cols + col];
  var focused = w.refocus || w.grid.contains(document.activeElement);
  if (w.stop && w.stop !== cell) w.stop.tabIndex = -1;
  cell.tabIndex = 0;
  w.stop = cell;
  w.refocus = false;
  if (focused && document.activeElement !== cell) cell.focus({ preventScroll: true });
}

// Whether the focus is on a cell of the main window's board.
function drelotOnBoard() {
  var w = drelotPage.windows[0];
  return !!(w && w.grid && w.grid.contains(document.activeElement));
}

function drelot_status_place(id, part, left, top, width, height) {
  var w = drelotPage.windows[id];
  w.status = w.status || [];
  if (!w.status[part]) w.status[part] = drelotOver('span', w.layer, 0, 0, 0, 0);
  w.status[part].classList.add('status');
  drelotPlaceOver(w.status[part], left, top, width, height);
}

function drelot_status_text(id, part, text) {
  drelotPage.windows[id].status[part].textContent = UTF8ToString(text);
}

function drelot_say(id, lines) {
  var live = drelotPage.windows[id].live;
  live.replaceChildren.apply(live, UTF8ToString(lines).split('\n').map(function line(text) {
    var p = drelotElement('p');
    p.textContent = text;
    return p;
  }));
}

// After the page's event, once, whatever it changed.
function drelot_description_later() {
  queueMicrotask(function flush() { Module['_drelot_description_flush'](); });
}

// A label over its place; a link is a real one, which a screen reader
// follows as the label's click, as the mouse does on the picture, and
// which the Tab key passes by: only the box's button takes the focus.
function drelot_window_text(id, index, text, address, left, top, width, height) {
  var w = drelotPage.windows[id];
  var href = UTF8ToString(address);
  var e = drelotOver(href ? 'a' : 'p', w.layer, left, top, width, height);
  e.classList.add('label');
  e.textContent = UTF8ToString(text);
  if (!href) return;
  e.href = href;
  e.tabIndex = -1;
  e.addEventListener('click', function follow(click) {
    click.preventDefault();
    drelotDefer('_drelot_label_click', id, index);
  });
}

LibraryManager.drelotDefine([drelotOver, drelotPlaceOver, drelot_board_deal, drelotCellClicked, drelot_board_cell,
  drelot_board_cursor, drelotOnBoard, drelot_status_place, drelot_status_text, drelot_say, drelot_description_later,
  drelot_window_text]);
