// Plays replayed on the test page of replays (replay-site, built with the
// tests from replay/main.cpp) and compared, frame by frame, with the core's
// frames of them (play_oracle). Every step is real input through the
// engine's protocol, as the suites give it; only the seed, the clock's
// ticks and the addresses the program asked to open go through the page's
// drelot_replay. After each step the replayer reads the screen until it
// shows the core's frame: each shown window's picture at k device pixels a
// game pixel, shrunk by k, and what the page itself shows, the checked
// level, the windows, the keyboard's place in the menu bar.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { promisify } from 'node:util';
import { PNG } from 'pngjs';
import { build, engineId, sleep } from './engines.mjs';
import { Game, LEFT, MIDDLE, RIGHT } from './game.mjs';
import { shrinkScreen } from './reader.mjs';
import { selectors as structure } from './page-structure.mjs';
import * as selectors from './selectors.mjs';

const run = promisify(execFile);
const plays = join(build, 'tests/plays');
// What a failed replay leaves to look at.
export const failures = join(build, 'tests/web/replay-failures');

// The core's programs, built for Node with the page.
async function node(program, args) {
  const { stdout } = await run(process.execPath, ['--no-experimental-fetch', join(plays, program), ...args],
    { maxBuffer: 1 << 24 });
  return stdout;
}

// The text of a random play (play_random SEED STEPS).
export function randomPlay(seed, steps) {
  return node('play_random.js', [String(seed), String(steps)]);
}

// A binary PPM (P6) as RGBA rows.
function readPpm(bytes) {
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 64).toString('latin1'));
  assert.ok(header, 'not a binary PPM');
  const [width, height] = [+header[1], +header[2]];
  const rgb = bytes.subarray(header[0].length);
  const out = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    rgb.copy(out, i * 4, i * 3, i * 3 + 3);
    out[i * 4 + 3] = 255;
  }
  return { width, height, bytes: out };
}

const list = (field) => (field === '-' ? [] : field.split(' '));

// The core's frames of a play's text: [{ line, step, level, menu, windows,
// pictures: { main, about }, opened }], frame 0 the start; and the seed.
export async function oracleFrames(text) {
  const folder = await mkdtemp(join(tmpdir(), 'drelot-oracle-'));
  try {
    const play = join(folder, 'play.play');
    await writeFile(play, text);
    await node('play_oracle.js', [play, join(folder, 'frames')]).catch((e) => {
      throw new Error(`the core's play failed:\n${e.stderr || e.message}`);
    });
    const index = (await readFile(join(folder, 'frames/frames.txt'), 'utf8')).split('\n')
      .filter((l) => l && !l.startsWith('#'));
    const pictures = new Map();
    const frames = [];
    for (const row of index) {
      const [, line, step, level, menu, windows, files, opened] = row.split('\t');
      const shown = list(windows);
      const frame = { line: +line, step, level, menu, windows: shown, pictures: {}, opened: list(opened) };
      for (const [i, file] of list(files).entries()) {
        if (!pictures.has(file)) pictures.set(file, readPpm(await readFile(join(folder, 'frames', file))));
        frame.pictures[shown[i]] = pictures.get(file);
      }
      frames.push(frame);
    }
    return { seed: +/^\s*seed\s+(\d+)\s*$/m.exec(text)[1], frames };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A word to the test page's replay control (seed N, tick N, opened), and its answer.
export function replayCommand(game, line) {
  return game.evaluate((l) => {
    const at = _drelot_replay_line();
    stringToUTF8(l, at, 256);
    return UTF8ToString(_drelot_replay(at));
  }, line);
}

const windowIds = { main: 0, about: 1 };
const buttons = { left: LEFT, right: RIGHT, middle: MIDDLE };
// A play's names of the board's keys, as the browser names them. The
// context-menu key is typed as Shift+F10, which stands for it on keyboards
// without one: WebDriver's keys have no name for it.
const keyNames = { Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Space: ' ' };

// What the page shows besides the pictures, read from its markup.
function pageState(game) {
  return game.evaluate((s) => {
    const text = (e) => (e.querySelector('.text') ?? e).textContent;
    const main = document.getElementById(s.mainFrame);
    const windows = [];
    if (main && main.getClientRects().length) windows.push('main');
    if (document.querySelector(s.openDialog)) windows.push('about');
    const level = [...document.querySelectorAll(`${s.menuItems}[aria-checked=true]`)].map(text).join(' ');
    const open = document.querySelector(s.openMenu);
    const active = document.activeElement;
    const tops = [...document.querySelectorAll(s.menuNames)];
    let menu = '-';
    if (open) {
      const top = tops.find((t) => t.nextElementSibling === open);
      menu = text(top) + (open.contains(active) && active.dataset.item ? '/' + text(active) : '');
    } else if (tops.includes(active)) {
      menu = text(active);
    }
    return { windows, level, menu };
  }, { mainFrame: selectors.windowFrame(0).slice(1), openDialog: selectors.aboutBox,
       menuItems: structure.menuItems, openMenu: selectors.openMenu, menuNames: selectors.menuBarItems });
}

// A window's canvas: its box in CSS pixels, its own pixels (which the core
// painted), and the boxes of what stands over it (its buttons, an open
// menu, the about box over the main window), in game pixels.
async function windowLayout(game, id) {
  const layout = await game.evaluate((canvas, frame, openDialog, openMenu) => {
    const c = document.querySelector(canvas);
    const r = c.getBoundingClientRect();
    const box = { x: r.x, y: r.y, width: r.width, height: r.height };
    const over = [...document.querySelectorAll(`${frame} .client button`)];
    const dialog = document.querySelector(openDialog);
    if (dialog && !dialog.contains(c)) over.push(dialog);
    const menu = document.querySelector(openMenu);
    if (menu) over.push(menu);
    return { box, size: [c.width, c.height],
             over: over.map((e) => e.getBoundingClientRect()).map((b) => [b.left, b.top, b.right, b.bottom]) };
  }, selectors.canvas(id), selectors.windowFrame(id), selectors.aboutBox, selectors.openMenu);
  const scale = layout.box.width / layout.size[0];
  // An outline of a game pixel round each, as the window test allows a button.
  layout.over = layout.over.map(([l, t, r, b]) => [(l - layout.box.x) / scale - 1, (t - layout.box.y) / scale - 1,
    (r - layout.box.x) / scale + 1, (b - layout.box.y) / scale + 1]);
  return layout;
}

// The window's picture as the screen shows it, shrunk by k with the
// desktop suite's shrink: where something stands over it, the canvas's own
// pixels (own, as read just before the screen) stand in for the screen's.
async function shownPicture(game, id, own, screen, ratio) {
  const { box, over } = await windowLayout(game, id);
  const k = Math.round(box.width * ratio / own.width);
  const [x0, y0] = [Math.round(box.x * ratio), Math.round(box.y * ratio)];
  const { uneven, firstX, firstY, picture } = shrinkScreen(own, screen, x0, y0, k, over);
  return { k, uneven, firstX, firstY, picture };
}

// The first pixel where two pictures differ, or null; a size that differs
// is a difference at (0, 0).
function firstDifference(expected, shown) {
  if (expected.width !== shown.width || expected.height !== shown.height) return { x: 0, y: 0, size: true };
  const [e, s] = [expected.bytes, shown.bytes];
  for (let y = 0; y < expected.height; ++y)
    for (let x = 0; x < expected.width; ++x) {
      const o = (y * expected.width + x) * 4;
      if (e[o] !== s[o] || e[o + 1] !== s[o + 1] || e[o + 2] !== s[o + 2]) return { x, y };
    }
  return null;
}

const rgbAt = (p, x, y) => {
  const o = (y * p.width + x) * 4;
  return `#${[0, 1, 2].map((c) => (p.bytes[o + c] ?? 0).toString(16).padStart(2, '0')).join('')}`;
};

function toPng({ width, height, bytes }) {
  const png = new PNG({ width, height });
  bytes.copy(png.data);
  return PNG.sync.write(png);
}

// A play replayed in a page of the test site.
export class Replay {
  // `name` names the play in what a failure says and writes.
  constructor(env, site, name, { seed, frames }, { ratio = 1, deadline = 5000 } = {}) {
    Object.assign(this, { env, site, name, seed, frames, ratio, deadline });
    this.held = new Set();  // the buttons down
  }

  // A hand presses a button again, or clicks with it, only once it has let
  // it go: a play may press twice with no release between (in a window that
  // takes no input), which the button's release here comes before.
  async letGo(button) {
    if (this.held.delete(button)) await this.game.release(button);
  }

  async press(button, p) {
    if (p) await this.game.move(p);
    await this.letGo(button);
    await this.game.press(button);
    this.held.add(button);
  }

  async release(button, p) {
    await this.game.release(button, p);
    this.held.delete(button);
  }

  async click(p) {
    await this.letGo(LEFT);
    await this.game.press(LEFT, p);
    await this.game.release(LEFT);
  }

  command(line) {
    return replayCommand(this.game, line);
  }

  // Where a failure of this replay writes its pictures.
  get failures() {
    return join(failures, `${basename(this.name, '.play')}-${engineId}-${this.ratio}`);
  }

  async run() {
    // Pictures of an earlier failure would tell of a run that is not this one.
    await rm(this.failures, { recursive: true, force: true });
    this.game = await Game.open(this.env, { url: this.site.url, deviceScaleFactor: this.ratio });
    try {
      assert.equal(await this.command(`seed ${this.seed}`), 'ok');
      this.opened = [];
      await this.until(this.frames[0]);
      for (const frame of this.frames.slice(1)) {
        try {
          await this.step(frame.step);
          await this.until(frame);
        } catch (e) {
          // Named as a difference is, so that the failing play can be cut
          // there: a page that stops answering too.
          if (!e.message.startsWith(`${this.name}, `))
            e.message = `${this.name} line ${frame.line}: ${frame.step}: ${e.message}`;
          throw e;
        }
      }
      await this.game.assertQuiet();
    } finally {
      await this.game.close();
    }
  }

  // Where a game pixel of a shown window is on the page, in whole CSS
  // pixels (the protocols take no fractions): the one nearest the middle of
  // the pixel's k x k block, inside it.
  async point(window, x, y) {
    const id = windowIds[window];
    const { box, size } = await windowLayout(this.game, id);
    const scale = box.width / size[0];
    const at = (from, g) => {
      const [low, high] = [from + g * scale, from + (g + 1) * scale];
      let best = Math.ceil(low);
      for (let c = best; c < high; ++c)
        if (Math.min(c - low, high - c) > Math.min(best - low, high - best)) best = c;
      return best;
    };
    return { x: at(box.x, x), y: at(box.y, y) };
  }

  shown(window) {
    return this.game.evaluate((s) => {
      const c = document.querySelector(s);
      return !!c && c.getClientRects().length > 0 && !c.closest('dialog:not([open])');
    }, selectors.canvas(windowIds[window]));
  }

  // One step of the play as its text has it, as the player gives it.
  async step(text) {
    const game = this.game;
    const [word, ...args] = text.split(' ');
    switch (word) {
    case 'press':
    case 'release':
    case 'move': {
      const [window, ...rest] = args;
      // A window that is not shown takes nothing: there is nowhere to point.
      if (!await this.shown(window)) return;
      const [x, y] = rest.slice(-2).map(Number);
      const p = await this.point(window, x, y);
      if (word === 'move') await game.move(p);
      else if (word === 'press') await this.press(buttons[rest[0]], p);
      else await this.release(buttons[rest[0]], p);
      return;
    }
    case 'key': {
      const [, modifier, key] = /^(Alt\+|Ctrl\+)?(.+)$/.exec(args[0]);
      const name = key.length > 1 ? keyNames[key] ?? key : /\d/.test(key) ? `Digit${key}` : `Key${key}`;
      if (key === 'Menu') await game.key('F10', ['Shift']);
      else await game.key(name, { 'Alt+': ['Alt'], 'Ctrl+': ['Control'] }[modifier] ?? []);
      return;
    }
    case 'menu':
      await this.menu(args.join(' ').split('/'));
      return;
    case 'tick':
      assert.equal(await this.command(`tick ${args[0] ?? 1}`), 'ok');
      return;
    case 'about': {
      if (!await this.shown('about')) return;
      await this.letGo(LEFT);
      if (args[0] === 'ok') await game.clickOn(selectors.aboutBoxOk);
      else if (args[0] === 'close') await game.clickOn(selectors.aboutBoxClose);
      else {
        const [x, y] = (await this.command('place link')).split(' ').map(Number);
        await this.click(await this.point('about', x, y));
      }
      return;
    }
    default:
      throw new Error(`no way to replay "${text}"`);
    }
  }

  // The menu's name in the bar, unless its menu is open already, then the
  // entry. Under the about box the bar takes no click: the name is
  // clicked, for nothing, and there is no entry to click.
  async menu([name, entry]) {
    const game = this.game;
    const find = (caption, within) => game.evaluate((caption, within) => {
      const e = [...document.querySelectorAll(within)].find((e) => e.querySelector('.text').textContent === caption);
      if (!e || !e.getClientRects().length) return null;
      const r = e.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2, open: e.getAttribute('aria-expanded') === 'true' };
    }, caption, within);
    const top = await find(name, selectors.menuBarItems);
    if (!top) return;
    const click = (p) => this.click({ x: Math.round(p.x), y: Math.round(p.y) });
    if (!top.open) await click(top);
    if (await game.exists(selectors.aboutBox)) return;
    const item = await find(entry, `${selectors.openMenu} [data-item]`);
    assert.ok(item, `no entry "${entry}" in the open menu "${name}"`);
    await click(item);
  }

  // What the page shows now, against the frame: the first thing that
  // differs, or null. The canvases are read first, the screen only once
  // they show the frame, or at the last look, which tells where it differs.
  async differs(frame, last = false) {
    // Let the page's own deferred calls (a chosen menu entry) run first.
    await this.game.evaluate(() => new Promise((done) => setTimeout(done, 0)));
    this.opened.push(...list((await this.command('opened')) || '-'));
    const state = await pageState(this.game);
    const [shown, windows] = [state.windows, frame.windows].map((w) => w.join(' ') || 'none');
    if (shown !== windows) return { what: `the page shows the windows ${shown}, not ${windows}` };
    // The check mark stands in the main window's menu bar.
    if (state.windows.includes('main') && state.level !== frame.level)
      return { what: `the level checked is "${state.level}", not "${frame.level}"` };
    if (state.windows.includes('main') && state.menu !== frame.menu)
      return { what: `the keyboard is at "${state.menu}" in the menu bar, not "${frame.menu}"` };
    let canvas = null;
    const owns = {};
    for (const window of frame.windows) {
      const own = owns[window] = await this.game.pixels(windowIds[window]);
      canvas ??= firstDifference(frame.pictures[window], own) && { what: `the ${window} window's canvas is not the frame's` };
    }
    if (canvas && !last) return canvas;
    const screen = frame.windows.length ? await this.game.screen() : null;
    for (const window of frame.windows) {
      const expected = frame.pictures[window];
      const shown = await shownPicture(this.game, windowIds[window], owns[window], screen, this.ratio);
      if (shown.uneven)
        return { what: `the ${window} window on the screen has ${shown.uneven} device pixels unlike their ` +
                 `${shown.k} x ${shown.k} block, the first at (${shown.firstX}, ${shown.firstY})`,
                 window, expected, shown: shown.picture };
      const d = firstDifference(expected, shown.picture);
      if (d)
        return { what: d.size
          ? `the ${window} window on the screen is ${shown.picture.width} x ${shown.picture.height}, ` +
            `not ${expected.width} x ${expected.height}`
          : `the ${window} window on the screen differs first at (${d.x}, ${d.y}): ` +
            `${rgbAt(shown.picture, d.x, d.y)}, not ${rgbAt(expected, d.x, d.y)}`,
                 window, expected, shown: shown.picture };
    }
    if (canvas) return canvas;
    if (this.opened.join(' ') !== frame.opened.join(' '))
      return { what: `the program asked to open "${this.opened.join(' ')}", not "${frame.opened.join(' ')}"` };
    return null;
  }

  // Reads the page until it shows the frame; at the deadline the replay
  // fails, naming the step and what differs, the two pictures written.
  async until(frame) {
    const end = Date.now() + this.deadline;
    let d = await this.differs(frame);
    while (d && Date.now() < end) {
      await sleep(30);
      d = await this.differs(frame);
    }
    if (d) d = await this.differs(frame, true);
    // What the page wrote fails the step it came in, as a differing frame does.
    if (!d && (await this.game.messages()).length) d = { what: 'the page wrote errors or warnings' };
    this.opened = [];
    if (!d) return;
    const step = frame.line ? `line ${frame.line}: ${frame.step}` : 'the start';
    let written = '';
    if (d.expected) {
      const folder = this.failures;
      await mkdir(folder, { recursive: true });
      const stem = join(folder, `${frame.line ? `line-${frame.line}` : 'start'}-${d.window}`);
      await writeFile(`${stem}-expected.png`, toPng(d.expected));
      await writeFile(`${stem}-shown.png`, toPng(d.shown));
      written = `\n  the core's picture: ${stem}-expected.png\n  the page's picture: ${stem}-shown.png`;
    }
    // What the page wrote tells why, a trap of the program most of all.
    const messages = await this.game.messages().catch(() => []);
    const wrote = messages.length ? `\n  the page wrote:\n    ${messages.join('\n    ')}` : '';
    const said = `${this.name}, ${step}: ${d.what}${written}${wrote}`;
    assert.fail(said);
  }
}
