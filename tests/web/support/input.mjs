// The input a tab of the game takes, the same in every engine: the
// mouse, keys with modifiers, and tabs the page opens; and what only some
// engines offer: touches, the viewport, the DevTools protocol, a script
// before the page's own. Points are the page's CSS pixels.
import assert from 'node:assert/strict';
import { engine, engineId, lacks } from './engines.mjs';
import { dispatchTouches } from './made-touches.mjs';
import { PageView } from './page-view.mjs';

export const LEFT = 'left';
export const RIGHT = 'right';
export const MIDDLE = 'middle';

export class PageInput extends PageView {
  // Goes to an address, the game's or not, and waits for nothing more.
  goto(url) {
    return this.tab.goto(url);
  }

  // The tab, where it can do what not every engine offers (a test asks for
  // that with needs()); a test that did not fails here, saying why.
  offered(means, what) {
    if (!(means in this.tab)) throw new Error(lacks(what));
    return this.tab;
  }

  // A command of the DevTools protocol, in the tab's one session (Chromium).
  devtools(method, params) {
    if (engineId !== 'chromium') throw new Error(lacks('DevTools protocol'));
    return this.tab.devtools(method, params);
  }

  // The viewport: { width, height, deviceScaleFactor }, in CSS pixels.
  resize(viewport) {
    return this.offered('resize', 'viewport set by the test').resize(viewport);
  }

  // Runs fn in every document the tab loads from now on, before its own scripts.
  beforeEachLoad(fn) {
    return this.offered('beforeEachLoad', 'script run before the page\'s own').beforeEachLoad(fn);
  }

  // Touch points as the screen reports them, fingers landing, moving and
  // lifting one by one (over CDP in Chromium, made in the page in WebKit:
  // needs('touchPoints')).
  touch(type, points) {
    if (!engine.touchPoints) throw new Error(lacks('touch points'));
    return this.tab.touch(type, points);
  }

  // Touch events made in the page (needs('touchMade')): each [type, down,
  // changed] in turn, `down` the fingers on the screen once it has happened,
  // `changed` those it is about, each { id, x, y }.
  touchEvents(events) {
    if (!engine.touchMade) throw new Error(lacks('touch events made in the page'));
    return this.evaluate(dispatchTouches, events);
  }

  // One finger on the touch screen (needs('touch')): a tap, or a touch
  // that starts, moves and ends.
  touchscreen() {
    return this.offered('touchscreen', 'touch input').touchscreen;
  }

  tap(p) { return this.touchscreen().tap(p.x, p.y); }
  touchStart(p) { return this.touchscreen().touchStart(p.x, p.y); }
  touchMove(p) { return this.touchscreen().touchMove(p.x, p.y); }
  touchEnd() { return this.touchscreen().touchEnd(); }

  // Fingers by number, anywhere on the page (needs('fingers')): land({ 1: p,
  // 2: q }) puts them down, slide({ 1: p }) moves them, lift([1, 2]) lifts them.
  land(fingers) { return this.offered('fingers', 'fingers').fingers.land(fingers); }
  slide(fingers) { return this.offered('fingers', 'fingers').fingers.slide(fingers); }
  lift(ids) { return this.offered('fingers', 'fingers').fingers.lift(ids); }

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

  doubleClick(button, p) {
    return this.tab.doubleClick(p.x, p.y, button);
  }

  // A left click with the mouse in the middle of the element.
  async clickOn(selector) {
    const b = await this.box(selector);
    assert.ok(b, `no ${selector} to click`);
    await this.move({ x: b.x + b.width / 2, y: b.y + b.height / 2 });
    await this.press(LEFT);
    await this.release(LEFT);
  }

  // A key by name, pressed and released, with the modifiers (Alt, Shift)
  // held around it.
  async key(name, modifiers = []) {
    for (const m of modifiers) await this.keyDown(m);
    await this.tab.press(name);
    for (const m of [...modifiers].reverse()) await this.keyUp(m);
  }

  keyDown(name) {
    return this.tab.keyDown(name);
  }

  keyUp(name) {
    return this.tab.keyUp(name);
  }

  // A letter, as a keyboard that gives it on the key `code` does, where the
  // engine can send both; typed as itself where not.
  letter(key, code) {
    return this.tab.letter(key, code);
  }

  // The URL of the tab that the action opens, which is then closed; null if
  // none opens.
  newTab(action) {
    return this.tab.newTab(action);
  }

  // Closes the tabs that the page opened; how many.
  closeOthers() {
    return this.tab.closeOthers();
  }

  // Closes each tab the page opens as it opens, calling closed() for each,
  // until the function returned is called; null where the engine does not
  // tell of a tab as it opens (closeOthers() closes them then).
  closeTabsAsTheyOpen(closed) {
    return this.tab.closeTabsAsTheyOpen?.(closed) ?? null;
  }
}
