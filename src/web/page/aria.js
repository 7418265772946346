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
  return drelotAt(drelotElement(tag, 'over', parent), left, top, width, height);
}

function drelotAt(e, left, top, width, height) {
  e.style.cssText = '--left:' + left + ';--top:' + top + ';--width:' + width + ';--height:' + height;
  return e;
}

function drelotRole(e, role) {
  e.setAttribute('role', role);
  return e;
}

// A new board, built whole before it takes the place of the one before, in
// one change of the page.
function drelot_board_deal(id, label, cols, rows, left, top, cell, names) {
  var w = drelotPage.windows[id];
  var grid = drelotRole(drelotOver('div', null, left, top, cols * cell, rows * cell), 'grid');
  var named = UTF8ToString(names).split('\n');
  grid.setAttribute('aria-label', UTF8ToString(label));
  grid.style.setProperty('--cell', cell);
  w.cells = named.map(function cellOf(name, i) {
    var row = i % cols ? grid.lastChild : drelotRole(drelotElement('div', '', grid), 'row');
    var e = drelotRole(drelotElement('div', '', row), 'gridcell');
    e.tabIndex = -1;
    e.setAttribute('aria-label', name);
    return e;
  });
  // Only an assistive tool clicks a cell: the grid takes no pointer.
  grid.addEventListener('click', function open(e) {
    var at = w.cells.indexOf(e.target);
    if (at >= 0) Module['_drelot_board_open'](at % cols, Math.floor(at / cols));
  });
  w.refocus = drelotOnBoard();
  if (w.grid) w.grid.replaceWith(grid); else w.layer.appendChild(grid);
  w.grid = grid;
  w.cols = cols;
  w.stop = null;
  if (w.live) return;
  w.live = drelotElement('div', 'unseen', w.frame);
  w.live.setAttribute('aria-live', 'polite');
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
  var focused = w.refocus || drelotOnBoard();
  if (w.stop !== cell) {
    if (w.stop) w.stop.tabIndex = -1;
    cell.tabIndex = 0;
    w.stop = cell;
  }
  w.refocus = false;
  if (focused) cell.focus({ preventScroll: true });
}

// Whether the focus is on a cell of the main window's board.
function drelotOnBoard() {
  var grid = drelotPage.windows[0] && drelotPage.windows[0].grid;
  return !!grid && grid.contains(document.activeElement);
}

function drelot_status_place(id, part, left, top, width, height) {
  var w = drelotPage.windows[id];
  w.status = w.status || [];
  if (w.status[part]) drelotAt(w.status[part], left, top, width, height);
  else w.status[part] = drelotOver('span', w.layer, left, top, width, height);
}

function drelot_status_text(id, part, text, told) {
  var w = drelotPage.windows[id];
  var e = w.status[part];
  text = UTF8ToString(text);
  if (told && e.textContent !== text) drelotTell(w, text);
  e.textContent = text;
}

function drelot_say(id, line) {
  drelotTell(drelotPage.windows[id], UTF8ToString(line));
}

// The lines of one event, said together once it is over.
function drelotTell(w, line) {
  if (!w.news) {
    w.news = [];
    queueMicrotask(function say() {
      w.live.replaceChildren.apply(w.live, w.news.map(function paragraph(text) {
        var p = drelotElement('p');
        p.textContent = text;
        return p;
      }));
      w.news = null;
    });
  }
  w.news.push(line);
}

// After the page's event, once, whatever it changed.
function drelot_description_later() {
  queueMicrotask(function flush() { Module['_drelot_description_flush'](); });
}

// A label over its place; a link is a real one, which a screen reader
// follows as the label's click, as the mouse does on the picture, and
// which the Tab key passes by: only the box's button takes the focus.
function drelot_window_text(id, index, text, address, left, top, width, height) {
  var href = UTF8ToString(address);
  var e = drelotOver(href ? 'a' : 'p', drelotPage.windows[id].layer, left, top, width, height);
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

LibraryManager.drelotDefine([drelotOver, drelotAt, drelotRole, drelot_board_deal, drelot_board_cell,
  drelot_board_cursor, drelotOnBoard, drelot_status_place, drelot_status_text, drelot_say, drelotTell, drelot_description_later,
  drelot_window_text]);
