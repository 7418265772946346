// A page in Chromium or Firefox: a browser context of its own (no shared
// storage), every console message, page error and request written down.
// Beyond the input every engine takes, it holds what these two alone
// offer: touches, the viewport, scripts run before the page's own, and (in
// Chromium) the DevTools protocol.
import { engineId, sleep, until } from './engines.mjs';
import { Fingers } from './fingers.mjs';

export class PuppeteerTab {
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
    this.fingers = new Fingers(this);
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

  // One finger as a touch screen reports it: tap, touchStart, touchMove,
  // touchEnd, at CSS pixels.
  get touchscreen() { return this.page.touchscreen; }
  resize(viewport) { return this.page.setViewport(viewport); }
  beforeEachLoad(fn) { return this.page.evaluateOnNewDocument(fn); }

  // A letter on the key `code` of the keyboard that gives it: Chromium,
  // over the DevTools protocol, sends the key with the letter; Firefox
  // types the letter itself.
  async letter(key, code) {
    if (engineId !== 'chromium') return this.press(key);
    const keyCode = code.charCodeAt(3);
    await this.devtools('Input.dispatchKeyEvent', { type: 'keyDown', key, code, text: key, unmodifiedText: key,
      windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
    await this.devtools('Input.dispatchKeyEvent', { type: 'keyUp', key, code,
      windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  }

  // A command of the DevTools protocol (Chromium), in the tab's one session.
  async devtools(method, params) {
    this.cdp ??= this.page.createCDPSession();
    return (await this.cdp).send(method, params);
  }

  // Touch points as the screen reports them (Chromium).
  touch(type, points) {
    return this.devtools('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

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

  // Closes each tab the page opens as it opens, calling closed() for it,
  // until the function this returns is called.
  closeTabsAsTheyOpen(closed) {
    const close = (target) => {
      if (target.type() === 'page' && target.browserContext() === this.context)
        target.page().then((p) => { if (p && p !== this.page) { closed(); return p.close(); } }).catch(() => {});
    };
    this.env.browser.on('targetcreated', close);
    return () => this.env.browser.off('targetcreated', close);
  }

  // This tab closed for a new one in the same browser context, of the same
  // viewport: no page of the old one is left, not even in the back-forward
  // cache.
  async reopen() {
    const page = await this.context.newPage();
    await page.setViewport(this.page.viewport());
    await this.page.close();
    return new PuppeteerTab(this.env, this.context, page);
  }

  close() { return this.context === this.env.browser.defaultBrowserContext() ? this.page.close() : this.context.close(); }
}
