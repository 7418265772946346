// A phone: the expert window across the screen both ways, taps and held
// touches on the larger cells, and two fingers that zoom the page in.
// The phone's viewport, ratio and touch are puppeteer's, in Chromium and
// Firefox; in WebKit the window's size, the display's scale and touches
// made in the page. The pinch (two fingers moved one by one, through the
// DevTools protocol, that the browser zooms under) is Chromium's alone.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { FaceSmile, Game, allCovered, needs, sleep, startBrowser } from './support/game.mjs';
import { pageId } from './support/page-structure.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

const phone = { deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// The main window's frame and picture in CSS pixels, and what the page
// would scroll by.
const windowOnPage = (game) => game.evaluate((frameId, canvasId) => {
  const frame = document.getElementById(frameId).getBoundingClientRect();
  const canvas = document.getElementById(canvasId).getBoundingClientRect();
  const view = document.documentElement;
  return {
    frame: [frame.left, frame.top, frame.right, frame.bottom],
    canvas: [canvas.width, canvas.height],
    view: [view.clientWidth, view.clientHeight],
    overflow: [view.scrollWidth - view.clientWidth, view.scrollHeight - view.clientHeight],
  };
}, pageId('window'), pageId('canvas'));

for (const [way, width, height] of [['portrait', 360, 740], ['landscape', 740, 360]])
  test(`an expert game fits a ${width} x ${height} phone (${way}) at two device pixels a game pixel; a tap opens, a held touch flags`,
    needs('deviceScale', 'touch'), async () => {
      const game = await Game.open(env, { ...phone, width, height });
      await game.menu('KeyG', 'KeyE');
      await game.lookUntil((l) => l.width === 480 && allCovered(l));
      const shown = await windowOnPage(game);
      assert.deepEqual(shown.view, [width, height]);
      assert.deepEqual(shown.canvas.map((v) => Math.round(v * 3)), [480 * 2, 307 * 2], 'k = 2');
      const [left, top, right, bottom] = shown.frame;
      assert.ok(left >= 0 && top >= 0 && right <= width && bottom <= height, `the window stands at ${shown.frame}`);
      assert.deepEqual(shown.overflow, [0, 0], 'the page scrolls');

      let p = await game.cellPoint(29, 15);
      await game.touchStart(p);
      await sleep(700);
      await game.touchEnd();
      let look = await game.lookUntil((l) => l.board[15][29] === 'F');
      assert.deepEqual([look.board[15][29], look.counter, look.face], ['F', '098', FaceSmile]);
      p = await game.cellPoint(0, 0);
      await game.tap(p);
      look = await game.lookUntil((l) => l.board[0][0] !== '#');
      assert.ok(!['#', 'F', '?'].includes(look.board[0][0]), `the tap left ${look.board[0][0]}`);
      await game.assertQuiet();
      await game.close();
    });

test('two fingers over the picture zoom the page and touch no cell', needs('deviceScale', 'touchPoints', 'pinch'),
  async () => {
  const game = await Game.open(env, { ...phone, width: 360, height: 740 });
  const box = await game.canvasBox();
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  const fingers = (apart) => [{ x: x - apart, y, id: 1 }, { x: x + apart, y, id: 2 }];
  await game.touch('touchStart', fingers(20).slice(0, 1));
  await game.touch('touchStart', fingers(20));
  for (let apart = 26; apart <= 80; apart += 6) await game.touch('touchMove', fingers(apart));
  await game.touch('touchEnd', []);
  const zoom = await game.evaluate(() => visualViewport.scale);
  assert.ok(zoom > 1.2, `the page is at ${zoom} after the pinch`);
  await sleep(700);
  const shown = await game.look();
  assert.ok(allCovered(shown), shown.board.join('\n'));
  await game.assertQuiet();
  await game.close();
});
