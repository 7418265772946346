// The page's side of the browser host, in one file a concern: this one
// glues them together and holds what they share; frame.js shows a window,
// menu.js and keys.js run the menu bar, dialog.js the about box, input.js
// hands pointer and touch to the game, fit.js sizes the picture, aria.js
// lays what screen readers find over the pictures. The game
// and its rules stay in the WebAssembly module; the page only builds
// elements, shows pictures at the core's scale and hands events back.
// Emscripten reads each file as a JS library, this one first.

// Each function of the page script is a library symbol of its own name.
// The page's functions that its text names are what it needs: emscripten
// brings them along. Run by emscripten, while it builds.
LibraryManager.drelotDefine = function drelotDefine(functions) {
  var symbols = {};
  functions.forEach(function define(f) {
    var own = /^drelot_/.test(f.name) ? f.name : '$' + f.name;
    var named = f.toString().match(/(?<![\w'".$])_?drelot[A-Z_]\w*/g) || [];
    symbols[own] = f;
    symbols[own + '__deps'] = Array.from(new Set(named.filter(function other(n) { return n !== f.name; })
      .map(function symbol(n) { return n[0] === '_' ? n.slice(1) : '$' + n; })));
  });
  mergeInto(LibraryManager.library, symbols);
};

mergeInto(LibraryManager.library, {
  $drelotPage: {
    windows: {},
    menus: {},
    items: {},
    openMenu: null,
    // Where the pointer last moved to, in screen pixels (menu.js).
    pointerAt: null,
    // While the program starts, its windows change size and show more than
    // once; each fit would lay the page out again. They are fitted once,
    // when it has started.
    starting: true,
  },
});

function drelotElement(tag, cls, parent) {
  var e = document.createElement(tag);
  if (cls) e.className = cls;
  if (parent) parent.appendChild(e);
  return e;
}

// Sets a custom property of an element's style only where its value
// changes: a write of the same value would still have the page's style
// worked out again, and at start-up the written page holds most of them.
function drelotSetStyle(e, name, value) {
  value = String(value);
  if (getComputedStyle(e).getPropertyValue(name).trim() !== value) e.style.setProperty(name, value);
}

// Calls into the module after the page event is done with, so that a
// command that shows a modal box never runs inside a key handler. The
// export gets the arguments given and no more: a build with assertions
// checks their number.
function drelotDefer(name) {
  var args = Array.prototype.slice.call(arguments, 1);
  setTimeout(function call() { Module[name].apply(null, args); }, 0);
}

function drelot_page_started() {
  drelotPage.starting = false;
  drelotFitAll();
  drelotKeepFiles();
}

// The worker that keeps the program's files for play without a network
// (worker.js), registered once the first frame is out so that it never
// slows it. An engine without workers, or a page from a file, plays
// without one; a failed registration only means no offline play.
function drelotKeepFiles() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  requestAnimationFrame(function later() { setTimeout(drelotRegisterWorker, 0); });
}

function drelotRegisterWorker() {
  navigator.serviceWorker.register('worker.js').catch(function offlineNot() {});
}

function drelot_page_title(title) {
  document.title = UTF8ToString(title);
}

// The maker's page learns nothing of the game: no opener, no referrer.
function drelot_open_address(address) {
  window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
}

function drelot_ended() {
  document.removeEventListener('keydown', drelotOnKey);
  var main = drelotElement('main', drelotStructure.endedClass);
  // The page's heading stays: it names the program that has ended.
  var heading = document.querySelector('h1');
  if (heading) main.appendChild(heading);
  var p = drelotElement('p', '', main);
  p.textContent = 'Program DreloT zako\u0144czy\u0142 dzia\u0142anie.';
  var again = drelotElement('a', '', drelotElement('p', '', main));
  again.href = location.pathname + location.search;
  again.textContent = 'Uruchom ponownie';
  document.body.replaceChildren(main);
  again.focus();
}

LibraryManager.drelotDefine([drelotElement, drelotSetStyle, drelotDefer, drelot_page_started, drelotKeepFiles,
  drelotRegisterWorker, drelot_page_title, drelot_open_address, drelot_ended]);
