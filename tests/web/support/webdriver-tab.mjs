// A page in WebKit: a MiniBrowser of its own (a tab it does not show takes
// no input), driven over its WebDriver session, at the ratio of the driver
// it is asked of (webdriver.mjs), its window the viewport's size. WebDriver
// reports nothing the page writes, so the page records its errors and
// warnings itself from the moment it has loaded (before that, only a game
// that never starts shows an error); nor does it show requests. Its touches
// are events made in the page (made-touches.mjs). It offers no script
// before the page's.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { Button, Key, Origin } from 'selenium-webdriver';
import { lacks, until } from './engines.mjs';
import { MadeTouches } from './made-touches.mjs';

// The W3C key values of the key names the suite uses (as puppeteer names
// them); anything else is one character typed as itself.
const keyValues = {
  Backspace: Key.BACK_SPACE, Tab: Key.TAB, Enter: Key.ENTER, Shift: Key.SHIFT, Control: Key.CONTROL,
  Alt: Key.ALT, Escape: Key.ESCAPE, Space: ' ', PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, End: Key.END,
  Home: Key.HOME, ArrowLeft: Key.ARROW_LEFT, ArrowUp: Key.ARROW_UP, ArrowRight: Key.ARROW_RIGHT,
  ArrowDown: Key.ARROW_DOWN, Insert: Key.INSERT, Delete: Key.DELETE, Meta: Key.META,
};
for (let n = 1; n <= 12; ++n) keyValues['F' + n] = Key['F' + n];

function keyValue(name) {
  if (name in keyValues) return keyValues[name];
  const m = /^(?:Key|Digit)(.)$/.exec(name);
  if (m) return m[1].toLowerCase();
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key value for "${name}"`);
}

const buttons = { left: Button.LEFT, middle: Button.MIDDLE, right: Button.RIGHT };
// The X server's numbers of the buttons.
const xButtons = { left: 1, middle: 2, right: 3 };
const run = promisify(execFile);
// Far longer than the X server and the page take to pass a button on.
const xTimeout = 5000;

// A point of the viewport, for the pointer to jump to (the client would
// glide there for 100 ms).
const at = (x, y) => ({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT, duration: 0 });

export class WebDriverTab {
  // A phone's page (`isMobile`) is laid out as a window of its size is:
  // the page asks for the device's width, which the window is. Its touches
  // are made in the page whether or not `hasTouch` asks for them.
  static async open(env, { width = 800, height = 600, deviceScaleFactor = 1 }) {
    if (!Number.isInteger(deviceScaleFactor)) throw new Error(lacks(`device pixel ratio of ${deviceScaleFactor}`));
    // A test that failed leaves its session open; it would refuse this one.
    await env.webkit.endSessions();
    const webkit = await env.webkit.at(deviceScaleFactor);
    const driver = await webkit.newSession();
    const tab = new WebDriverTab(env, webkit, driver, await driver.getWindowHandle());
    await tab.resize({ width, height, deviceScaleFactor });
    return tab;
  }

  constructor(env, webkit, driver, handle) {
    this.env = env;
    this.webkit = webkit;
    this.driver = driver;
    this.handle = handle;
    this.seen = [];
    this.requests = null;
    this.pointer = { x: 0, y: 0 };
    this.touches = new MadeTouches(this);
  }

  // The window, and so the viewport, at a size in CSS pixels; the ratio is
  // the browser's. The page hears of the new size a moment after the
  // window has it.
  async resize({ width, height, deviceScaleFactor = this.webkit.scale }) {
    if (deviceScaleFactor !== this.webkit.scale)
      throw new Error(lacks('device pixel ratio changed while the page is open'));
    await this.driver.manage().window().setRect({ width, height });
    const size = () => this.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
    const wanted = [width, height, deviceScaleFactor];
    const shown = await until(size, (s) => s.every((v, i) => v === wanted[i]));
    assert.deepEqual(shown, wanted, 'the window took another size, or the display another scale');
  }

  // One finger as a touch screen reports it, and fingers by number, and
  // touch points as the DevTools protocol has them: all made in the page.
  get touchscreen() { return this.touches.touchscreen; }
  get fingers() { return this.touches.fingers; }
  touch(type, points) { return this.touches.points(type, points); }

  // WebKitGTK's driver releases every button as the left one, and the
  // page then never hears the right or middle one come up (a real mouse's
  // release is its own button's): the buttons go down and up on the X
  // server's own pointer instead, put first where the driver's is. The left
  // one too: while the driver holds it, WebKit takes no button from the X
  // server.
  async xButton(button, down) {
    // The X server counts device pixels, the page CSS pixels.
    const { origin } = this.screen ??= { origin: await this.evaluate(() => (
      { x: screenX + outerWidth - innerWidth, y: screenY + outerHeight - innerHeight })) };
    const [x, y] = [origin.x + this.pointer.x, origin.y + this.pointer.y].map((v) => Math.round(v * this.webkit.scale));
    await this.xdotool('mousemove', String(x), String(y));
    // The X server's event reaches the page after xdotool has ended, and
    // the driver's next one must not overtake it: the step waits for the
    // page to hear it (a right press's last event is its contextmenu), and
    // fails if the page never does. Where the page lets a contextmenu
    // through (the about box's backdrop), WebKit would open its own menu,
    // as the headless engines never do: that menu would take the release,
    // or not, by how soon it came. So it stays shut.
    const type = down ? (button === 'right' ? 'contextmenu' : 'mousedown') : 'mouseup';
    await this.evaluate((type, ms) => {
      window.drelotHeard = new Promise((heard, late) => {
        const timer = setTimeout(() => late(new Error(`the page heard no ${type} in ${ms} ms`)), ms);
        // The contextmenu's listener comes last, after the page's own and
        // a test's, which still see what the page did with it.
        const menu = type === 'contextmenu';
        addEventListener(type, (e) => {
          if (menu) e.preventDefault();
          heard(clearTimeout(timer));
        }, { once: true, capture: !menu });
      });
    }, type, xTimeout);
    await this.xdotool(down ? 'mousedown' : 'mouseup', String(xButtons[button]));
    await this.evaluate(() => window.drelotHeard);
  }

  xdotool(...args) {
    return run('xdotool', args, { env: { ...process.env, DISPLAY: this.webkit.display } });
  }

  async goto(url) {
    await this.driver.get(url);
  }

  // Runs fn(...args) in the page; a promise it returns is awaited.
  evaluate(fn, ...args) { return this.driver.executeScript(fn, ...args); }

  // Each call is one command of its own; the driver keeps the pointer and
  // the buttons and keys held between them.
  actions() { return this.driver.actions({ async: true }); }
  async move(x, y) {
    const p = at(x, y);
    await this.actions().move(p).perform();
    this.pointer = { x: p.x, y: p.y };
  }
  down(button) { return this.xButton(button, true); }
  up(button) { return this.xButton(button, false); }
  keyDown(key) { return this.actions().keyDown(keyValue(key)).perform(); }
  keyUp(key) { return this.actions().keyUp(keyValue(key)).perform(); }
  press(key) { return this.actions().keyDown(keyValue(key)).keyUp(keyValue(key)).perform(); }
  // A letter is typed as itself, whatever key gives it.
  letter(key) { return this.press(key); }
  // Two clicks in one command, close enough for a double click.
  doubleClick(x, y, button) {
    const b = buttons[button];
    this.pointer = at(x, y);
    return this.actions().move(at(x, y)).press(b).release(b).press(b).release(b).perform();
  }

  async screenshot() { return Buffer.from(await this.driver.takeScreenshot(), 'base64'); }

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
    const before = await this.driver.getAllWindowHandles();
    await action();
    const handles = await until(() => this.driver.getAllWindowHandles(), (h) => h.length > before.length);
    const opened = handles.find((h) => !before.includes(h));
    if (!opened) return null;
    await this.driver.switchTo().window(opened);
    const url = await until(() => this.driver.getCurrentUrl(), (u) => u && u !== 'about:blank');
    await this.driver.close();
    await this.driver.switchTo().window(this.handle);
    return url;
  }

  async closeOthers() {
    const others = (await this.driver.getAllWindowHandles()).filter((h) => h !== this.handle);
    for (const handle of others) {
      await this.driver.switchTo().window(handle);
      await this.driver.close();
    }
    if (others.length) await this.driver.switchTo().window(this.handle);
    return others.length;
  }

  async close() {
    await this.driver.quit();
    this.webkit.sessions.delete(this.driver);
  }
}
