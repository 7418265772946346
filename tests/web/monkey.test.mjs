// Random real input for a while, seeded: presses and releases of both
// buttons in and around the window, drags that leave it, double clicks,
// taps and held touches, keys (shifted punctuation and Polish letters among
// them), both menus by mouse and by access key, the about box (Enter,
// Escape, its link, its OK and close buttons) and now and then "Koniec",
// after which the page starts the game again. The page must write no error
// or warning, and F2 must deal a fresh game at the end. Its length is
// DRELOT_MONKEY_SECONDS (60 by default); a failure prints the seed, which
// DRELOT_MONKEY_SEED takes to replay the same input, and the last actions.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { FaceSmile, Game, LEFT, RIGHT, allCovered, needs, sleep, startBrowser, until } from './support/game.mjs';

const seconds = Number(process.env.DRELOT_MONKEY_SECONDS || 60);
const seed = process.env.DRELOT_MONKEY_SEED !== undefined ? Number(process.env.DRELOT_MONKEY_SEED) >>> 0
  : randomInt(2 ** 32);

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

// A small seeded generator (mulberry32): the same seed, the same input.
function generator(s) {
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const plainKeys = ['F2', 'Escape', 'Enter', 'Space', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
  'Backspace', 'Delete', 'Home', 'End', 'F1', 'F10', 'KeyA', 'KeyG', 'KeyO', 'KeyN', 'KeyP', 'KeyR', 'KeyE',
  'KeyI', 'KeyQ', 'KeyZ', 'Digit1', 'Digit9'];
// With Shift: ! @ # $ % ^ & * ( ) _ + { } | : " < > ? ~
const shiftedKeys = ['Digit1', 'Digit2', 'Digit3', 'Digit4', 'Digit5', 'Digit6', 'Digit7', 'Digit8', 'Digit9',
  'Digit0', 'Minus', 'Equal', 'BracketLeft', 'BracketRight', 'Backslash', 'Semicolon', 'Quote', 'Comma',
  'Period', 'Slash', 'Backquote'];
// The Polish letters, on the keys a Polish keyboard gives them.
const polishLetters = [['ą', 'KeyA'], ['ć', 'KeyC'], ['ę', 'KeyE'], ['ł', 'KeyL'], ['ń', 'KeyN'], ['ó', 'KeyO'],
  ['ś', 'KeyS'], ['ź', 'KeyX'], ['ż', 'KeyZ']];
const menuLetters = ['KeyN', 'KeyP', 'KeyR', 'KeyE', 'KeyI', 'KeyO', 'KeyG', 'KeyX'];
const minesOf = { 160: '010', 256: '040', 480: '099' };

class Monkey {
  constructor(game, cdp) {
    this.game = game;
    this.page = game.page;
    this.cdp = cdp;
    this.random = generator(seed);
    this.last = [];
    this.held = new Set();
    this.actions = 0;
    this.games = 1;
    this.tabs = 0;
  }

  pick(from, to) { return from + Math.floor(this.random() * (to - from + 1)); }
  chance(p) { return this.random() < p; }
  any(list) { return list[this.pick(0, list.length - 1)]; }

  did(action) {
    ++this.actions;
    this.last.push(action);
    if (this.last.length > 20) this.last.shift();
  }

  report(what) {
    return `${what}\nseed ${seed} (DRELOT_MONKEY_SEED=${seed} replays it), after ${this.actions} actions in ` +
      `${this.games} games; the last ${this.last.length}:\n${this.last.map((a) => `  ${a}`).join('\n')}`;
  }

  // Fails on anything the page wrote that it should not have.
  async checkQuiet() {
    const written = await this.game.tab.messages();
    if (written.length) throw new Error(`the page wrote:\n  ${written.join('\n  ')}`);
  }

  async box(selector) {
    const e = await this.page.$(selector);
    return e && e.boundingBox();
  }

  async state() {
    return this.page.evaluate(() => (document.querySelector('main.ended') ? 'ended'
      : !document.querySelector('#drelot-canvas-0') ? 'loading'
        : document.querySelector('dialog[open]') ? 'box' : 'game')).catch(() => 'loading');
  }

  // A point in the window, on its board or menu bar mostly, or around it up
  // to 40 pixels out, on the page. A choice of "Koniec" lands a moment after
  // its key, so the window may be gone since the last look: then anywhere.
  async somewhere() {
    const frame = (await this.box('#drelot-window-0')) || { x: 40, y: 40, width: 720, height: 520 };
    const canvas = await this.box('#drelot-canvas-0');
    const r = this.pick(0, 9);
    let x, y;
    if (r < 6 && canvas) {
      x = canvas.x + this.random() * canvas.width;
      y = canvas.y + this.random() * canvas.height;
    } else {
      x = frame.x - 40 + this.random() * (frame.width + 80);
      y = frame.y - 40 + this.random() * (frame.height + 80);
    }
    return { x: Math.max(0, Math.min(799, Math.round(x))), y: Math.max(0, Math.min(599, Math.round(y))) };
  }

  async pressOrRelease(pressing) {
    const button = this.chance(0.6) ? LEFT : RIGHT;
    const p = await this.somewhere();
    await this.page.mouse.move(p.x, p.y);
    if (pressing && !this.held.has(button)) {
      await this.page.mouse.down({ button });
      this.held.add(button);
      this.did(`${button} press at (${p.x}, ${p.y})`);
    } else if (this.held.has(button)) {
      await this.page.mouse.up({ button });
      this.held.delete(button);
      this.did(`${button} release at (${p.x}, ${p.y})`);
    } else {
      await this.page.mouse.down({ button });
      await this.page.mouse.up({ button });
      this.did(`${button} click at (${p.x}, ${p.y})`);
    }
  }

  async releaseAll() {
    for (const button of [...this.held]) {
      await this.page.mouse.up({ button });
      this.did(`${button} release where the pointer is`);
    }
    this.held.clear();
  }

  async drag() {
    await this.releaseAll();
    const button = this.chance(0.7) ? LEFT : RIGHT;
    const canvas = await this.box('#drelot-canvas-0');
    const frame = await this.box('#drelot-window-0');
    if (!canvas || !frame) return this.did('no board to drag on: the window is gone');
    const from = { x: Math.round(canvas.x + this.random() * canvas.width),
                   y: Math.round(canvas.y + this.random() * canvas.height) };
    const to = this.any([
      { x: frame.x - this.pick(5, 80), y: from.y },
      { x: frame.x + frame.width + this.pick(5, 80), y: from.y },
      { x: from.x, y: frame.y + frame.height + this.pick(5, 80) },
      { x: from.x + this.pick(-30, 30), y: from.y + this.pick(-30, 30) },
    ]);
    const back = this.chance(0.3);
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down({ button });
    await this.page.mouse.move(to.x, to.y, { steps: 6 });
    if (back) await this.page.mouse.move(from.x, from.y, { steps: 3 });
    await this.page.mouse.up({ button });
    this.did(`${button} drag from (${from.x}, ${from.y}) to (${to.x}, ${to.y})${back ? ' and back' : ''}`);
  }

  async doubleClick() {
    await this.releaseAll();
    const button = this.chance(0.7) ? LEFT : RIGHT;
    const p = await this.somewhere();
    await this.page.mouse.click(p.x, p.y, { button, count: 2 });
    this.did(`${button} double click at (${p.x}, ${p.y})`);
  }

  touch(type, points) {
    return this.game.touch(type, points);
  }

  // A tap, a touch held still or moved, or two fingers.
  async touches() {
    const p = await this.somewhere();
    const one = { x: p.x, y: p.y, id: 1 };
    const r = this.pick(0, 3);
    if (r === 0) {
      await this.touch('touchStart', [one]);
      await this.touch('touchEnd', []);
      this.did(`tap at (${p.x}, ${p.y})`);
    } else if (r === 1) {
      const hold = this.pick(200, 900);
      await this.touch('touchStart', [one]);
      await sleep(hold);
      await this.touch('touchEnd', []);
      this.did(`touch held ${hold} ms at (${p.x}, ${p.y})`);
    } else if (r === 2) {
      const hold = this.pick(0, 700);
      const to = { x: p.x + this.pick(-40, 40), y: p.y + this.pick(-40, 40), id: 1 };
      await this.touch('touchStart', [one]);
      await this.touch('touchMove', [to]);
      await sleep(hold);
      await this.touch('touchEnd', []);
      this.did(`touch at (${p.x}, ${p.y}) moved to (${to.x}, ${to.y}), held ${hold} ms`);
    } else {
      const q = await this.somewhere();
      const two = { x: q.x, y: q.y, id: 2 };
      await this.touch('touchStart', [one]);
      await this.touch('touchStart', [one, two]);
      await sleep(this.pick(0, 600));
      if (this.chance(0.5)) await this.touch('touchMove', [this.chance(0.5) ? one : two]);
      await this.touch('touchEnd', []);
      this.did(`two fingers at (${p.x}, ${p.y}) and (${q.x}, ${q.y})`);
    }
  }

  async key() {
    const kb = this.page.keyboard;
    const r = this.pick(0, 9);
    if (r < 3) {
      const k = this.any(plainKeys);
      await kb.press(k);
      this.did(`key ${k}`);
    } else if (r < 6) {
      const k = this.any(shiftedKeys);
      await kb.down('Shift');
      await kb.press(k);
      await kb.up('Shift');
      this.did(`key Shift+${k}`);
    } else if (r < 8) {
      const [letter, code] = this.any(polishLetters);
      const key = this.chance(0.5) ? letter : letter.toUpperCase();
      const keyCode = code.charCodeAt(3);
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code, text: key, unmodifiedText: key,
        windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code,
        windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
      this.did(`key ${key}`);
    } else {
      const k = this.chance(0.5) ? this.any(menuLetters) : this.any(plainKeys);
      await kb.down('Alt');
      await kb.press(k);
      await kb.up('Alt');
      this.did(`key Alt+${k}`);
    }
  }

  // Alt and a menu's key, and mostly an item's letter after it.
  async menuByKeys() {
    const gameMenu = this.chance(0.6);
    const kb = this.page.keyboard;
    await kb.down('Alt');
    await kb.press(gameMenu ? 'KeyG' : 'KeyO');
    await kb.up('Alt');
    let what = gameMenu ? 'Alt+G' : 'Alt+O';
    if (this.chance(0.8)) {
      const item = gameMenu ? this.any(['KeyN', 'KeyP', 'KeyR', 'KeyE']) : 'KeyI';
      await kb.press(item);
      what += `, then ${item}`;
    }
    this.did(`menu by keys: ${what}`);
  }

  // A click on a menu's name, and mostly one on an item of the menu that
  // opens, other than "Koniec".
  async menuByMouse() {
    await this.releaseAll();
    const tops = await this.page.$$('[role=menubar] .top > [role=menuitem]');
    const top = this.pick(0, tops.length - 1);
    // As in somewhere(): a "Koniec" chosen by keys may have taken the
    // window, and its menu bar, since the last look.
    const b = tops.length && await tops[top].boundingBox();
    if (!b) return this.did('no menu bar to click: the window is gone');
    await this.page.mouse.click(Math.round(b.x + this.random() * b.width), Math.round(b.y + this.random() * b.height));
    let what = `click on menu ${top}`;
    if (this.chance(0.8)) {
      const entries = [];
      for (const e of await this.page.$$('[role=menu]:not([hidden]) > *'))
        if ((await e.evaluate((x) => x.textContent)) !== 'Koniec') entries.push(e);
      if (entries.length) {
        const i = this.pick(0, entries.length - 1);
        const eb = await entries[i].boundingBox();
        if (eb) {
          await this.page.mouse.click(Math.round(eb.x + this.random() * eb.width),
            Math.round(eb.y + this.random() * eb.height));
          what += `, item ${i} (${await entries[i].evaluate((x) => x.textContent)})`;
        }
      }
    }
    this.did(what);
  }

  // Whatever the about box takes: Enter, Escape, its link, its OK button,
  // its close button, or a click anywhere on it.
  async aboutBox() {
    await this.releaseAll();
    const canvas = await this.box('#drelot-canvas-1');
    const r = this.pick(0, 5);
    if (r === 0) {
      await this.page.keyboard.press('Enter');
      this.did('about box: Enter');
    } else if (r === 1) {
      await this.page.keyboard.press('Escape');
      this.did('about box: Escape');
    } else if (r === 2 && canvas) {
      // The link stands at (19, 66) of the box's client area.
      await this.page.mouse.click(canvas.x + this.pick(20, 120), canvas.y + 71);
      this.did('about box: the link');
    } else if (r === 3) {
      const ok = await this.box('dialog[open] button.default');
      if (ok) await this.page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
      this.did('about box: OK');
    } else if (r === 4) {
      const close = await this.box('dialog[open] .caption .close');
      if (close) await this.page.mouse.click(close.x + close.width / 2, close.y + close.height / 2);
      this.did('about box: the close button');
    } else if (canvas) {
      const x = this.pick(0, Math.round(canvas.width) - 1);
      const y = this.pick(0, Math.round(canvas.height) - 1);
      await this.page.mouse.click(canvas.x + x, canvas.y + y, { button: this.chance(0.5) ? LEFT : RIGHT });
      this.did(`about box: a click at box + (${x}, ${y})`);
    }
  }

  async quitThroughMenu() {
    await this.releaseAll();
    await this.page.keyboard.press('Escape');
    await this.page.keyboard.press('Escape');
    await this.page.keyboard.down('Alt');
    await this.page.keyboard.press('KeyG');
    await this.page.keyboard.up('Alt');
    await this.page.keyboard.press('KeyK');
    this.did('"Koniec" by Alt+G, K');
  }

  // From the page "Koniec" leaves, its link starts the game again.
  async startAgain() {
    await this.releaseAll();
    await Promise.all([this.page.waitForNavigation(), this.page.click('main.ended a')]);
    await this.page.waitForSelector('#drelot-canvas-0');
    await this.game.lookUntil((l) => l.board.length > 0 && l.counter !== '???');
    ++this.games;
    this.did(`(the game started again: game ${this.games})`);
  }

  async act() {
    const state = await this.state();
    if (state === 'ended') return this.startAgain();
    if (state === 'loading') {
      await this.page.waitForSelector('#drelot-canvas-0');
      return;
    }
    if (state === 'box' && this.chance(0.3)) return this.aboutBox();
    const r = this.pick(0, 999);
    if (r < 180) return this.pressOrRelease(true);
    if (r < 330) return this.pressOrRelease(false);
    if (r < 400) {
      const p = await this.somewhere();
      await this.page.mouse.move(p.x, p.y);
      return this.did(`move to (${p.x}, ${p.y})`);
    }
    if (r < 460) return this.drag();
    if (r < 520) return this.doubleClick();
    if (r < 600) return this.touches();
    if (r < 860) return this.key();
    if (r < 920) return this.menuByKeys();
    if (r < 993) return this.menuByMouse();
    return this.quitThroughMenu();
  }

  // Menus and the about box closed, F2 deals a fresh game.
  async dealsFresh() {
    await this.releaseAll();
    if ((await this.state()) === 'ended') await this.startAgain();
    const ok = await this.box('dialog[open] button.default');
    if (ok) {
      await this.page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
      this.did('about box: OK');
      // OK closes the box after the click's event, later on a busy machine;
      // F2 with the box still open would be the box's.
      await until(() => this.state(), (state) => state !== 'box');
    }
    await this.page.keyboard.press('Escape');
    await this.page.keyboard.press('Escape');
    await this.page.keyboard.press('F2');
    this.did('keys Escape, Escape, F2 (the check)');
    const fresh = (l) => l.counter === minesOf[l.width] && l.clock === '0000' && l.face === FaceSmile &&
      allCovered(l);
    const shown = await this.game.lookUntil(fresh);
    if (!fresh(shown))
      throw new Error(`F2 dealt no fresh game: counter ${shown.counter}, clock ${shown.clock}, face ${shown.face}, ` +
        `board\n  ${shown.board.join('\n  ')}`);
  }

  async run() {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      await this.act();
      await this.checkQuiet();
      await sleep(this.pick(0, 40));
    }
    await this.dealsFresh();
    await sleep(300);
    await this.checkQuiet();
  }
}

test(`random real input for ${seconds} s: no error or warning, and F2 deals a fresh game after`,
  { timeout: (seconds + 120) * 1000, ...needs('touch', 'touchPoints') }, async (t) => {
    t.diagnostic(`monkey: seed ${seed}, ${seconds} s`);
    const game = await Game.open(env, { hasTouch: true });
    const cdp = await game.page.createCDPSession();
    // The link opens the maker's page in a tab of its own; it goes at once.
    const tabs = (target) => {
      if (target.type() === 'page' && target.browserContext() === game.context)
        target.page().then((p) => { if (p && p !== game.page) { ++monkey.tabs; return p.close(); } }).catch(() => {});
    };
    const monkey = new Monkey(game, cdp);
    env.browser.on('targetcreated', tabs);
    try {
      await monkey.run();
    } catch (e) {
      assert.fail(monkey.report(e.stack || String(e)));
    } finally {
      env.browser.off('targetcreated', tabs);
    }
    t.diagnostic(`${monkey.actions} actions, ${monkey.games} games, ${monkey.tabs} tabs opened by the link`);
    await cdp.detach();
    await game.close();
  });
