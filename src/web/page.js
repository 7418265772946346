// The page's side of the browser host: page elements for the windows, the
// menu bar and the about box's dialog. The game and its rules stay in the
// WebAssembly module; this only builds elements and hands clicks back.
mergeInto(LibraryManager.library, {
  $DrelotPage: {
    windows: {},
    menus: {},
    items: {},
    openMenu: null,

    el: function (tag, cls, parent) {
      var e = document.createElement(tag);
      if (cls) e.className = cls;
      if (parent) parent.appendChild(e);
      return e;
    },

    // A canvas of w x h game pixels shown at a whole number of device
    // pixels per game pixel: as many CSS pixels as game pixels when the
    // screen allows it, and never a fraction that would blur.
    fit: function (canvas) {
      var ratio = window.devicePixelRatio || 1;
      var k = Math.max(1, Math.round(ratio));
      canvas.style.width = (canvas.width * k / ratio) + 'px';
      canvas.style.height = (canvas.height * k / ratio) + 'px';
      // The frame is as wide as the client area; a long caption is cut.
      canvas.closest('.window').style.width = canvas.style.width;
    },

    // Calls into the module after the page event is done with, so that a
    // command that shows a modal box never runs inside a key handler.
    call: function (name, a, b) {
      setTimeout(function () { Module[name](a, b); }, 0);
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
      if (focusFirst) DrelotPage.moveIn(menu, 0, 1); else menu.top.focus();
    },

    entries: function (menu) {
      return Array.prototype.filter.call(menu.popup.children, function (c) { return c.dataset.item; });
    },

    moveIn: function (menu, from, step) {
      var list = DrelotPage.entries(menu);
      if (!list.length) return;
      var i = (from + list.length) % list.length;
      list[i].focus();
    },

    choose: function (item) {
      DrelotPage.closeMenu(false);
      DrelotPage.call('_drelot_menu_click', +item.dataset.item);
    },

    bar: function (windowId) {
      return DrelotPage.windows[windowId].bar;
    },

    tops: function (bar) {
      return Array.prototype.slice.call(bar.querySelectorAll('[role=menubar] > .top > [role=menuitem]'));
    },

    menuOf: function (top) {
      return DrelotPage.menus[top.dataset.item];
    },

    dialogOpen: function () {
      return !!document.querySelector('dialog[open]');
    },

    onKey: function (e) {
      if (DrelotPage.dialogOpen()) return;
      var open = DrelotPage.openMenu;
      var bar = DrelotPage.windows[0] && DrelotPage.windows[0].bar;
      if (!bar) return;
      var tops = DrelotPage.tops(bar);
      var key = e.key;
      var letter = key.length === 1 ? key.toUpperCase() : '';
      var inBar = tops.indexOf(document.activeElement);
      if (e.altKey && letter) {
        var top = tops.find(function (t) { return t.dataset.key === letter; });
        if (top) {
          e.preventDefault();
          DrelotPage.showMenu(DrelotPage.menuOf(top), true);
        }
        return;
      }
      if (open) {
        var list = DrelotPage.entries(open);
        var at = list.indexOf(document.activeElement);
        var t = tops.indexOf(open.top);
        if (key === 'Escape') DrelotPage.closeMenu(true);
        else if (key === 'ArrowDown') DrelotPage.moveIn(open, at + 1, 1);
        else if (key === 'ArrowUp') DrelotPage.moveIn(open, at < 0 ? -1 : at - 1, -1);
        else if (key === 'ArrowRight' || key === 'ArrowLeft')
          DrelotPage.showMenu(DrelotPage.menuOf(tops[(t + (key === 'ArrowRight' ? 1 : -1) + tops.length) % tops.length]), true);
        else if ((key === 'Enter' || key === ' ') && at >= 0) DrelotPage.choose(list[at]);
        else if (letter) {
          var hit = list.find(function (i) { return i.dataset.key === letter; });
          if (hit) DrelotPage.choose(hit); else return;
        } else if (key !== 'Tab') return;
        e.preventDefault();
        return;
      }
      if (inBar >= 0) {
        if (key === 'ArrowRight' || key === 'ArrowLeft')
          tops[(inBar + (key === 'ArrowRight' ? 1 : -1) + tops.length) % tops.length].focus();
        else if (key === 'ArrowDown' || key === 'Enter' || key === ' ')
          DrelotPage.showMenu(DrelotPage.menuOf(tops[inBar]), true);
        else if (key === 'Escape') tops[inBar].blur();
        else if (letter && tops.some(function (t) { return t.dataset.key === letter; }))
          DrelotPage.showMenu(DrelotPage.menuOf(tops.find(function (t) { return t.dataset.key === letter; })), true);
        else return;
        e.preventDefault();
        return;
      }
      // Compared, not put in a selector: the key may be any character, a
      // quotation mark among them.
      var shortcut = Array.prototype.find.call(bar.querySelectorAll('[data-shortcut]'),
        function (item) { return item.dataset.shortcut === key; });
      if (shortcut && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        DrelotPage.choose(shortcut);
      }
    },
  },

  drelot_page_title: function (title) {
    document.title = UTF8ToString(title);
  },

  drelot_window_new__deps: ['$DrelotPage'],
  drelot_window_new: function (id, dialog, caption) {
    var P = DrelotPage;
    // The main window may stand in the page already, written at build time
    // and laid out while the program loaded: then it is only bound.
    var frame = document.getElementById('drelot-window-' + id);
    var written = !!frame;
    if (!written) {
      frame = P.el(dialog ? 'dialog' : 'section', 'window', document.body);
      frame.id = 'drelot-window-' + id;
      var title = P.el('span', '', P.el('div', 'caption', frame));
      title.id = 'drelot-caption-' + id;
      title.textContent = UTF8ToString(caption);
      frame.setAttribute('aria-labelledby', title.id);
      if (!dialog) {
        frame.hidden = true;
        var list = P.el('div', '', P.el('nav', 'menubar', frame));
        list.setAttribute('role', 'menubar');
        list.setAttribute('aria-label', 'Menu');
      }
      P.el('canvas', '', P.el('div', 'client', frame)).id = 'drelot-canvas-' + id;
    }
    var bar = frame.querySelector('nav');
    var canvas = frame.querySelector('canvas');
    if (dialog) {
      var close = P.el('button', 'close', frame.querySelector('.caption'));
      close.type = 'button';
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', 'Zamknij');
      close.addEventListener('click', function () { P.call('_drelot_window_close', id); });
      // The box has no button that cancels: Escape leaves it open.
      frame.addEventListener('cancel', function (e) { e.preventDefault(); });
      // Should the browser close the box anyway (it may after repeated
      // Escapes), it stands again until the game ends its showing.
      frame.addEventListener('close', function () {
        if (P.windows[id].resume) frame.showModal();
      });
      frame.addEventListener('keydown', function (e) {
        if (e.key === 'Escape') e.preventDefault();
        if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
          var def = frame.querySelector('button.default');
          if (def) { e.preventDefault(); def.click(); }
        }
      });
    } else {
      document.addEventListener('keydown', P.onKey);
      document.addEventListener('mousedown', function (e) {
        // The click that closes a menu does nothing else, as on the desktop.
        if (P.openMenu && !bar.contains(e.target)) {
          P.closeMenu(false);
          e.stopPropagation();
        }
      });
    }
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // The game takes the canvas's touches for itself: no scrolling, and no
    // mouse events made from them. A touch that a gesture on the rest of the
    // page already owns cannot be cancelled, and the browser reports trying.
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
      canvas.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
    });
    P.windows[id] = { frame: frame, canvas: canvas, client: canvas.parentNode, bar: bar, written: written,
                      ctx: canvas.getContext('2d') };
    window.addEventListener('resize', function () { P.fit(canvas); });
  },

  drelot_window_size: function (id, width, height) {
    var w = DrelotPage.windows[id];
    // Setting a size clears the canvas, even the same size.
    if (w.canvas.width !== width) w.canvas.width = width;
    if (w.canvas.height !== height) w.canvas.height = height;
    DrelotPage.fit(w.canvas);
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

  drelot_window_button: function (id, index, caption, left, top, width, height, isDefault) {
    var w = DrelotPage.windows[id];
    var b = DrelotPage.el('button', isDefault ? 'default' : '', w.client);
    b.type = 'button';
    b.textContent = UTF8ToString(caption);
    b.style.left = left + 'px';
    b.style.top = top + 'px';
    b.style.width = width + 'px';
    b.style.height = height + 'px';
    if (isDefault) b.autofocus = true;
    b.addEventListener('click', function () { DrelotPage.call('_drelot_button_click', id, index); });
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
    // Centred on whole pixels the first time, where it was after that: a
    // canvas at half a pixel would be resampled.
    if (!w.placed) {
      w.frame.style.margin = '0';
      w.frame.style.left = Math.round((innerWidth - w.frame.offsetWidth) / 2) + 'px';
      w.frame.style.top = Math.round((innerHeight - w.frame.offsetHeight) / 2) + 'px';
      w.placed = true;
    }
  },

  drelot_dialog_close: function (id) {
    var w = DrelotPage.windows[id];
    if (w.frame.open) w.frame.close();
    if (w.resume) { var resume = w.resume; w.resume = null; resume(); }
  },

  drelot_menu_item__deps: ['drelot_menu_check', '$DrelotMenuItem'],
  drelot_menu_item: function (windowId, parent, id, before, key, after, shortcut, checked, line) {
    var P = DrelotPage;
    var bar = P.bar(windowId);
    // Items written into the page at build time are only bound.
    var written = P.windows[windowId].written;
    if (line) {
      if (!written) P.el('div', 'line', P.menus[parent].popup).setAttribute('role', 'separator');
      return;
    }
    var item = written ? bar.querySelector('[data-item="' + id + '"]')
      : DrelotMenuItem(bar, parent, id, UTF8ToString(before), UTF8ToString(key), UTF8ToString(after),
                       UTF8ToString(shortcut));
    if (parent < 0) {
      var menu = { top: item, popup: item.nextElementSibling };
      P.menus[id] = menu;
      item.addEventListener('click', function () {
        if (P.openMenu === menu) P.closeMenu(false); else P.showMenu(menu, false);
      });
      item.addEventListener('mouseenter', function () {
        if (P.openMenu && P.openMenu !== menu) P.showMenu(menu, false);
      });
    } else {
      item.addEventListener('click', function () { P.choose(item); });
      item.addEventListener('mouseenter', function () { item.focus(); });
    }
    P.items[id] = item;
    _drelot_menu_check(id, checked);
  },

  // A menu item's elements, made on the page: a menu's name in the bar with
  // its popup after it, or an entry of a popup.
  $DrelotMenuItem__deps: ['$DrelotPage'],
  $DrelotMenuItem: function (bar, parent, id, before, key, after, shortcut) {
    var P = DrelotPage;
    var item;
    if (parent < 0) {
      var holder = P.el('div', 'top', bar.firstChild);
      item = P.el('button', '', holder);
      item.type = 'button';
      item.setAttribute('aria-haspopup', 'menu');
      item.setAttribute('aria-expanded', 'false');
      var popup = P.el('div', 'popup', holder);
      popup.setAttribute('role', 'menu');
      popup.hidden = true;
    } else {
      item = P.el('div', 'entry', P.menus[parent].popup);
      item.tabIndex = -1;
    }
    item.setAttribute('role', 'menuitem');
    item.dataset.item = id;
    var text = P.el('span', 'text', item);
    text.appendChild(document.createTextNode(before));
    if (key) {
      P.el('u', '', text).textContent = key;
      item.dataset.key = key.toUpperCase();
    }
    text.appendChild(document.createTextNode(after));
    if (shortcut) {
      P.el('span', 'shortcut', item).textContent = shortcut;
      item.dataset.shortcut = shortcut;
      item.setAttribute('aria-keyshortcuts', shortcut);
    }
    return item;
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

  drelot_open_address: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener');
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
