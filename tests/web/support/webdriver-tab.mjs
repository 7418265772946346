// A page in WebKit: a MiniBrowser of its own (a tab it does not show takes
// no input), driven over its WebDriver session. WebDriver reports nothing
// the page writes, so the page records its errors and warnings itself from
// the moment it has loaded (before that, only a game that never starts
// shows an error); nor does it show requests. It offers no touches, no
// viewport of a test's own and no script before the page's.
import assert from 'node:assert/strict';
import { until } from './engines.mjs';
import { startTimeout } from './webdriver.mjs';

export class WebDriverTab {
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
  // A letter is typed as itself, whatever key gives it.
  letter(key) { return this.session.press(key); }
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
