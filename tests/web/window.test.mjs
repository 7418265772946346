// The first window at each level, the page around it, and what it keeps.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { FaceSmile, Game, allCovered, needs, siteFiles, startBrowser, RIGHT, LEFT } from './support/game.mjs';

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
  const caption = await game.text('#drelot-caption-0');
  assert.match(caption, /^\.:DreloT:\. {2}/);
  const order = await game.evaluate(() => {
    const w = document.getElementById('drelot-window-0');
    return [...w.querySelectorAll('.caption, [role=menubar], canvas')].map((e) => e.tagName + ':' + e.className);
  });
  assert.deepEqual(order, ['DIV:caption', 'DIV:', 'CANVAS:'], 'caption, menu bar, picture, in that order');
  await game.assertQuiet();
  await game.close();
});

test('on a screen of two device pixels a CSS pixel, each game pixel is a sharp 2 x 2 block', needs('deviceScale'), async () => {
  const game = await Game.open(env, { deviceScaleFactor: 2 });
  const box = await game.canvasBox();
  assert.deepEqual([box.width, box.height], [160, 211]);
  const shot = await game.page.screenshot({ clip: box, encoding: 'binary', type: 'png', captureBeyondViewport: false });
  const own = await game.page.evaluate(() => {
    const c = document.getElementById('drelot-canvas-0');
    const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
    copy.drawImage(c, 0, 0);
    return Array.from(copy.getImageData(0, 0, c.width, c.height).data);
  });
  // The screenshot is decoded on a blank page: the game's page loads no
  // pictures but its own files.
  const blank = await game.context.newPage();
  const same = await blank.evaluate(async (png, own, width) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const sc = new OffscreenCanvas(img.width, img.height).getContext('2d');
    sc.drawImage(img, 0, 0);
    const shotPixels = sc.getImageData(0, 0, img.width, img.height).data;
    let wrong = 0;
    for (let y = 0; y < img.height; ++y)
      for (let x = 0; x < img.width; ++x) {
        const s = (y * img.width + x) * 4;
        const o = ((y >> 1) * width + (x >> 1)) * 4;
        if (shotPixels[s] !== own[o] || shotPixels[s + 1] !== own[o + 1] || shotPixels[s + 2] !== own[o + 2]) ++wrong;
      }
    return { size: [img.width, img.height], wrong };
  }, Buffer.from(shot).toString('base64'), own, 160);
  assert.deepEqual(same, { size: [320, 422], wrong: 0 });
  await game.assertQuiet();
  await game.close();
});

// A game that opens, marks and starts the clock, as the checks below want.
async function playSome(game) {
  await game.click(RIGHT, 0, 0);
  await game.click(LEFT, 5, 5);
  await game.lookUntil((l) => l.board[5][5] !== '#');
}

test('the page keeps nothing after a game', async () => {
  const game = await Game.open(env);
  await playSome(game);
  const kept = await game.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).map((d) => d.name),
    worker: !!(await navigator.serviceWorker.getRegistration()),
    caches: await caches.keys(),
  }));
  assert.deepEqual(kept, { cookie: '', local: 0, session: 0, databases: [], worker: false, caches: [] });
  await game.assertQuiet();
  await game.close();
});

test('the page asks only for its own files', needs('requests'), async () => {
  const game = await Game.open(env);
  await playSome(game);
  const origin = env.site.url;
  assert.deepEqual(game.requests.filter((u) => !u.startsWith(origin)), []);
  assert.deepEqual([...new Set(game.requests.map((u) => '/' + u.slice(origin.length)))].sort(), [...siteFiles].sort());
  await game.assertQuiet();
  await game.close();
});
