// The game in a real browser, driven with real input and read back from its
// canvas against the sprite sheets (with the desktop end-to-end suite's own
// reading, built for Node). One engine a run, named by DRELOT_ENGINE.
// Tests drive the page through Game's methods, the same in every engine;
// game.page, the puppeteer page, is only for what Chromium and Firefox alone
// offer, and such a test asks for it with needs(), so that the engines
// without it skip it and say why.
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
import { serveSite } from '../../../scripts/serve-site.mjs';
import { startTimeout, startWebKit } from './webdriver.mjs';
import { byId, pageId, selectors } from './page.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
export const build = process.env.DRELOT_WEB_BUILD || join(root, 'build/web');
const reader = await createRequire(import.meta.url)(join(build, 'tests/web/picture_reader.js'))();

// The engines, and what each one's protocol lets a test do beyond the
// shared surface: the core play paths and the about box run in all three.
const engines = {
  chromium: { name: 'Chromium', protocol: 'the DevTools protocol', touch: true, fingers: true,
              touchPoints: true, touchMade: true, deviceScale: true, ratioAlone: false, requests: true },
  firefox: { name: 'Firefox ESR', protocol: 'WebDriver BiDi', touch: true, fingers: true,
             touchPoints: false, touchMade: false, deviceScale: true, ratioAlone: true, requests: true },
  // Its touch actions reach the page as a mouse's.
  webkit: { name: 'WebKit (WebKitGTK MiniBrowser)', protocol: 'W3C WebDriver', touch: false, fingers: false,
            touchPoints: false, touchMade: false, deviceScale: false, ratioAlone: false, requests: false },
};
const features = {
  touch: 'touch input',
  fingers: 'fingers that land and lift one by one (two fingers)',
  touchPoints: 'touch points of the DevTools protocol (two fingers moved one by one)',
  touchMade: 'touch events made in the page (the page has no Touch constructor)',
  deviceScale: 'device pixel ratio set by the test',
  // Headless Chromium's emulated ratio, set alone, fires neither the ratio's
  // media query nor a resize, nor a ResizeObserver on device pixels.
  ratioAlone: 'device pixel ratio changed alone, told to the page',
  requests: 'record of the requests the page makes',
};
export const engineId = process.env.DRELOT_ENGINE || 'chromium';
export const engine = engines[engineId];
if (!engine) throw new Error(`DRELOT_ENGINE: no engine "${engineId}" (${Object.keys(engines).join(', ')})`);

// The options of a test that needs these features: a skip with the reason
// in the engines that lack one.
export function needs(...wanted) {
  const missing = wanted.filter((f) => !engine[f]);
  return { skip: missing.length > 0 && `${engine.name} over ${engine.protocol} offers no ${
    missing.map((f) => features[f]).join(' and no ')}` };
}

export const LEFT = 'left';
export const RIGHT = 'right';
export const MIDDLE = 'middle';
export const FaceSmile = 0;
export const FaceOh = 1;
export const FaceSad = 2;
export const PanelHeight = 51;
export const CellSize = 16;

// What the page must ask for: its own files and nothing else.
export const siteFiles = ['/', '/dreloT.js', '/dreloT.wasm', '/dreloT.ico'];
// What else the site holds: what makes it an app (the manifest, its icons),
// kept with the page's files by its worker for play without a network.
export const appFiles = ['/dreloT.webmanifest', '/dreloT-192.png', '/dreloT-512.png', '/dreloT-maskable.png',
  '/apple-touch-icon.png'];

// A hang fails the step that hangs, fast, instead of the whole run.
const protocolTimeout = 15000;
// Starting a browser on a busy machine takes long, but not forever.
const launchTimeout = 90000;

async function launchPuppeteer() {
  const profile = await mkdtemp(join(tmpdir(), `drelot-${engineId}-`));
  const options = engineId === 'firefox'
    ? { browser: 'firefox', protocol: 'webDriverBiDi',
        executablePath: process.env.DRELOT_FIREFOX || '/usr/bin/firefox-esr', headless: true }
    : { executablePath: process.env.DRELOT_CHROMIUM || '/usr/bin/chromium',
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run'] };
  try {
    // Firefox starts its session over the protocol, so a busy machine's slow
    // start must fit in one command's time.
    const browser = await puppeteer.launch({ ...options, userDataDir: profile, timeout: launchTimeout,
      protocolTimeout: engineId === 'firefox' ? launchTimeout : protocolTimeout });
    return { browser, profile };
  } catch (e) {
    await rm(profile, { recursive: true, force: true });
    throw e;
  }
}

// The site, and its twin built with emscripten's assertions (`checkedSite`,
// which Game.open takes with { checked: true }).
export async function startBrowser() {
  const site = await serveSite(join(build, 'site'));
  const checkedSite = await serveSite(join(build, 'site-checked'));
  const stopServing = () => {
    site.server.close();
    checkedSite.server.close();
  };
  if (engineId === 'webkit') {
    try {
      const webkit = await startWebKit();
      return {
        engine, site, checkedSite, webkit,
        async close() {
          await webkit.close();
          stopServing();
        },
      };
    } catch (e) {
      stopServing();
      throw e;
    }
  }
  const { browser, profile } = await launchPuppeteer();
  return {
    engine,
    browser,
    site,
    checkedSite,
    async close() {
      await browser.close();
      stopServing();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

export function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// Polls until the condition holds; returns the last value, whatever it is.
export async function until(read, condition, timeout = 5000) {
  const end = Date.now() + timeout;
  let last = await read();
  while (!condition(last) && Date.now() < end) {
    await sleep(30);
    last = await read();
  }
  return last;
}

// A page in Chromium or Firefox: a browser context of its own (no shared
// storage), every console message, page error and request written down.
class PuppeteerTab {
  static async open(env, { width = 800, height = 600, deviceScaleFactor = 1, hasTouch = false, isMobile = false,
                           profile = false }) {
    // `profile`: the browser's own context, which Chromium lets install a
    // site, where it takes a fresh one for incognito.
    const context = profile ? env.browser.defaultBrowserContext() : await env.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width, height, deviceScaleFactor, hasTouch, isMobile });
    return new PuppeteerTab(env, context, page);
  }

  constructor(env, context, page) {
    this.env = env;
    this.context = context;
    this.page = page;
    this.seen = [];
    this.requests = [];
    page.on('console', (m) => {
      if (m.type() === 'error' || m.type() === 'warn' || m.type() === 'warning')
        this.seen.push(`${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => this.seen.push(`page error: ${e.message}`));
    page.on('request', (r) => this.requests.push(r.url()));
  }

  goto(url) { return this.page.goto(url); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  move(x, y, steps = 1) { return this.page.mouse.move(x, y, { steps }); }
  down(button) { return this.page.mouse.down({ button }); }
  up(button) { return this.page.mouse.up({ button }); }
  keyDown(key) { return this.page.keyboard.down(key); }
  keyUp(key) { return this.page.keyboard.up(key); }
  press(key) { return this.page.keyboard.press(key); }
  doubleClick(x, y, button) { return this.page.mouse.click(x, y, { button, count: 2 }); }
  async messages() { return this.seen; }
  async screenshot() { return Buffer.from(await this.page.screenshot({ type: 'png', encoding: 'binary' })); }

  async newTab(action) {
    const opened = new Promise((done) => this.env.browser.once('targetcreated', done));
    await action();
    const target = await Promise.race([opened, sleep(5000).then(() => null)]);
    if (!target) return null;
    // A tab opens on about:blank before it heads for its address; Firefox
    // names an address it cannot reach in its error page's.
    let url = await until(() => target.url(), (u) => u !== 'about:blank');
    if (url.startsWith('about:neterror?')) url = new URLSearchParams(url.slice(url.indexOf('?'))).get('u');
    const tab = await target.page();
    if (tab) await tab.close();
    return url;
  }

  // Closes the tabs that the page opened; how many.
  async closeOthers() {
    const others = (await this.context.pages()).filter((p) => p !== this.page);
    await Promise.all(others.map((p) => p.close().catch(() => {})));
    return others.length;
  }

  close() { return this.context === this.env.browser.defaultBrowserContext() ? this.page.close() : this.context.close(); }
}

// A page in WebKit: a MiniBrowser of its own (a tab it does not show takes
// no input). WebDriver reports nothing the page writes, so the page records
// its errors and warnings itself from the moment it has loaded (before that,
// only a game that never starts shows an error); nor does it show requests.
class WebDriverTab {
  static async open(env, { width = 800, height = 600, deviceScaleFactor = 1, hasTouch = false }) {
    assert.ok(width === 800 && height === 600 && deviceScaleFactor === 1 && !hasTouch,
              'WebKit here takes no viewport size, device pixel ratio or touch from a test');
    // A test that failed leaves its session open; it would refuse this one.
    await env.webkit.endSessions();
    const session = await env.webkit.newSession();
    return new WebDriverTab(env, session, await session.send('GET', '/window'));
  }

  constructor(env, session, handle) {
    this.env = env;
    this.session = session;
    this.handle = handle;
    this.seen = [];
    this.requests = null;
  }

  async goto(url) {
    await this.session.send('POST', '/url', { url }, startTimeout);
  }

  evaluate(fn, ...args) { return this.session.evaluate(fn, ...args); }
  async move(x, y) { await this.session.move(x, y); }
  down(button) { return this.session.down(button); }
  up(button) { return this.session.up(button); }
  keyDown(key) { return this.session.keyDown(key); }
  keyUp(key) { return this.session.keyUp(key); }
  press(key) { return this.session.press(key); }
  doubleClick(x, y, button) { return this.session.doubleClick(x, y, button); }
  async screenshot() { return Buffer.from(await this.session.send('GET', '/screenshot'), 'base64'); }

  // What the page wrote since the last look; a page that has no record yet
  // (it has just loaded) starts one.
  async messages() {
    const written = await this.evaluate(() => {
      if (!window.drelotWritten) {
        const written = window.drelotWritten = [];
        addEventListener('error', (e) => written.push(`page error: ${e.message}`));
        addEventListener('unhandledrejection', (e) => written.push(`page error: ${e.reason?.message ?? e.reason}`));
        for (const type of ['error', 'warn']) {
          const write = console[type];
          console[type] = (...args) => {
            written.push(`${type}: ${args.join(' ')}`);
            write.apply(console, args);
          };
        }
      }
      return window.drelotWritten.splice(0);
    });
    this.seen.push(...written);
    return this.seen;
  }

  async newTab(action) {
    const before = await this.session.send('GET', '/window/handles');
    await action();
    const handles = await until(() => this.session.send('GET', '/window/handles'),
                                (h) => h.length > before.length);
    const opened = handles.find((h) => !before.includes(h));
    if (!opened) return null;
    await this.session.send('POST', '/window', { handle: opened });
    const url = await until(() => this.session.send('GET', '/url'), (u) => u && u !== 'about:blank');
    await this.session.send('DELETE', '/window');
    await this.session.send('POST', '/window', { handle: this.handle });
    return url;
  }

  async closeOthers() {
    const others = (await this.session.send('GET', '/window/handles')).filter((h) => h !== this.handle);
    for (const handle of others) {
      await this.session.send('POST', '/window', { handle });
      await this.session.send('DELETE', '/window');
    }
    if (others.length) await this.session.send('POST', '/window', { handle: this.handle });
    return others.length;
  }

  async close() {
    await this.session.send('DELETE', '');
    this.env.webkit.sessions.delete(this.session);
  }
}

// One page of the game, fresh, in the run's engine. Points are the page's
// CSS pixels, as point() and cellPoint() give them.
export class Game {
  static async open(env, { checked = false, ...options } = {}) {
    const tab = await (engineId === 'webkit' ? WebDriverTab : PuppeteerTab).open(env, options);
    const game = new Game(env, tab);
    await game.load(options.url ?? (checked ? env.checkedSite : env.site).url);
    return game;
  }

  // Goes to the game's address (the site's, or another copy's) and waits
  // for its first picture: a reload when it is where the tab already is.
  async load(url) {
    await this.tab.goto(url);
    await this.waitFor(byId('canvas'));
    await this.tab.messages();
    await this.lookUntil((l) => l.board.length > 0 && l.counter !== '???');
  }

  // Closes the tab for a new one in the same browser context, where the
  // game is then loaded (Chromium and Firefox): no page of the old one is
  // left, not even in the back-forward cache.
  async newTabInContext() {
    const page = await this.context.newPage();
    await page.setViewport(this.page.viewport());
    await this.page.close();
    this.tab = new PuppeteerTab(this.env, this.context, page);
    this.page = page;
  }

  constructor(env, tab) {
    this.env = env;
    this.tab = tab;
    this.page = tab.page;
    this.context = tab.context;
  }

  // Every request the page made (null in an engine that does not show them).
  get requests() {
    return this.tab.requests;
  }

  async close() {
    await this.tab.close();
  }

  // Fails the test on any error or warning that the page wrote.
  async assertQuiet() {
    assert.deepEqual(await this.tab.messages(), [], 'the page wrote errors or warnings');
  }

  evaluate(fn, ...args) {
    return this.tab.evaluate(fn, ...args);
  }

  // Touch points as the screen reports them, fingers landing, moving and
  // lifting one by one (Chromium, over CDP: needs('touchPoints')).
  async touch(type, points) {
    this.cdp ??= this.page.createCDPSession();
    return (await this.cdp).send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  // The path of the page's worker once it is active, or null where the
  // engine runs none for the page: a registration that never comes is
  // given 10 s.
  activeWorker() {
    return this.evaluate(() => {
      const ready = navigator.serviceWorker?.ready.then((r) => new URL(r.active.scriptURL).pathname);
      return Promise.race([ready, new Promise((done) => setTimeout(() => done(null), 10000))]);
    });
  }

  // The origin's caches: each one's name and the paths it holds, sorted.
  cached() {
    return this.evaluate(async () => {
      const kept = {};
      for (const name of await caches.keys())
        kept[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname).sort();
      return kept;
    });
  }

  // Fingers by number, anywhere on the page: land({ 1: p, 2: q }) puts
  // them down at those points, slide({ 1: p }) moves them, lift([1, 2])
  // lifts them, the fingers of one call together (needs('fingers')). Chromium makes an event of each
  // finger even then; Firefox makes one of them all.
  async land(fingers) {
    this.fingersDown ??= new Map();
    for (const [id, p] of Object.entries(fingers)) this.fingersDown.set(+id, { x: p.x, y: p.y, id: +id });
    if (engineId !== 'firefox') return this.touch('touchStart', [...this.fingersDown.values()]);
    return this.fingerActions(Object.keys(fingers), (p) => [{ type: 'pointerMove', x: Math.round(p.x),
      y: Math.round(p.y) }, { type: 'pointerDown', button: 0 }]);
  }

  async slide(fingers) {
    for (const [id, p] of Object.entries(fingers)) Object.assign(this.fingersDown.get(+id), { x: p.x, y: p.y });
    if (engineId !== 'firefox') return this.touch('touchMove', [...this.fingersDown.values()]);
    return this.fingerActions(Object.keys(fingers), (p) => [{ type: 'pointerMove', x: Math.round(p.x),
      y: Math.round(p.y) }]);
  }

  async lift(ids) {
    const lifted = ids.map((id) => this.fingersDown.get(id));
    for (const id of ids) this.fingersDown.delete(id);
    // The protocol lifts every finger that an event leaves out.
    if (engineId !== 'firefox')
      return this.touch(this.fingersDown.size ? 'touchMove' : 'touchEnd', [...this.fingersDown.values()]);
    return this.fingerActions(lifted.map((p) => p.id), () => [{ type: 'pointerUp', button: 0 }]);
  }

  // Firefox: one WebDriver BiDi command, a touch source for each finger,
  // through the browsing context of the puppeteer pinned in package-lock.
  fingerActions(ids, actions) {
    return this.page.mainFrame().browsingContext.performActions(ids.map((id) => ({
      type: 'pointer', id: `drelot-finger-${id}`, parameters: { pointerType: 'touch' },
      actions: actions(this.fingersDown.get(+id)),
    })));
  }

  async waitFor(selector, timeout = 5000) {
    // A page on its way to another document has nothing to ask yet.
    const found = await until(() => this.exists(selector).catch(() => false), (f) => f, timeout);
    if (found) return;
    // What the page wrote tells why, a trap of the program most of all.
    const written = await this.tab.messages().catch(() => []);
    assert.fail(`no ${selector} on the page${written.length ? `; the page wrote:\n  ${written.join('\n  ')}` : ''}`);
  }

  exists(selector) {
    return this.evaluate((s) => !!document.querySelector(s), selector);
  }

  // The element's text, or null where there is none.
  text(selector) {
    return this.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
  }

  title() {
    return this.evaluate(() => document.title);
  }

  // { x, y, width, height } of the element in CSS pixels, or null.
  box(selector) {
    return this.evaluate((s) => {
      const e = document.querySelector(s);
      if (!e) return null;
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }

  canvasBox(id = 0) {
    return this.box(byId('canvas', id));
  }

  // A left click with the mouse in the middle of the element.
  async clickOn(selector) {
    const b = await this.box(selector);
    assert.ok(b, `no ${selector} to click`);
    await this.move({ x: b.x + b.width / 2, y: b.y + b.height / 2 });
    await this.press(LEFT);
    await this.release(LEFT);
  }

  move(p, steps) {
    return this.tab.move(p.x, p.y, steps);
  }

  // A button goes down, where given; then up, where given.
  async press(button, p) {
    if (p) await this.move(p);
    await this.tab.down(button);
  }

  async release(button, p) {
    if (p) await this.move(p);
    await this.tab.up(button);
  }

  key(name) {
    return this.tab.press(name);
  }

  keyDown(name) {
    return this.tab.keyDown(name);
  }

  keyUp(name) {
    return this.tab.keyUp(name);
  }

  // The URL of the tab that the action opens, which is then closed; null if
  // none opens.
  newTab(action) {
    return this.tab.newTab(action);
  }

  // The viewport as the screen shows it, in device pixels: { width, height, bytes } (RGBA).
  async screen() {
    return decodePng(await this.tab.screenshot());
  }

  // The pixels of a window's canvas: { width, height, bytes } (RGBA), and
  // the page's time when they were read (performance.now()).
  async pixels(id = 0) {
    const { width, height, data, at } = await this.evaluate((canvas) => {
      // Read through a copy, so that the page's own canvas is never read back.
      const c = document.getElementById(canvas);
      const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
      copy.drawImage(c, 0, 0);
      const pixels = copy.getImageData(0, 0, c.width, c.height).data;
      let text = '';
      for (let i = 0; i < pixels.length; i += 0x8000)
        text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
      return { width: c.width, height: c.height, data: btoa(text), at: performance.now() };
    }, pageId('canvas', id));
    return { width, height, bytes: Buffer.from(data, 'base64'), at };
  }

  // What the main window's canvas shows, read against the sprite sheets.
  async look() {
    const { width, height, bytes, at } = await this.pixels();
    const ptr = reader._malloc(bytes.length);
    reader.HEAPU8.set(bytes, ptr);
    const look = JSON.parse(reader.UTF8ToString(reader._drelot_read_client(ptr, width, height)));
    reader._free(ptr);
    return { width, height, at, ...look };
  }

  lookUntil(condition, timeout) {
    return until(() => this.look(), condition, timeout);
  }

  // Where (x, y) in game pixels of a window's picture is on the page, in CSS
  // pixels; outside the picture too.
  async point(x, y, id = 0) {
    const { box, width } = await this.evaluate((canvas) => {
      const c = document.getElementById(canvas);
      const r = c.getBoundingClientRect();
      return { box: { x: r.x, y: r.y, width: r.width }, width: c.width };
    }, pageId('canvas', id));
    const scale = box.width / width;
    return { x: box.x + x * scale, y: box.y + y * scale };
  }

  async cellPoint(col, row) {
    return this.point((col + 0.5) * CellSize, PanelHeight + (row + 0.5) * CellSize);
  }

  async click(button, col, row) {
    await this.press(button, await this.cellPoint(col, row));
    await this.release(button);
  }

  // Alt and a menu's access key, then the item's.
  async menu(menuKey, itemKey) {
    await this.keyDown('Alt');
    await this.key(menuKey);
    await this.keyUp('Alt');
    await this.waitFor(selectors.openMenu);
    await this.key(itemKey);
  }

  aboutBoxOpen() {
    return this.exists(selectors.openDialog);
  }

  // Left presses on covered cells in reading order until a mine goes off;
  // the cells pressed.
  async playUntilLoss() {
    const pressed = [];
    let shown = await this.look();
    for (let row = 0; row < shown.board.length; ++row)
      for (let col = 0; col < shown.board[row].length; ++col) {
        if (shown.board[row][col] !== '#') continue;
        await this.click(LEFT, col, row);
        pressed.push([col, row]);
        shown = await this.lookUntil((l) => l.board[row][col] !== '#');
        assert.notEqual(shown.board[row][col], '#', `the press on (${col}, ${row}) opened nothing`);
        if (shown.board[row][col] === 'X') return pressed;
      }
    assert.fail('every covered cell was pressed and no mine went off');
  }
}

// The game's rules that a lost board breaks (the desktop suite's check).
export function lossRuleBreaks(board, pressed, mines) {
  const b = reader.allocateUTF8(board.join('\n'));
  const p = reader.allocateUTF8(pressed.map(([c, r]) => `${c},${r}`).join(' '));
  const breaks = JSON.parse(reader.UTF8ToString(reader._drelot_loss_rule_breaks(b, p, mines)));
  reader._free(b);
  reader._free(p);
  return breaks;
}

// The about box's picture as the core paints it, RGBA.
export function aboutBoxPicture() {
  return Buffer.from(reader.HEAPU8.subarray(reader._drelot_about_box_picture()).subarray(0, 295 * 182 * 4));
}

// The program's icon as the core draws it, RGBA, 32 x 32.
export function programIcon() {
  return Buffer.from(reader.HEAPU8.subarray(reader._drelot_program_icon()).subarray(0, 32 * 32 * 4));
}

export const allCovered = (l) => l.board.length > 0 && l.board.every((row) => /^#+$/.test(row));

// A PNG of 8-bit RGB or RGBA, not interlaced (what a browser's screenshot
// is), as RGBA rows.
export function decodePng(png) {
  const chunks = [];
  let width = 0;
  let height = 0;
  let channels = 0;
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      [width, height] = [data.readUInt32BE(0), data.readUInt32BE(4)];
      assert.deepEqual([data[8], data[12]], [8, 0], 'an 8-bit PNG, not interlaced');
      channels = { 2: 3, 6: 4 }[data[9]];
      assert.ok(channels, `PNG colour type ${data[9]}`);
    } else if (type === 'IDAT') chunks.push(data);
    at += 12 + length;
  }
  return { width, height, bytes: unfilter(inflateSync(Buffer.concat(chunks)), width, height, channels) };
}

function unfilter(raw, width, height, channels) {
  const line = width * channels;
  const rows = Buffer.alloc(line * height);
  const out = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (line + 1)];
    for (let i = 0; i < line; ++i) {
      const x = raw[y * (line + 1) + 1 + i];
      const a = i >= channels ? rows[y * line + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * line + i] : 0;
      const c = i >= channels && y > 0 ? rows[(y - 1) * line + i - channels] : 0;
      rows[y * line + i] = (x + [0, a, b, Math.floor((a + b) / 2), paeth(a, b, c)][filter]) & 255;
    }
    for (let px = 0; px < width; ++px) {
      rows.copy(out, (y * width + px) * 4, y * line + px * channels, y * line + px * channels + 3);
      out[(y * width + px) * 4 + 3] = 255;
    }
  }
  return out;
}

function paeth(a, b, c) {
  const p = a + b - c;
  const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
