// The game in a real browser, driven with real input and read back from its
// canvas against the sprite sheets. One engine a run, named by
// DRELOT_ENGINE. Tests drive the page through Game's methods, the same in
// every engine; what only some engines offer (touches, the viewport, the
// DevTools protocol, a script before the page's own) Game offers too, and a
// test that uses it asks for it with needs(), so that the engines without it
// skip it and say why.
//
// The suite's support, a module a concern: engines.mjs (the engines and the
// browser's start), puppeteer-tab.mjs and fingers.mjs (Chromium and
// Firefox), webdriver-tab.mjs and webdriver.mjs (WebKit), page-view.mjs
// (what a tab shows), input.mjs (what it takes), reader.mjs (the pictures
// read), png.mjs, selectors.mjs (the page's names).
import assert from 'node:assert/strict';
import { engineId, until } from './engines.mjs';
import { LEFT, PageInput } from './input.mjs';
import { PuppeteerTab } from './puppeteer-tab.mjs';
import { readClient } from './reader.mjs';
import { firstCell } from './page-structure.mjs';
import { canvas, openMenu, aboutBox } from './selectors.mjs';
import { WebDriverTab } from './webdriver-tab.mjs';

export { appFiles, build, engine, engineId, needs, needsRatio, replayRatios, siteFiles, sleep, startBrowser,
  until } from './engines.mjs';
export { aboutBoxPicture, programIcon, shrinkScreen } from './reader.mjs';
export { decodePng } from './png.mjs';
export { LEFT, MIDDLE, RIGHT } from './input.mjs';
export const FaceSmile = 0;
export const FaceOh = 1;
export const FaceSad = 2;

export const allCovered = (l) => l.board.length > 0 && l.board.every((row) => /^#+$/.test(row));

// One page of the game, fresh, in the run's engine. Points are the page's
// CSS pixels, as point() and cellPoint() give them.
export class Game extends PageInput {
  static async open(env, { checked = false, ...options } = {}) {
    const tab = await (engineId === 'webkit' ? WebDriverTab : PuppeteerTab).open(env, options);
    const game = new Game(env, tab);
    await game.load(options.url ?? (checked ? env.checkedSite : env.site).url);
    return game;
  }

  // Goes to the game's address (the site's, or another copy's) and waits
  // for its first picture: a reload when it is where the tab already is.
  async load(url) {
    await this.goto(url);
    await this.waitFor(canvas(0));
    await this.messages();
    await this.lookUntil((l) => l.board.length > 0 && l.counter !== '???');
  }

  // Closes the tab for a new one in the same browser context, where the
  // game is then loaded (Chromium and Firefox): no page of the old one is
  // left, not even in the back-forward cache.
  async newTabInContext() {
    this.tab = await this.offered('reopen', 'second tab of the same context').reopen();
  }

  async close() {
    await this.tab.close();
  }

  async click(button, col, row) {
    await this.press(button, await this.cellPoint(col, row));
    await this.release(button);
  }

  // What the main window's canvas shows, read against the sprite sheets.
  async look() {
    const pixels = await this.pixels();
    return { width: pixels.width, height: pixels.height, at: pixels.at, ...readClient(pixels) };
  }

  lookUntil(condition, timeout) {
    return until(() => this.look(), condition, timeout);
  }

  async cellPoint(col, row) {
    return this.point(firstCell.left + (col + 0.5) * firstCell.size, firstCell.top + (row + 0.5) * firstCell.size);
  }

  // Alt and a menu's access key, then the item's.
  async menu(menuKey, itemKey) {
    await this.key(menuKey, ['Alt']);
    await this.waitFor(openMenu);
    await this.key(itemKey);
  }

  aboutBoxOpen() {
    return this.exists(aboutBox);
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
