// The first window at each level, the page around it, and what it keeps.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { FaceSmile, Game, allCovered, appFiles, build, engineId, needs, needsRatio, shrinkScreen, siteFiles,
  startBrowser, until, RIGHT, LEFT } from './support/game.mjs';
import * as selectors from './support/selectors.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

const levels = [
  { item: 'KeyP', cols: 10, rows: 10, width: 160, height: 211, counter: '010' },
  { item: 'KeyR', cols: 16, rows: 16, width: 256, height: 307, counter: '040' },
  { item: 'KeyE', cols: 30, rows: 16, width: 480, height: 307, counter: '099' },
];

test('each level first shows its covered board at its size, with the counter, a stopped clock and a smile', async () => {
  const game = await Game.open(env);
  // Level 0 is the one at start; then each level from the menu.
  for (const [i, level] of [levels[0], ...levels].entries()) {
    if (i > 0) await game.menu('KeyG', level.item);
    const shown = await game.lookUntil((l) => l.width === level.width && l.counter === level.counter);
    assert.equal(shown.width, level.width);
    assert.equal(shown.height, level.height);
    const box = await game.canvasBox();
    assert.deepEqual([box.width, box.height], [level.width, level.height], 'CSS pixels = game pixels');
    assert.equal(shown.counter, level.counter);
    assert.equal(shown.clock, '0000');
    assert.equal(shown.face, FaceSmile);
    assert.equal(shown.board.length, level.rows);
    assert.equal(shown.board[0].length, level.cols);
    assert.ok(allCovered(shown), shown.board.join('\n'));
  }
  assert.equal(await game.title(), 'DreloT');
  const caption = await game.text(selectors.caption(0));
  assert.match(caption, /^\.:DreloT:\. {2}/);
  const order = await game.evaluate((frame) => {
    const w = document.querySelector(frame);
    return [...w.querySelectorAll('.caption, [role=menubar], canvas')].map((e) => e.tagName + ':' + e.className);
  }, selectors.windowFrame(0));
  assert.deepEqual(order, ['DIV:caption', 'DIV:', 'CANVAS:'], 'caption, menu bar, picture, in that order');
  await game.assertQuiet();
  await game.close();
});

// The whole-number scale for each ratio (halves up), in a viewport where
// every window fits at it.
const scales = [[1, 1], [1.25, 1], [1.5, 2], [1.75, 2], [2, 2], [2.5, 3], [3, 3]];
const okPlace = [100, 147, 75, 25];

// A window's picture as the screen shows it: its corner on a whole device
// pixel, k device pixels to a game pixel, each game pixel a uniform k x k
// block of the colour it has at ratio 1. The device pixels of a button on
// the form, with its outline of one game pixel, are the button's.
async function assertSharp(game, id, ratio, k) {
  const screen = await game.screen();
  const own = await game.pixels(id);
  const box = await game.canvasBox(id);
  const scale = k / ratio;
  const near = (a, b) => Math.abs(a - b) < 0.02;
  const [x0, y0] = [box.x * ratio, box.y * ratio];
  assert.ok(near(x0, Math.round(x0)) && near(y0, Math.round(y0)), `window ${id} at (${x0}, ${y0}) device pixels`);
  assert.ok(near(box.width, own.width * scale) && near(box.height, own.height * scale),
    `window ${id} is ${box.width} x ${box.height} CSS pixels, not ${own.width} x ${own.height} at ${scale}`);
  const buttons = (await game.evaluate((frame) => [...document.querySelectorAll(`${frame} .client button`)]
    .map((b) => {
      const r = b.getBoundingClientRect();
      return [r.left, r.top, r.right, r.bottom];
    }), selectors.windowFrame(id))).map(([l, t, r, b]) => [(l - box.x) / scale - 1, (t - box.y) / scale - 1,
    (r - box.x) / scale + 1, (b - box.y) / scale + 1]);
  // The device pixels that show the picture, a button's painted over with
  // the picture's own, shrunk by k as the desktop suite shrinks its screens.
  const { uneven, firstX, firstY, picture } = shrinkScreen(own, screen, Math.round(x0), Math.round(y0), k, buttons);
  const wrong = [];
  for (let gy = 0; gy < own.height; ++gy)
    for (let gx = 0; gx < own.width; ++gx) {
      const o = (gy * own.width + gx) * 4;
      if ([0, 1, 2].some((c) => picture.bytes[o + c] !== own.bytes[o + c])) wrong.push([gx, gy]);
    }
  assert.deepEqual({ uneven, wrong: wrong.slice(0, 5) }, { uneven: 0, wrong: [] },
    `window ${id}: ${uneven} device pixels unlike their ${k} x ${k} block (the first at ${firstX}, ${firstY}), ` +
    `${wrong.length} blocks unlike their game pixel`);
}

// Chromium and Firefox set the page's device pixel ratio, WebKit the whole
// ones through its display's scale; every engine shows ratio 1. The screen is read back through each one's screenshot.
for (const [ratio, k] of scales)
  test(`at a device pixel ratio of ${ratio}, a game pixel is a sharp ${k} x ${k} block in both windows, and OK stands at its place`,
    needsRatio(ratio), async () => {
      const game = await Game.open(env, { deviceScaleFactor: ratio });
      await assertSharp(game, 0, ratio, k);
      await game.menu('KeyO', 'KeyI');
      await game.waitFor(selectors.aboutBox);
      await assertSharp(game, 1, ratio, k);
      const box = await game.canvasBox(1);
      const scale = k / ratio;
      const ok = await game.evaluate(() => {
        const b = document.querySelector('dialog[open] button.default');
        const r = b.getBoundingClientRect();
        // The font as drawn: its size times any scale the button is drawn at.
        const drawn = r.width / b.offsetWidth;
        return { place: [r.left, r.top, r.width, r.height], font: parseFloat(getComputedStyle(b).fontSize) * drawn };
      });
      const place = [(ok.place[0] - box.x) / scale, (ok.place[1] - box.y) / scale, ok.place[2] / scale,
        ok.place[3] / scale];
      assert.ok(place.every((v, i) => Math.abs(v - okPlace[i]) < 1), `OK at ${place} game pixels, not ${okPlace}`);
      assert.ok(Math.abs(ok.font / scale - 11) < 0.1, `OK's font is ${ok.font / scale} game pixels, not 11`);
      await game.key('Enter');
      assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false);
      await game.assertQuiet();
      await game.close();
    });

// Every error event the page fires from now on, ResizeObserver's loop
// among them, which it reports as an event rather than an exception.
const recordErrors = (game) => game.evaluate(() => {
  window.drelotErrorEvents = [];
  addEventListener('error', (e) => window.drelotErrorEvents.push(e.message || String(e.error)), true);
});
const errorEvents = (game) => game.evaluate(() => window.drelotErrorEvents);

// Zoom changes the ratio and the viewport in CSS pixels together, set here
// through puppeteer's viewport; the resize alone would follow it. The ratio
// alone, which only the ratio's media query tells, is the test after next.
test('zoom while the page is open is followed without a reload, in both windows, with no error event',
  needs('deviceScale', 'ratioChange'), async () => {
  const game = await Game.open(env);
  await recordErrors(game);
  const zoom = async (ratio, k, id) => {
    await game.resize({ width: Math.round(800 / ratio), height: Math.round(600 / ratio),
      deviceScaleFactor: ratio });
    const wide = (id ? 295 : 160) * k / ratio;
    const width = await until(async () => (await game.canvasBox(id)).width, (w) => Math.abs(w - wide) < 0.02);
    assert.ok(Math.abs(width - wide) < 0.02, `at ${ratio} window ${id} is ${width} wide, not ${wide}`);
    await assertSharp(game, id, ratio, k);
  };
  await zoom(1.5, 2, 0);
  await zoom(2, 2, 0);
  // The box keeps its place: zooming out keeps it on the screen.
  await game.menu('KeyO', 'KeyI');
  await game.waitFor(selectors.aboutBox);
  await zoom(1.25, 1, 1);
  await game.key('Enter');
  assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false);
  await assertSharp(game, 0, 1.25, 1);
  assert.deepEqual(await errorEvents(game), []);
  await game.assertQuiet();
  await game.close();
});

// What the picture's observer does when the ratio changes unseen by the
// media query and the resize (as on a move to another monitor, in engines
// that report it so): the picture stands at a scale that is not the fitted
// one, and the observer refits it. Its refit resizes the very box it
// observes, which must not loop the observer. Set here by hand, in every
// engine.
test('the picture\'s observer refits a picture left at another scale, with no ResizeObserver loop', async () => {
  const game = await Game.open(env);
  await recordErrors(game);
  for (const k of [2, 3]) {
    // The page keeps the window's scale on its frame, for its CSS to apply.
    await game.evaluate((k, frame) => document.querySelector(frame).style.setProperty('--k', k), k,
      selectors.windowFrame(0));
    const width = await until(async () => (await game.canvasBox()).width, (w) => w === 160);
    assert.equal(width, 160, `left at k = ${k}, the picture was not refitted`);
    await assertSharp(game, 0, 1, 1);
  }
  assert.deepEqual(await errorEvents(game), []);
  await game.assertQuiet();
  await game.close();
});

// The ratio alone, the viewport's CSS size the same: another monitor, or a
// system scale changed. Only the ratio's media query tells the page, and
// only Firefox's emulated ratio fires it.
test('a change of the device pixel ratio alone is followed without a reload, with no error event',
  needs('ratioAlone'), async () => {
    const game = await Game.open(env);
    await recordErrors(game);
    for (const [ratio, k] of [[1.5, 2], [2, 2], [1, 1], [3, 3]]) {
      await game.resize({ width: 800, height: 600, deviceScaleFactor: ratio });
      const wide = 160 * k / ratio;
      const width = await until(async () => (await game.canvasBox()).width, (w) => Math.abs(w - wide) < 0.02);
      assert.ok(Math.abs(width - wide) < 0.02, `at ${ratio} the window is ${width} wide, not ${wide}`);
      await assertSharp(game, 0, ratio, k);
    }
    assert.deepEqual(await errorEvents(game), []);
    await game.assertQuiet();
    await game.close();
  });

// The host's own hiding and showing of the main window, the page's side of
// its form's Hide and Show (the game itself never hides it): hidden, it
// takes no room on the page; shown again, it stands where it stood and
// plays, and its next picture is sharp on the screen. (The form's Show
// paints the whole picture too; WebKit shows a canvas that came back from
// display: none blank until it is painted.)
test('a main window hidden by the host is not on the page; shown again, it stands as before', async () => {
  const game = await Game.open(env);
  const before = await game.box(selectors.windowFrame(0));
  const hidden = await game.evaluate((frame) => {
    _drelot_window_show(0, 0);
    const w = document.querySelector(frame);
    return [getComputedStyle(w).display, w.getClientRects().length];
  }, selectors.windowFrame(0));
  assert.deepEqual(hidden, ['none', 0]);
  await game.evaluate(() => _drelot_window_show(0, 1));
  assert.deepEqual(await game.box(selectors.windowFrame(0)), before);
  await game.click(RIGHT, 1, 1);
  assert.equal((await game.lookUntil((l) => l.board[1][1] === 'F')).board[1][1], 'F');
  await game.key('F2');
  await game.lookUntil(allCovered);
  await assertSharp(game, 0, 1, 1);
  await game.assertQuiet();
  await game.close();
});

// A game that opens, marks and starts the clock, as the checks below want.
async function playSome(game) {
  await game.click(RIGHT, 0, 0);
  await game.click(LEFT, 5, 5);
  await game.lookUntil((l) => l.board[5][5] !== '#');
}

// The worker and its one cache of the site's files, where the engine runs
// workers for the page; nothing at all where it does not.
test('the page keeps nothing after a game but its own files, in its worker\'s one cache', async () => {
  const game = await Game.open(env);
  await playSome(game);
  const worker = await game.activeWorker();
  const kept = await game.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).map((d) => d.name),
  }));
  assert.deepEqual(kept, { cookie: '', local: 0, session: 0, databases: [] });
  // The cache's name is the copy's address and the release that worker.js was written with.
  const release = /\brelease\s*=\s*["'](\w+)["']/.exec(await readFile(join(build, 'site/worker.js'), 'utf8'))[1];
  const own = worker ? { worker: '/worker.js', caches: { [`DreloT ${env.site.url} ${release}`]: [...siteFiles, ...appFiles].sort() } }
    : { worker: null, caches: {} };
  assert.deepEqual({ worker, caches: await game.cached() }, own);
  if (engineId === 'chromium') {
    // What the browser counts as the origin's storage: the worker and its cache, nothing else.
    const { usageBreakdown } = await game.devtools('Storage.getUsageAndQuota',
      { origin: new URL(env.site.url).origin });
    assert.deepEqual(usageBreakdown.filter((u) => u.usage > 0).map((u) => u.storageType).sort(),
                     ['cache_storage', 'service_workers']);
  }
  await game.assertQuiet();
  await game.close();
});

test('the page asks only for its own files', needs('requests'), async () => {
  const game = await Game.open(env);
  await playSome(game);
  const origin = env.site.url;
  assert.deepEqual(game.requests.filter((u) => !u.startsWith(origin)), []);
  // The program's files, and none but the site's own: a browser may also
  // read what an installed app is shown with (Firefox the touch icon).
  const asked = new Set(game.requests.map((u) => '/' + u.slice(origin.length)));
  assert.deepEqual([...asked].filter((f) => !siteFiles.includes(f) && !appFiles.includes(f)), []);
  assert.deepEqual(siteFiles.filter((f) => !asked.has(f)), []);
  await game.assertQuiet();
  await game.close();
});
