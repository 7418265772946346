// The about box: a modal dialog whose only way out without OK is the
// close button. Only the main window's frame is written into the page at
// build time; a dialog's, from the same markup (FrameHtml), on its first
// showing.

function drelotDialogFrame(id, html) {
  // In the page's main landmark, with the main window.
  (document.querySelector('main') || document.body).insertAdjacentHTML('beforeend', html);
  var frame = document.getElementById(drelotStructure.ids.window + id);
  drelotBindDialog(frame, id);
  return frame;
}

function drelotBindDialog(frame, id) {
  frame.querySelector(drelotStructure.selectors.closeButton).addEventListener('click', function close() {
    drelotDefer('_drelot_window_close', id);
  });
  // The box has no button that cancels: Escape leaves it open.
  frame.addEventListener('cancel', drelotPreventDefault);
  // Should the browser close the box anyway (it may after repeated
  // Escapes), it stands again until the game ends its showing.
  frame.addEventListener('close', function standAgain() {
    if (drelotPage.windows[id].resume) frame.showModal();
  });
  frame.addEventListener('keydown', drelotDialogKey);
}

// Escape leaves the box open; Enter on anything but a button presses the
// default button.
function drelotDialogKey(e) {
  if (e.key === 'Escape') e.preventDefault();
  if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
    var def = e.currentTarget.querySelector(drelotStructure.selectors.defaultButton);
    if (def) {
      e.preventDefault();
      def.click();
    }
  }
}

function drelot_dialog_open(id) {
  var w = drelotPage.windows[id];
  drelotCloseMenu(false);
  if (w.frame.open) return;
  w.frame.showModal();
  drelotFit(w);
  // Centred the first time, where it was after that.
  if (!w.placed) {
    w.frame.style.margin = '0';
    w.frame.style.left = Math.round((innerWidth - w.frame.offsetWidth) / 2) + 'px';
    w.frame.style.top = Math.round((innerHeight - w.frame.offsetHeight) / 2) + 'px';
    w.placed = true;
    drelotPlace(w);
  }
}

function drelot_dialog_close(id) {
  var w = drelotPage.windows[id];
  if (w.frame.open) w.frame.close();
  if (w.resume) {
    var resume = w.resume;
    w.resume = null;
    resume();
  }
}

LibraryManager.drelotDefine([drelotDialogFrame, drelotBindDialog, drelotDialogKey, drelot_dialog_open,
  drelot_dialog_close]);
