// Pointer and touch on a window's picture: the game's code hears the
// page's events (Input.cpp); this says which window lies under a point and
// where on its picture, and keeps the browser's own handling off the
// picture where the game takes the event.

function drelotBindPicture(canvas) {
  canvas.addEventListener('contextmenu', drelotPreventDefault);
  // A touch's end on the picture makes no mouse events: the game has
  // taken it. The rest of a touch stays the browser's, so that two
  // fingers zoom the page (the canvas's touch-action keeps one finger from
  // panning). A touch that a gesture already owns cannot be cancelled, and
  // the browser reports trying.
  canvas.addEventListener('touchend', drelotTouchEnd, { passive: false });
}

function drelotPreventDefault(e) {
  e.preventDefault();
}

function drelotTouchEnd(e) {
  if (e.cancelable) e.preventDefault();
}

function drelot_window_at(clientX, clientY) {
  var hit = document.elementFromPoint(clientX, clientY);
  for (var id in drelotPage.windows) {
    if (drelotPage.windows[id].canvas === hit) return +id;
  }
  return -1;
}

// Only where the picture stands is measured; its window's scale (the
// core's) turns device pixels into game pixels.
function drelot_window_point(id, clientX, clientY, x, y) {
  var r = drelotPage.windows[id].canvas.getBoundingClientRect();
  var ratio = window.devicePixelRatio || 1;
  HEAPF64[x >> 3] = (clientX - r.left) * ratio;
  HEAPF64[y >> 3] = (clientY - r.top) * ratio;
}

LibraryManager.drelotDefine([drelotBindPicture, drelotPreventDefault, drelotTouchEnd, drelot_window_at,
  drelot_window_point]);
