// Fitting: the game is pixel art, a game pixel is k x k device pixels, k
// whole, as large as the core allows for this screen with the whole window
// (caption, menu bar, frame and the page's margins) inside the viewport.
// The core decides k for the room measured here (drelot_window_fit); the
// page's CSS lays the window out from k and the ratio set on its frame.

function drelotFit(w) {
  if (drelotPage.starting || !w.canvas.width || !w.frame.getClientRects().length) return;
  var ratio = window.devicePixelRatio || 1;
  var room = drelotRoom(w);
  var k = Module['_drelot_window_fit'](w.id, ratio, room.width * ratio, room.height * ratio);
  drelotSetStyle(w.frame, '--k', k);
  drelotSetStyle(w.frame, '--ratio', ratio);
  drelotPlace(w);
}

function drelotSum(style, names) {
  return names.reduce(function add(total, n) { return total + parseFloat(style[n]); }, 0);
}

// The CSS pixels left for the picture: the viewport less the frame
// around the picture and, for the main window, the page's margins.
function drelotRoom(w) {
  var frame = getComputedStyle(w.frame);
  var page = getComputedStyle(document.body);
  var main = w.frame.tagName !== 'DIALOG';
  var view = document.documentElement;
  var height = w.frame.getBoundingClientRect().height - w.client.getBoundingClientRect().height;
  return {
    width: view.clientWidth - drelotSum(frame, ['borderLeftWidth', 'paddingLeft', 'paddingRight', 'borderRightWidth']) -
           (main ? drelotSum(page, ['paddingLeft', 'paddingRight']) : 0),
    height: view.clientHeight - height - (main ? drelotSum(page, ['paddingTop', 'paddingBottom']) : 0),
  };
}

// Moves the layer by less than a device pixel onto the next whole one:
// the layout above it (caption, menu bar, a centred dialog) may end on
// a fraction.
function drelotPlace(w) {
  var ratio = window.devicePixelRatio || 1;
  var r = w.client.getBoundingClientRect();
  drelotSetStyle(w.layer, '--dx', drelotStep(r.left + window.scrollX, ratio));
  drelotSetStyle(w.layer, '--dy', drelotStep(r.top + window.scrollY, ratio));
}

function drelotStep(at, ratio) {
  return (Math.ceil(at * ratio - 0.01) - at * ratio) / ratio + 'px';
}

function drelotFitAll() {
  for (var id in drelotPage.windows) drelotFit(drelotPage.windows[id]);
}

// Zoom, another monitor, a turned phone or a resized window each change
// the scale or the room; the picture follows without a reload.
function drelotFollow() {
  window.addEventListener('resize', drelotFitAll);
  window.addEventListener('orientationchange', drelotFitAll);
  drelotFollowRatio();
}

function drelotFollowRatio() {
  var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
  query.addEventListener('change', drelotRatioChanged, { once: true });
}

function drelotRatioChanged() {
  drelotFitAll();
  drelotFollowRatio();
}

// The size of the picture in device pixels changes with the ratio even
// where its CSS size does not; engines without that box report CSS
// pixels, and the ratio's media query covers them. A refit resizes the
// very box observed, so it waits for the next frame: the observer then
// reports the new size there instead of looping in this one, which
// browsers report as an error.
function drelotWatch(w) {
  var observer = new ResizeObserver(function resized() {
    requestAnimationFrame(function refit() { drelotFit(w); });
  });
  try {
    observer.observe(w.canvas, { box: 'device-pixel-content-box' });
  } catch (e) {
    observer.observe(w.canvas);
  }
}

LibraryManager.drelotDefine([drelotFit, drelotSum, drelotRoom, drelotPlace, drelotStep, drelotFitAll, drelotFollow,
  drelotFollowRatio, drelotRatioChanged, drelotWatch]);
