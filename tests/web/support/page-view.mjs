// What a tab of the game shows, read the same way in every engine: its
// elements, its pixels, what it keeps and what it wrote. Game plays on it.
import assert from 'node:assert/strict';
import { until } from './engines.mjs';
import { decodePng } from './png.mjs';
import { canvas } from './selectors.mjs';

export class PageView {
  constructor(env, tab) {
    this.env = env;
    this.tab = tab;
  }

  // Every request the page made (null in an engine that does not show them).
  get requests() {
    return this.tab.requests;
  }

  // Every error and warning the page wrote since it loaded.
  messages() {
    return this.tab.messages();
  }

  // Fails the test on any error or warning that the page wrote.
  async assertQuiet() {
    assert.deepEqual(await this.messages(), [], 'the page wrote errors or warnings');
  }

  evaluate(fn, ...args) {
    return this.tab.evaluate(fn, ...args);
  }

  async waitFor(selector, timeout = 5000) {
    // A page on its way to another document has nothing to ask yet.
    const found = await until(() => this.exists(selector).catch(() => false), (f) => f, timeout);
    if (found) return;
    // What the page wrote tells why, a trap of the program most of all.
    const written = await this.messages().catch(() => []);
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
    return this.box(canvas(id));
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

  // The viewport as the screen shows it, in device pixels: { width, height, bytes } (RGBA).
  async screen() {
    return decodePng(await this.tab.screenshot());
  }

  // The pixels of a window's canvas: { width, height, bytes } (RGBA), and
  // the page's time when they were read (performance.now()).
  async pixels(id = 0) {
    const { width, height, data, at } = await this.evaluate((s) => {
      // Read through a copy, so that the page's own canvas is never read back.
      const c = document.querySelector(s);
      const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
      copy.drawImage(c, 0, 0);
      const pixels = copy.getImageData(0, 0, c.width, c.height).data;
      let text = '';
      for (let i = 0; i < pixels.length; i += 0x8000)
        text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
      return { width: c.width, height: c.height, data: btoa(text), at: performance.now() };
    }, canvas(id));
    return { width, height, bytes: Buffer.from(data, 'base64'), at };
  }

  // Where (x, y) in game pixels of a window's picture is on the page, in CSS
  // pixels; outside the picture too.
  async point(x, y, id = 0) {
    const { box, width } = await this.evaluate((s) => {
      const c = document.querySelector(s);
      const r = c.getBoundingClientRect();
      return { box: { x: r.x, y: r.y, width: r.width }, width: c.width };
    }, canvas(id));
    const scale = box.width / width;
    return { x: box.x + x * scale, y: box.y + y * scale };
  }
}
