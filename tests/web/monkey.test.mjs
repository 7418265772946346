// Random real input for a while, seeded, in every engine: presses and
// releases of both buttons in and around the window, drags that leave it,
// double clicks, keys (shifted punctuation and Polish letters among them),
// both menus by mouse and by access key, the about box (Enter, Escape, its
// link, its OK and close buttons) and now and then "Koniec", after which the
// page starts the game again; taps, held touches and two fingers where the
// engine makes touches. The page must write no error or warning, and F2
// must deal a fresh game every 10 s and at the end. Its length is
// DRELOT_MONKEY_SECONDS (60 by default); a failure prints the seed, which
// DRELOT_MONKEY_SEED takes to replay the same input, and the last actions.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { FaceSmile, Game, LEFT, RIGHT, allCovered, engine, engineId, sleep, startBrowser, until } from './support/game.mjs';
import * as selectors from './support/selectors.mjs';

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

// The space bar as its character: WebDriver BiDi knows no "Space".
const plainKeys = ['F2', 'Escape', 'Enter', ' ', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
  'Backspace', 'Delete', 'Home', 'End', 'F1', 'F10', 'KeyA', 'KeyG', 'KeyO', 'KeyN', 'KeyP', 'KeyR', 'KeyE',
  'KeyI', 'KeyQ', 'KeyZ', 'Digit1', 'Digit9'];
// With Shift: ! @ # $ % ^ & * ( ) _ + { } | : " < > ? ~ (the keys by name
// for puppeteer; WebDriver types the characters, Shift held, as the same keys).
const shiftedKeys = ['Digit1', 'Digit2', 'Digit3', 'Digit4', 'Digit5', 'Digit6', 'Digit7', 'Digit8', 'Digit9',
  'Digit0', 'Minus', 'Equal', 'BracketLeft', 'BracketRight', 'Backslash', 'Semicolon', 'Quote', 'Comma',
  'Period', 'Slash', 'Backquote'];
const shiftedCharacters = [...'!@#$%^&*()_+{}|:"<>?~'];
// The Polish letters, on the keys a Polish keyboard gives them.
const polishLetters = [['ą', 'KeyA'], ['ć', 'KeyC'], ['ę', 'KeyE'], ['ł', 'KeyL'], ['ń', 'KeyN'], ['ó', 'KeyO'],
  ['ś', 'KeyS'], ['ź', 'KeyX'], ['ż', 'KeyZ']];
const menuLetters = ['KeyN', 'KeyP', 'KeyR', 'KeyE', 'KeyI', 'KeyO', 'KeyG', 'KeyX'];
const minesOf = { 160: '010', 256: '040', 480: '099' };

class Monkey {
  constructor(game) {
    this.game = game;
    this.random = generator(seed);
    this.last = [];
    this.held = new Set();
    this.actions = 0;
    this.games = 1;
    this.tabs = 0;
    this.checks = 0;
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
    return `${what}\nseed ${seed} (DRELOT_MONKEY_SEED=${seed} replays it) in ${engine.name}, after ${this.actions} ` +
      `actions in ${this.games} games; the last ${this.last.length}:\n${this.last.map((a) => `  ${a}`).join('\n')}`;
  }

  // Fails on anything the page wrote that it should not have.
  async checkQuiet() {
    const written = await this.game.messages();
    if (written.length) throw new Error(`the page wrote:\n  ${written.join('\n  ')}`);
  }

  box(selector) {
    return this.game.box(selector).catch(() => null);
  }

  async state() {
    return this.game.evaluate((ended, canvas, box) => (document.querySelector(ended) ? 'ended'
      : !document.querySelector(canvas) ? 'loading'
        : document.querySelector(box) ? 'box' : 'game'),
    selectors.endedPage, selectors.canvas(0), selectors.aboutBox).catch(() => 'loading');
  }

  // A point on the page: WebDriver takes none outside the viewport.
  static onPage(x, y) {
    return { x: Math.max(0, Math.min(799, Math.round(x))), y: Math.max(0, Math.min(599, Math.round(y))) };
  }

  // A point in the window, on its board or menu bar mostly, or around it up
  // to 40 pixels out, on the page; a choice of "Koniec" lands a moment after
  // its key, so the window may be gone since the last look: then anywhere.
  async somewhere() {
    const frame = (await this.box(selectors.windowFrame(0))) || { x: 40, y: 40, width: 720, height: 520 };
    const canvas = await this.box(selectors.canvas(0));
    const r = this.pick(0, 9);
    if (r < 6 && canvas)
      return Monkey.onPage(canvas.x + this.random() * canvas.width, canvas.y + this.random() * canvas.height);
    return Monkey.onPage(frame.x - 40 + this.random() * (frame.width + 80),
      frame.y - 40 + this.random() * (frame.height + 80));
  }

  async click(p, button = LEFT) {
    await this.game.press(button, p);
    await this.game.release(button);
  }

  async pressOrRelease(pressing) {
    const button = this.chance(0.6) ? LEFT : RIGHT;
    const p = await this.somewhere();
    await this.game.move(p);
    if (pressing && !this.held.has(button)) {
      await this.game.press(button);
      this.held.add(button);
      this.did(`${button} press at (${p.x}, ${p.y})`);
    } else if (this.held.has(button)) {
      await this.game.release(button);
      this.held.delete(button);
      this.did(`${button} release at (${p.x}, ${p.y})`);
    } else {
      await this.game.press(button);
      await this.game.release(button);
      this.did(`${button} click at (${p.x}, ${p.y})`);
    }
  }

  async releaseAll() {
    for (const button of [...this.held]) {
      await this.game.release(button);
      this.did(`${button} release where the pointer is`);
    }
    this.held.clear();
  }

  async drag() {
    await this.releaseAll();
    const button = this.chance(0.7) ? LEFT : RIGHT;
    const canvas = await this.box(selectors.canvas(0));
    const frame = await this.box(selectors.windowFrame(0));
    if (!canvas || !frame) return this.did('no board to drag on: the window is gone');
    const from = Monkey.onPage(canvas.x + this.random() * canvas.width, canvas.y + this.random() * canvas.height);
    const to = Monkey.onPage(...this.any([
      [frame.x - this.pick(5, 80), from.y],
      [frame.x + frame.width + this.pick(5, 80), from.y],
      [from.x, frame.y + frame.height + this.pick(5, 80)],
      [from.x + this.pick(-30, 30), from.y + this.pick(-30, 30)],
    ]));
    const back = this.chance(0.3);
    await this.game.press(button, from);
    await this.game.move(to, 6);
    if (back) await this.game.move(from, 3);
    await this.game.release(button);
    this.did(`${button} drag from (${from.x}, ${from.y}) to (${to.x}, ${to.y})${back ? ' and back' : ''}`);
  }

  async doubleClick() {
    await this.releaseAll();
    const button = this.chance(0.7) ? LEFT : RIGHT;
    const p = await this.somewhere();
    await this.game.doubleClick(button, p);
    this.did(`${button} double click at (${p.x}, ${p.y})`);
  }

  // A tap, a touch held still or moved, or two fingers, lifted together or
  // one by one (in the engines that make touches).
  async touches() {
    const game = this.game;
    const p = await this.somewhere();
    const r = this.pick(0, 3);
    if (r === 0) {
      await game.land({ 1: p });
      await game.lift([1]);
      this.did(`tap at (${p.x}, ${p.y})`);
    } else if (r === 1) {
      const hold = this.pick(200, 900);
      await game.land({ 1: p });
      await sleep(hold);
      await game.lift([1]);
      this.did(`touch held ${hold} ms at (${p.x}, ${p.y})`);
    } else if (r === 2) {
      const hold = this.pick(0, 700);
      const to = Monkey.onPage(p.x + this.pick(-40, 40), p.y + this.pick(-40, 40));
      await game.land({ 1: p });
      await game.slide({ 1: to });
      await sleep(hold);
      await game.lift([1]);
      this.did(`touch at (${p.x}, ${p.y}) moved to (${to.x}, ${to.y}), held ${hold} ms`);
    } else {
      const q = await this.somewhere();
      const hold = this.pick(0, 600);
      await game.land({ 1: p });
      await game.land({ 2: q });
      await sleep(hold);
      const lifts = this.any([[[1, 2]], [[1], [2]], [[2], [1]]]);
      for (const ids of lifts) await game.lift(ids);
      this.did(`two fingers at (${p.x}, ${p.y}) and (${q.x}, ${q.y}), held ${hold} ms, lifted ${
        lifts.map((ids) => ids.join('+')).join(', then ')}`);
    }
  }

  async key() {
    const game = this.game;
    const r = this.pick(0, 9);
    if (r < 3) {
      const k = this.any(plainKeys);
      await game.key(k);
      this.did(`key ${k}`);
    } else if (r < 6) {
      const i = this.pick(0, shiftedKeys.length - 1);
      const k = engineId === 'webkit' ? shiftedCharacters[i] : shiftedKeys[i];
      await game.key(k, ['Shift']);
      this.did(`key Shift+${k}`);
    } else if (r < 8) {
      const [letter, code] = this.any(polishLetters);
      const key = this.chance(0.5) ? letter : letter.toUpperCase();
      await game.letter(key, code);
      this.did(`key ${key}`);
    } else {
      const k = this.chance(0.5) ? this.any(menuLetters) : this.any(plainKeys);
      await game.key(k, ['Alt']);
      this.did(`key Alt+${k}`);
    }
  }

  // Alt and a menu's key, and mostly an item's letter after it.
  async menuByKeys() {
    const gameMenu = this.chance(0.6);
    await this.game.key(gameMenu ? 'KeyG' : 'KeyO', ['Alt']);
    let what = gameMenu ? 'Alt+G' : 'Alt+O';
    if (this.chance(0.8)) {
      const item = gameMenu ? this.any(['KeyN', 'KeyP', 'KeyR', 'KeyE']) : 'KeyI';
      await this.game.key(item);
      what += `, then ${item}`;
    }
    this.did(`menu by keys: ${what}`);
  }

  // The boxes and texts of the elements that the selector finds.
  elements(selector) {
    return this.game.evaluate((s) => [...document.querySelectorAll(s)].map((e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, text: e.textContent };
    }), selector).catch(() => []);
  }

  // A point inside the box, anywhere.
  inside(b) {
    return Monkey.onPage(b.x + this.random() * b.width, b.y + this.random() * b.height);
  }

  // A click on a menu's name, and mostly one on an item of the menu that
  // opens, other than "Koniec".
  async menuByMouse() {
    await this.releaseAll();
    const tops = await this.elements(selectors.menuBarItems);
    // As in somewhere(): a "Koniec" chosen by keys may have taken the
    // window, and its menu bar, since the last look.
    if (!tops.length || !tops[0].width) return this.did('no menu bar to click: the window is gone');
    const top = this.pick(0, tops.length - 1);
    await this.click(this.inside(tops[top]));
    let what = `click on menu ${top}`;
    if (this.chance(0.8)) {
      const entries = (await this.elements(`${selectors.openMenu} > *`)).filter((e) => e.text !== 'Koniec');
      if (entries.length) {
        const i = this.pick(0, entries.length - 1);
        await this.click(this.inside(entries[i]));
        what += `, item ${i} (${entries[i].text})`;
      }
    }
    this.did(what);
  }

  // Whatever the about box takes: Enter, Escape, its link, its OK button,
  // its close button, or a click anywhere on it.
  async aboutBox() {
    await this.releaseAll();
    const canvas = await this.box(selectors.canvas(1));
    const r = this.pick(0, 5);
    if (r === 0) {
      await this.game.key('Enter');
      this.did('about box: Enter');
    } else if (r === 1) {
      await this.game.key('Escape');
      this.did('about box: Escape');
    } else if (r === 2 && canvas) {
      // The link stands at (19, 66) of the box's client area.
      await this.click(Monkey.onPage(canvas.x + this.pick(20, 120), canvas.y + 71));
      this.did('about box: the link');
    } else if (r === 3) {
      const ok = await this.box(selectors.aboutBoxOk);
      if (ok) await this.click(Monkey.onPage(ok.x + ok.width / 2, ok.y + ok.height / 2));
      this.did('about box: OK');
    } else if (r === 4) {
      const close = await this.box(selectors.aboutBoxClose);
      if (close) await this.click(Monkey.onPage(close.x + close.width / 2, close.y + close.height / 2));
      this.did('about box: the close button');
    } else if (canvas) {
      const x = this.pick(0, Math.round(canvas.width) - 1);
      const y = this.pick(0, Math.round(canvas.height) - 1);
      await this.click(Monkey.onPage(canvas.x + x, canvas.y + y), this.chance(0.5) ? LEFT : RIGHT);
      this.did(`about box: a click at box + (${x}, ${y})`);
    }
  }

  async quitThroughMenu() {
    await this.releaseAll();
    await this.game.key('Escape');
    await this.game.key('Escape');
    await this.game.key('KeyG', ['Alt']);
    await this.game.key('KeyK');
    this.did('"Koniec" by Alt+G, K');
  }

  // From the page "Koniec" leaves, its link starts the game again.
  async startAgain() {
    await this.releaseAll();
    await this.game.clickOn(selectors.startAgainLink);
    await this.game.waitFor(selectors.canvas(0), 15000);
    await this.game.lookUntil((l) => l.board.length > 0 && l.counter !== '???');
    ++this.games;
    this.did(`(the game started again: game ${this.games})`);
  }

  async act() {
    const state = await this.state();
    if (state === 'ended') return this.startAgain();
    if (state === 'loading') return this.game.waitFor(selectors.canvas(0), 15000);
    if (state === 'box' && this.chance(0.3)) return this.aboutBox();
    // Without touches, their share goes to the mouse's presses.
    const r = this.pick(0, 999);
    if (r < 180) return this.pressOrRelease(true);
    if (r < 330) return this.pressOrRelease(false);
    if (r < 400) {
      const p = await this.somewhere();
      await this.game.move(p);
      return this.did(`move to (${p.x}, ${p.y})`);
    }
    if (r < 460) return this.drag();
    if (r < 520) return this.doubleClick();
    if (r < 600) return engine.fingers ? this.touches() : this.pressOrRelease(this.chance(0.5));
    if (r < 860) return this.key();
    if (r < 920) return this.menuByKeys();
    if (r < 993) return this.menuByMouse();
    return this.quitThroughMenu();
  }

  // Menus and the about box closed, F2 deals a fresh game.
  async dealsFresh() {
    await this.releaseAll();
    if ((await this.state()) === 'ended') await this.startAgain();
    const ok = await this.box(selectors.aboutBoxOk);
    if (ok) {
      await this.click(Monkey.onPage(ok.x + ok.width / 2, ok.y + ok.height / 2));
      this.did('about box: OK');
      // OK closes the box after the click's event, later on a busy machine;
      // F2 with the box still open would be the box's.
      await until(() => this.state(), (state) => state !== 'box');
    }
    await this.game.key('Escape');
    await this.game.key('Escape');
    await this.game.key('F2');
    this.did('keys Escape, Escape, F2 (the check)');
    const fresh = (l) => l.counter === minesOf[l.width] && l.clock === '0000' && l.face === FaceSmile &&
      allCovered(l);
    const shown = await this.game.lookUntil(fresh);
    if (!fresh(shown))
      throw new Error(`F2 dealt no fresh game: counter ${shown.counter}, clock ${shown.clock}, face ${shown.face}, ` +
        `board\n  ${shown.board.join('\n  ')}`);
    ++this.checks;
  }

  async run() {
    const end = Date.now() + seconds * 1000;
    let nextCheck = Date.now() + 10000;
    while (Date.now() < end) {
      await this.act();
      await this.checkQuiet();
      // The link's tabs go at once (in Chromium and Firefox as they open).
      if (!this.tabsCloseAsTheyOpen) this.tabs += await this.game.closeOthers();
      if (Date.now() >= nextCheck) {
        await this.dealsFresh();
        nextCheck = Date.now() + 10000;
      }
      await sleep(this.pick(0, 40));
    }
    await this.dealsFresh();
    await sleep(300);
    await this.checkQuiet();
  }
}

test(`random real input for ${seconds} s: no error or warning, and F2 deals a fresh game every 10 s and after`,
  { timeout: (seconds + 120) * 1000 }, async (t) => {
    t.diagnostic(`monkey: seed ${seed}, ${seconds} s in ${engine.name}${engine.fingers ? '' : ', no touches'}`);
    const game = await Game.open(env, { hasTouch: engine.touch });
    const monkey = new Monkey(game);
    // A tab that the page opens takes the input from the game's.
    const stopClosingTabs = game.closeTabsAsTheyOpen(() => ++monkey.tabs);
    monkey.tabsCloseAsTheyOpen = !!stopClosingTabs;
    try {
      await monkey.run();
    } catch (e) {
      assert.fail(monkey.report(e.stack || String(e)));
    } finally {
      stopClosingTabs?.();
    }
    t.diagnostic(`${monkey.actions} actions, ${monkey.games} games, ${monkey.checks} checks of F2, ` +
      `${monkey.tabs} tabs opened by the link`);
    await game.close();
  });
