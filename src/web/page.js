// The page's side of the browser host: page elements for the windows, the
// menu bar and the about box's dialog. The game and its rules stay in the
// WebAssembly module; this only builds elements, shows pictures at the
// core's scale and hands clicks back.
mergeInto(LibraryManager.library, {
  $DrelotPage: {
    windows: {},
    menus: {},
    items: {},
    openMenu: null,
    // While the program starts, its windows change size and show more than
    // once; each fit would lay the page out again. They are fitted once,
    // when it has started.
    starting: true,

    el: function (tag, cls, parent) {
      var e = document.createElement(tag);
      if (cls) e.className = cls;
      if (parent) parent.appendChild(e);
      return e;
    },

    // Calls into the module after the page event is done with, so that a
    // command that shows a modal box never runs inside a key handler.
    defer: function (name, a, b) {
      setTimeout(function () { Module[name](a, b); }, 0);
    },

    // The game is pixel art: a game pixel is k x k device pixels, k whole,
    // as large as the core allows for this screen with the whole window
    // (caption, menu bar, frame and the page's margins) inside the viewport.
    // The picture and its buttons stand on a layer of device pixels: laid
    // out at k CSS pixels a game pixel and shrunk by the ratio, since a
    // layout in CSS pixels cannot end on every device pixel.
    fit: function (w) {
      if (DrelotPage.starting || !w.canvas.width || !w.frame.getClientRects().length) return;
      var ratio = window.devicePixelRatio || 1;
      var room = DrelotPage.room(w);
      var k = Module['_drelot_fitting_scale'](ratio, w.canvas.width, w.canvas.height, room.width * ratio,
                                              room.height * ratio);
      w.layer.style.setProperty('--k', k);
      w.layer.style.setProperty('--shrink', 1 / ratio);
      w.layer.style.width = w.canvas.width * k + 'px';
      w.layer.style.height = w.canvas.height * k + 'px';
      w.client.style.width = w.canvas.width * k / ratio + 'px';
      w.client.style.height = w.canvas.height * k / ratio + 'px';
      // The frame is as wide as the client area; a long caption is cut.
      w.frame.style.width = w.client.style.width;
      DrelotPage.place(w);
    },

    // The CSS pixels left for the picture: the viewport less the frame
    // around the picture and, for the main window, the page's margins.
    room: function (w) {
      var frame = getComputedStyle(w.frame);
      var page = getComputedStyle(document.body);
      var main = w.frame.tagName !== 'DIALOG';
      var sum = function (style, names) {
        return names.reduce(function (total, n) { return total + parseFloat(style[n]); }, 0);
      };
      var view = document.documentElement;
      var height = w.frame.getBoundingClientRect().height - w.client.getBoundingClientRect().height;
      return {
        width: view.clientWidth - sum(frame, ['borderLeftWidth', 'paddingLeft', 'paddingRight', 'borderRightWidth']) -
               (main ? sum(page, ['paddingLeft', 'paddingRight']) : 0),
        height: view.clientHeight - height - (main ? sum(page, ['paddingTop', 'paddingBottom']) : 0),
      };
    },

    // Moves the layer by less than a device pixel onto the next whole one:
    // the layout above it (caption, menu bar, a centred dialog) may end on
    // a fraction.
    place: function (w) {
      var ratio = window.devicePixelRatio || 1;
      var r = w.client.getBoundingClientRect();
      var off = function (at) { return (Math.ceil(at * ratio - 0.01) - at * ratio) / ratio + 'px'; };
      w.layer.style.setProperty('--dx', off(r.left + window.scrollX));
      w.layer.style.setProperty('--dy', off(r.top + window.scrollY));
    },

    fitAll: function () {
      for (var id in DrelotPage.windows) DrelotPage.fit(DrelotPage.windows[id]);
    },

    // Zoom, another monitor, a turned phone or a resized window each change
    // the scale or the room; the picture follows without a reload.
    follow: function () {
      window.addEventListener('resize', DrelotPage.fitAll);
      window.addEventListener('orientationchange', DrelotPage.fitAll);
      DrelotPage.followRatio();
    },

    followRatio: function () {
      var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function () {
        DrelotPage.fitAll();
        DrelotPage.followRatio();
      }, { once: true });
    },

    // The size of the picture in device pixels changes with the ratio even
    // where its CSS size does not; engines without that box report CSS
    // pixels, and the ratio's media query covers them. A refit resizes the
    // very box observed, so it waits for the next frame: the observer then
    // reports the new size there instead of looping in this one, which
    // browsers report as an error.
    watch: function (w) {
      var observer = new ResizeObserver(function () {
        requestAnimationFrame(function () { DrelotPage.fit(w); });
      });
      try {
        observer.observe(w.canvas, { box: 'device-pixel-content-box' });
      } catch (e) {
        observer.observe(w.canvas);
      }
    },

    // The menu bar, as the desktop's: Alt and an access key opens a menu,
    // the arrows move, Escape closes, a letter chooses, F2 is a shortcut.
    closeMenu: function (focusTop) {
      var open = DrelotPage.openMenu;
      if (!open) return;
      open.popup.hidden = true;
      open.top.setAttribute('aria-expanded', 'false');
      DrelotPage.openMenu = null;
      if (focusTop) open.top.focus(); else open.top.blur();
    },

    showMenu: function (menu, focusFirst) {
      DrelotPage.closeMenu(false);
      menu.popup.hidden = false;
      menu.top.setAttribute('aria-expanded', 'true');
      DrelotPage.openMenu = menu;
      if (focusFirst) DrelotPage.wrapped(DrelotPage.entries(menu), 0).focus(); else menu.top.focus();
    },

    entries: function (menu) {
      return Array.prototype.filter.call(menu.popup.children, function (c) { return c.dataset.item; });
    },

    // The element at i of a list that goes round: past the last is the first.
    wrapped: function (list, i) {
      return list[((i % list.length) + list.length) % list.length];
    },

    choose: function (item) {
      DrelotPage.closeMenu(false);
      DrelotPage.defer('_drelot_menu_click', +item.dataset.item);
    },

    tops: function (bar) {
      return Array.prototype.slice.call(bar.querySelectorAll('[role=menubar] > .top > [role=menuitem]'));
    },

    menuOf: function (top) {
      return DrelotPage.menus[top.dataset.item];
    },

    withKey: function (list, letter) {
      return letter && list.find(function (i) { return i.dataset.key === letter; });
    },

    // What each key does: in an open menu, on a menu's name in the bar, with
    // Alt, and anywhere else on the page. `other` takes the keys that have
    // no entry of their own; an action that returns false leaves the key to
    // the page.
    keys: {
      menu: {
        Escape: function () { DrelotPage.closeMenu(true); },
        ArrowDown: function (s) { DrelotPage.wrapped(s.entries, s.at + 1).focus(); },
        ArrowUp: function (s) { DrelotPage.wrapped(s.entries, (s.at < 0 ? 0 : s.at) - 1).focus(); },
        ArrowRight: function (s) { DrelotPage.openBeside(s, 1); },
        ArrowLeft: function (s) { DrelotPage.openBeside(s, -1); },
        Enter: function (s) { return DrelotPage.chooseIf(s.entries[s.at]); },
        ' ': function (s) { return DrelotPage.chooseIf(s.entries[s.at]); },
        Tab: function () {},  // the focus stays in the open menu
        other: function (s) { return DrelotPage.chooseIf(DrelotPage.withKey(s.entries, s.letter)); },
      },
      bar: {
        ArrowRight: function (s) { DrelotPage.wrapped(s.tops, s.top + 1).focus(); },
        ArrowLeft: function (s) { DrelotPage.wrapped(s.tops, s.top - 1).focus(); },
        ArrowDown: function (s) { DrelotPage.showMenu(DrelotPage.menuOf(s.tops[s.top]), true); },
        Enter: function (s) { DrelotPage.showMenu(DrelotPage.menuOf(s.tops[s.top]), true); },
        ' ': function (s) { DrelotPage.showMenu(DrelotPage.menuOf(s.tops[s.top]), true); },
        Escape: function (s) { s.tops[s.top].blur(); },
        other: function (s) { return DrelotPage.openIf(DrelotPage.withKey(s.tops, s.letter)); },
      },
      alt: {
        other: function (s) { return DrelotPage.openIf(DrelotPage.withKey(s.tops, s.letter)); },
      },
      page: {
        other: function (s, e) {
          // A shortcut is its key alone, as on the desktop: Shift+F2 is not F2.
          if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return false;
          return DrelotPage.chooseIf(DrelotPage.withShortcut(s.bar, e.key));
        },
      },
    },

    openBeside: function (s, step) {
      DrelotPage.showMenu(DrelotPage.menuOf(DrelotPage.wrapped(s.tops, s.top + step)), true);
    },

    // Whether there was an item to choose, or a menu to open.
    chooseIf: function (item) {
      if (item) DrelotPage.choose(item);
      return !!item;
    },

    openIf: function (top) {
      if (top) DrelotPage.showMenu(DrelotPage.menuOf(top), true);
      return !!top;
    },

    // Compared as text: a key such as " has no place in a selector.
    withShortcut: function (bar, key) {
      return Array.prototype.find.call(bar.querySelectorAll('[data-shortcut]'), function (i) {
        return i.dataset.shortcut === key;
      });
    },

    // Where the keyboard is: the menu bar's names, the open menu's entries,
    // which of them has the focus, and the key's letter if it is one.
    keyState: function (e) {
      var P = DrelotPage;
      var bar = P.windows[0] && P.windows[0].bar;
      if (!bar || document.querySelector('dialog[open]')) return null;
      var tops = P.tops(bar);
      var entries = P.openMenu ? P.entries(P.openMenu) : [];
      return {
        bar: bar,
        tops: tops,
        entries: entries,
        at: entries.indexOf(document.activeElement),
        top: tops.indexOf(P.openMenu ? P.openMenu.top : document.activeElement),
        letter: e.key.length === 1 ? e.key.toUpperCase() : '',
      };
    },

    onKey: function (e) {
      var P = DrelotPage;
      var s = P.keyState(e);
      if (!s) return;
      var where = e.altKey && s.letter ? 'alt' : P.openMenu ? 'menu' : s.top >= 0 ? 'bar' : 'page';
      var table = P.keys[where];
      var act = Object.prototype.hasOwnProperty.call(table, e.key) ? table[e.key] : table.other;
      if (act(s, e) !== false) e.preventDefault();
    },

    // The about box: a modal dialog whose only way out without OK is the
    // close button. Only the main window's frame is written into the page
    // at build time; a dialog's is made here.
    dialogFrame: function (id, caption) {
      var P = DrelotPage;
      var frame = P.el('dialog', 'window', document.body);
      frame.id = 'drelot-window-' + id;
      var captionRow = P.el('div', 'caption', frame);
      var title = P.el('span', '', captionRow);
      title.id = 'drelot-caption-' + id;
      title.textContent = caption;
      frame.setAttribute('aria-labelledby', title.id);
      P.el('canvas', '', P.el('div', 'layer', P.el('div', 'client', frame))).id = 'drelot-canvas-' + id;
      var close = P.el('button', 'close', captionRow);
      close.type = 'button';
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', 'Zamknij');
      close.addEventListener('click', function () { P.defer('_drelot_window_close', id); });
      // The box has no button that cancels: Escape leaves it open.
      frame.addEventListener('cancel', function (e) { e.preventDefault(); });
      // Should the browser close the box anyway (it may after repeated
      // Escapes), it stands again until the game ends its showing.
      frame.addEventListener('close', function () {
        if (DrelotPage.windows[id].resume) frame.showModal();
      });
      frame.addEventListener('keydown', function (e) {
        if (e.key === 'Escape') e.preventDefault();
        if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
          var def = frame.querySelector('button.default');
          if (def) { e.preventDefault(); def.click(); }
        }
      });
      return frame;
    },

    // The main window: the menu bar and the page's keys.
    mainFrame: function (frame) {
      var bar = frame.querySelector('nav');
      document.addEventListener('keydown', DrelotPage.onKey);
      document.addEventListener('mousedown', function (e) {
        // The click that closes a menu does nothing else, as on the desktop.
        if (DrelotPage.openMenu && !bar.contains(e.target)) {
          DrelotPage.closeMenu(false);
          e.stopPropagation();
        }
      });
      DrelotPage.follow();
      return bar;
    },

    // A menu's name in the bar opens its popup; the mouse moves along the
    // bar while a menu is open.
    bindTop: function (item, id) {
      var P = DrelotPage;
      var menu = { top: item, popup: item.nextElementSibling };
      P.menus[id] = menu;
      item.addEventListener('click', function () {
        if (P.openMenu === menu) P.closeMenu(false); else P.showMenu(menu, false);
      });
      item.addEventListener('mouseenter', function () {
        if (P.openMenu && P.openMenu !== menu) P.showMenu(menu, false);
      });
    },

    bindEntry: function (item) {
      item.addEventListener('click', function () { DrelotPage.choose(item); });
      item.addEventListener('mouseenter', function () { item.focus(); });
    },
  },

  drelot_page_started__deps: ['$DrelotPage', '$drelotKeepFiles'],
  drelot_page_started: function () {
    DrelotPage.starting = false;
    DrelotPage.fitAll();
    drelotKeepFiles();
  },

  // The worker that keeps the program's files for play without a network
  // (worker.js), registered once the first frame is out so that it never
  // slows it. An engine without workers, or a page from a file, plays
  // without one; a failed registration only means no offline play.
  $drelotKeepFiles: function () {
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
    requestAnimationFrame(function () {
      setTimeout(function () {
        navigator.serviceWorker.register('worker.js').catch(function () {});
      }, 0);
    });
  },

  drelot_page_title: function (title) {
    document.title = UTF8ToString(title);
  },

  drelot_window_new__deps: ['$DrelotPage'],
  drelot_window_new: function (id, dialog, caption) {
    var P = DrelotPage;
    // The main window stands in the page already, written at build time and
    // laid out while the program loaded: it is only bound.
    var frame = dialog ? P.dialogFrame(id, UTF8ToString(caption)) : document.getElementById('drelot-window-' + id);
    if (!frame) throw new Error('the page has no frame for window ' + id);
    var bar = dialog ? null : P.mainFrame(frame);
    var canvas = frame.querySelector('canvas');
    var layer = canvas.parentNode;
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // A touch's end on the picture makes no mouse events: the game has
    // taken it. The rest of a touch stays the browser's, so that two
    // fingers zoom the page (the canvas's touch-action keeps one finger from
    // panning). A touch that a gesture already owns cannot be cancelled, and
    // the browser reports trying.
    canvas.addEventListener('touchend', function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
    P.windows[id] = { frame: frame, canvas: canvas, client: layer.parentNode, layer: layer, bar: bar,
                      ctx: canvas.getContext('2d') };
    P.watch(P.windows[id]);
  },

  drelot_window_size: function (id, width, height) {
    var w = DrelotPage.windows[id];
    // Setting a size clears the canvas, even the same size.
    if (w.canvas.width !== width) w.canvas.width = width;
    if (w.canvas.height !== height) w.canvas.height = height;
    DrelotPage.fit(w);
  },

  drelot_window_paint: function (id, x, y, width, height, rgba) {
    var w = DrelotPage.windows[id];
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    w.ctx.putImageData(new ImageData(pixels, width, height), x, y);
  },

  drelot_window_show: function (id, shown) {
    var w = DrelotPage.windows[id];
    if (w.frame.tagName === 'DIALOG') {
      if (!shown && w.frame.open) w.frame.close();
    } else {
      w.frame.hidden = !shown;
      if (shown) w.frame.style.visibility = '';
      DrelotPage.fit(w);
    }
  },

  drelot_window_cursor: function (id, hand) {
    DrelotPage.windows[id].canvas.style.cursor = hand ? 'pointer' : '';
  },

  drelot_window_describe: function (id, text) {
    var c = DrelotPage.windows[id].canvas;
    c.setAttribute('role', 'img');
    c.setAttribute('aria-label', UTF8ToString(text));
  },

  // A button at its place on the form in game pixels; the page's CSS
  // scales place, size and font with the picture.
  drelot_window_button: function (id, index, caption, left, top, width, height, isDefault) {
    var w = DrelotPage.windows[id];
    var b = DrelotPage.el('button', isDefault ? 'default' : '', w.layer);
    b.type = 'button';
    b.textContent = UTF8ToString(caption);
    [['--left', left], ['--top', top], ['--width', width], ['--height', height]].forEach(function (p) {
      b.style.setProperty(p[0], p[1]);
    });
    if (isDefault) b.autofocus = true;
    b.addEventListener('click', function () { DrelotPage.defer('_drelot_button_click', id, index); });
  },

  drelot_window_at__deps: ['drelot_window_point'],
  drelot_window_at: function (clientX, clientY, x, y) {
    var hit = document.elementFromPoint(clientX, clientY);
    for (var id in DrelotPage.windows) {
      if (DrelotPage.windows[id].canvas === hit) {
        _drelot_window_point(+id, clientX, clientY, x, y);
        return +id;
      }
    }
    return -1;
  },

  drelot_window_point: function (id, clientX, clientY, x, y) {
    var c = DrelotPage.windows[id].canvas;
    var r = c.getBoundingClientRect();
    HEAP32[x >> 2] = Math.floor((clientX - r.left) * c.width / r.width);
    HEAP32[y >> 2] = Math.floor((clientY - r.top) * c.height / r.height);
  },

  drelot_dialog_open: function (id) {
    var w = DrelotPage.windows[id];
    DrelotPage.closeMenu(false);
    if (w.frame.open) return;
    w.frame.showModal();
    DrelotPage.fit(w);
    // Centred the first time, where it was after that.
    if (!w.placed) {
      w.frame.style.margin = '0';
      w.frame.style.left = Math.round((innerWidth - w.frame.offsetWidth) / 2) + 'px';
      w.frame.style.top = Math.round((innerHeight - w.frame.offsetHeight) / 2) + 'px';
      w.placed = true;
      DrelotPage.place(w);
    }
  },

  drelot_dialog_close: function (id) {
    var w = DrelotPage.windows[id];
    if (w.frame.open) w.frame.close();
    if (w.resume) { var resume = w.resume; w.resume = null; resume(); }
  },

  drelot_menu_item__deps: ['drelot_menu_check'],
  drelot_menu_item: function (windowId, parent, id, checked) {
    var P = DrelotPage;
    var item = P.windows[windowId].bar.querySelector('[data-item="' + id + '"]');
    if (!item) throw new Error('the page has no menu item ' + id);
    if (parent < 0) P.bindTop(item, id); else P.bindEntry(item);
    P.items[id] = item;
    _drelot_menu_check(id, checked);
  },

  // As on the desktop, an item shows a check mark only while it is checked.
  drelot_menu_check: function (id, checked) {
    var item = DrelotPage.items[id];
    if (!item || !item.classList.contains('entry')) return;
    item.classList.toggle('checked', !!checked);
    if (checked) {
      item.setAttribute('role', 'menuitemcheckbox');
      item.setAttribute('aria-checked', 'true');
    } else {
      item.setAttribute('role', 'menuitem');
      item.removeAttribute('aria-checked');
    }
  },

  // The maker's page learns nothing of the game: no opener, no referrer.
  drelot_open_address: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
  },

  drelot_ended: function () {
    document.removeEventListener('keydown', DrelotPage.onKey);
    var main = document.createElement('main');
    main.className = 'ended';
    var p = DrelotPage.el('p', '', main);
    p.textContent = 'Program DreloT zako\u0144czy\u0142 dzia\u0142anie.';
    var again = DrelotPage.el('a', '', DrelotPage.el('p', '', main));
    again.href = location.pathname + location.search;
    again.textContent = 'Uruchom ponownie';
    document.body.replaceChildren(main);
    again.focus();
  },
});
