// A window's frame on the page: the main window's stands in the page,
// written at build time; a dialog's is made on its first showing. Either
// way its client area is a canvas that shows the form's picture, with a
// real button over it for each of the form's buttons.

function drelot_window_new(id, dialogFrame) {
  var dialog = !!dialogFrame;
  // The main window stands in the page already, laid out while the program
  // loaded: it is only bound.
  var frame = dialog ? drelotDialogFrame(id, UTF8ToString(dialogFrame))
    : document.getElementById(drelotStructure.ids.window + id);
  if (!frame) throw new Error('the page has no frame for window ' + id);
  var bar = dialog ? null : drelotBindMenuBar(frame);
  if (!dialog) drelotFollow();
  var canvas = frame.querySelector('canvas');
  var layer = canvas.parentNode;
  drelotBindPicture(canvas);
  drelotPage.windows[id] = { id: id, frame: frame, canvas: canvas, client: layer.parentNode, layer: layer, bar: bar,
                             ctx: canvas.getContext('2d') };
  drelotWatch(drelotPage.windows[id]);
}

function drelot_window_size(id, width, height) {
  var w = drelotPage.windows[id];
  // Setting a size clears the canvas, even the same size.
  if (w.canvas.width !== width) w.canvas.width = width;
  if (w.canvas.height !== height) w.canvas.height = height;
  drelotSetStyle(w.frame, '--picture-width', width);
  drelotSetStyle(w.frame, '--picture-height', height);
  drelotFit(w);
}

function drelot_window_paint(id, x, y, width, height, rgba) {
  var w = drelotPage.windows[id];
  var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  w.ctx.putImageData(new ImageData(pixels, width, height), x, y);
}

function drelot_window_show(id, shown) {
  var w = drelotPage.windows[id];
  if (w.frame.tagName === 'DIALOG') {
    if (!shown && w.frame.open) w.frame.close();
  } else {
    w.frame.hidden = !shown;
    if (shown) w.frame.style.visibility = '';
    drelotFit(w);
  }
}

function drelot_window_cursor(id, hand) {
  drelotPage.windows[id].canvas.style.cursor = hand ? 'pointer' : '';
}

// A button at its place on the form in game pixels; the page's CSS
// scales place, size and font with the picture.
function drelot_window_button(id, index, caption, left, top, width, height, isDefault) {
  var w = drelotPage.windows[id];
  var b = drelotElement('button', isDefault ? drelotStructure.defaultButtonClass : '', w.layer);
  b.type = 'button';
  b.textContent = UTF8ToString(caption);
  b.style.setProperty('--left', left);
  b.style.setProperty('--top', top);
  b.style.setProperty('--width', width);
  b.style.setProperty('--height', height);
  if (isDefault) b.autofocus = true;
  b.addEventListener('click', function click() { drelotDefer('_drelot_button_click', id, index); });
}

LibraryManager.drelotDefine([drelot_window_new, drelot_window_size, drelot_window_paint, drelot_window_show,
  drelot_window_cursor, drelot_window_button]);
