// The game in headless Chromium, driven with real input through the
// DevTools protocol and read back from its canvas against the sprite sheets
// (with the desktop end-to-end suite's own reading, built for Node).
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../../../scripts/serve-site.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
export const build = process.env.DRELOT_WEB_BUILD || join(root, 'build/web');
const reader = await createRequire(import.meta.url)(join(build, 'tests/web/picture_reader.js'))();

export const LEFT = 'left';
export const RIGHT = 'right';
export const MIDDLE = 'middle';
export const FaceSmile = 0;
export const FaceOh = 17;
export const FaceSad = 34;
export const PanelHeight = 51;
export const CellSize = 16;

// What the page must ask for: its own files and nothing else.
export const siteFiles = ['/', '/dreloT.js', '/dreloT.wasm', '/dreloT.ico'];

// A hang fails the step that hangs, fast, instead of the whole run.
const protocolTimeout = 15000;

export async function startBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'drelot-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.DRELOT_CHROMIUM || '/usr/bin/chromium',
    userDataDir: profile,
    protocolTimeout,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const site = await serveSite(join(build, 'site'));
  return {
    browser,
    site,
    async close() {
      await browser.close();
      site.server.close();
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

// One page of the game in a context of its own (no shared storage), with
// every console message, page error and request written down.
export class Game {
  static async open(env, { deviceScaleFactor = 1, hasTouch = false } = {}) {
    const context = await env.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor, hasTouch });
    const game = new Game(env, context, page);
    await page.goto(env.site.url);
    await page.waitForSelector('#drelot-canvas-0');
    await game.lookUntil((l) => l.board.length > 0 && l.counter !== '???');
    return game;
  }

  constructor(env, context, page) {
    this.env = env;
    this.context = context;
    this.page = page;
    this.messages = [];
    this.requests = [];
    page.on('console', (m) => {
      if (m.type() === 'error' || m.type() === 'warn' || m.type() === 'warning')
        this.messages.push(`${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => this.messages.push(`page error: ${e.message}`));
    page.on('request', (r) => this.requests.push(r.url()));
  }

  async close() {
    await this.context.close();
  }

  // Fails the test on any error or warning that the page wrote.
  assertQuiet() {
    assert.deepEqual(this.messages, [], 'the page wrote errors or warnings');
  }

  async canvasBox(id = 0) {
    return (await this.page.$(`#drelot-canvas-${id}`)).boundingBox();
  }

  // The pixels of a window's canvas: { width, height, bytes } (RGBA), and
  // the page's time when they were read (performance.now()).
  async pixels(id = 0) {
    const { width, height, data, at } = await this.page.evaluate((id) => {
      // Read through a copy, so that the page's own canvas is never read back.
      const c = document.getElementById(`drelot-canvas-${id}`);
      const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
      copy.drawImage(c, 0, 0);
      const pixels = copy.getImageData(0, 0, c.width, c.height).data;
      let text = '';
      for (let i = 0; i < pixels.length; i += 0x8000)
        text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
      return { width: c.width, height: c.height, data: btoa(text), at: performance.now() };
    }, id);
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

  async cellPoint(col, row) {
    const box = await this.canvasBox();
    const scale = box.width / (await this.look()).width;
    return { x: box.x + (col * CellSize + CellSize / 2) * scale,
             y: box.y + (PanelHeight + row * CellSize + CellSize / 2) * scale };
  }

  async click(button, col, row) {
    const p = await this.cellPoint(col, row);
    await this.page.mouse.move(p.x, p.y);
    await this.page.mouse.down({ button });
    await this.page.mouse.up({ button });
  }

  // Alt and a menu's access key, then the item's.
  async menu(menuKey, itemKey) {
    await this.page.keyboard.down('Alt');
    await this.page.keyboard.press(menuKey);
    await this.page.keyboard.up('Alt');
    await this.page.waitForSelector('[role=menu]:not([hidden])');
    await this.page.keyboard.press(itemKey);
  }

  async aboutBoxOpen() {
    return this.page.evaluate(() => !!document.querySelector('dialog[open]'));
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

export const allCovered = (l) => l.board.length > 0 && l.board.every((row) => /^#+$/.test(row));
