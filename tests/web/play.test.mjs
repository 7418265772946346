// Playing with real mouse and touch input: losing, marking, the capture of
// a left press, taps and long presses.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { FaceOh, FaceSad, FaceSmile, Game, LEFT, RIGHT, allCovered, needs, sleep, startBrowser,
  until } from './support/game.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

// What a loss shows, and how marks drive the counter, the plays in
// tests/plays check frame by frame on every engine (replay.test.mjs); the
// page's own timer, which a replay turns by hand, is checked here.
test('after a loss the page\'s own clock takes its last step and then stays', async () => {
  const game = await Game.open(env);
  await game.playUntilLoss();
  await game.lookUntil((l) => l.face === FaceSad);
  // The tick after the loss still counts (let it come, late as it may be
  // on a busy machine); then the clock stays.
  await sleep(2000);
  const stopped = (await game.look()).clock;
  assert.notEqual(stopped, '0000');
  await sleep(2200);
  assert.equal((await game.look()).clock, stopped, 'the clock runs on after the loss');
  await game.assertQuiet();
  await game.close();
});

test('a left press holds the pointer: its release outside the canvas still reaches the board', async () => {
  const game = await Game.open(env);
  for (let deal = 1; ; ++deal) {
    assert.ok(deal <= 20, 'every first press hit a mine');
    await game.lookUntil(allCovered);
    await game.press(LEFT, await game.cellPoint(4, 4));
    const held = await game.lookUntil((l) => l.board[4][4] !== '#');
    // A mine under the first press loses at once: deal again.
    if (held.board[4][4] === 'X') {
      await game.release(LEFT);
      await game.key('F2');
      continue;
    }
    assert.equal(held.face, FaceOh, 'surprised while the left button is down');
    // Out of the canvas, past the window's frame, to the page's far corner.
    const box = await game.canvasBox();
    await game.move({ x: box.x + box.width + 200, y: box.y + box.height + 150 }, 4);
    await game.release(LEFT);
    const released = await game.lookUntil((l) => l.face !== FaceOh);
    assert.equal(released.face, FaceSmile, 'the release outside never reached the board');
    break;
  }
  await game.assertQuiet();
  await game.close();
});

test('a tap opens a cell; a long press flags one without a surprised face; a moving touch does neither', needs('touch'),
     async () => {
  const game = await Game.open(env, { hasTouch: true });
  let p = await game.cellPoint(2, 3);
  await game.touchStart(p);
  await sleep(250);
  assert.equal((await game.look()).face, FaceSmile, 'a touch is not yet a press');
  await sleep(500);
  await game.touchEnd();
  let shown = await game.lookUntil((l) => l.board[3][2] === 'F');
  assert.equal(shown.board[3][2], 'F');
  assert.equal(shown.counter, '009');
  assert.equal(shown.face, FaceSmile);

  p = await game.cellPoint(7, 7);
  await game.touchStart(p);
  await game.touchMove({ x: p.x + 30, y: p.y + 5 });
  await sleep(700);
  await game.touchEnd();
  await sleep(200);
  shown = await game.look();
  assert.equal(shown.board[7][7], '#', 'a drag opened or marked a cell');
  assert.equal(shown.board.join('').replace(/[#F]/g, ''), '');

  p = await game.cellPoint(8, 1);
  await game.tap(p);
  shown = await game.lookUntil((l) => l.board[1][8] !== '#');
  assert.notEqual(shown.board[1][8], '#', 'the tap opened nothing');
  assert.notEqual(shown.board[1][8], 'F');
  await game.assertQuiet();
  await game.close();
});

// Once the fingers have lifted, and past a long press too, no cell is
// open or marked.
async function assertNoCellTouched(game, message) {
  await sleep(700);
  const shown = await game.look();
  assert.equal(shown.board.join('').replace(/#/g, ''), '', message);
}

// After fingers that did nothing, a tap still opens a cell; the page wrote
// nothing. The game is closed then.
async function tapStillOpens(game) {
  const p = await game.cellPoint(8, 1);
  await game.tap(p);
  const shown = await game.lookUntil((l) => l.board[1][8] !== '#');
  assert.notEqual(shown.board[1][8], '#', 'the tap after two fingers opened nothing');
  await game.assertQuiet();
  await game.close();
}

test('two fingers make no tap, however they land and lift, and the next tap still opens a cell',
     needs('touch', 'touchPoints'), async () => {
  const game = await Game.open(env, { hasTouch: true });
  const a = await game.cellPoint(2, 2);
  const b = await game.cellPoint(6, 6);
  const one = { x: a.x, y: a.y, id: 1 };
  const two = { x: b.x, y: b.y, id: 2 };
  // A move that leaves a finger out lifts that finger; an end lifts the rest.
  const cases = {
    'one after the other, the first lifted first': [['touchStart', [one]], ['touchStart', [one, two]],
      ['touchMove', [two]], ['touchEnd', []]],
    'one after the other, the second lifted first': [['touchStart', [one]], ['touchStart', [one, two]],
      ['touchMove', [one]], ['touchEnd', []]],
    'together, lifted together': [['touchStart', [one, two]], ['touchEnd', []]],
    'together, lifted one by one': [['touchStart', [one, two]], ['touchMove', [two]], ['touchEnd', []]],
  };
  for (const [name, events] of Object.entries(cases)) {
    for (const [type, points] of events) await game.touch(type, points);
    await assertNoCellTouched(game, `two fingers ${name} opened or marked a cell`);
  }
  await tapStillOpens(game);
});

// Chromium sends each finger's landing as an event of its own; another
// browser may send fingers that land together in one event, as the page's
// touch events allow. Such events are made here, on the element under the
// fingers (the canvas).
test('two fingers landing in one touch event make no tap, whether they lift together or one by one',
     needs('touch', 'touchMade'),
     async () => {
  const game = await Game.open(env, { hasTouch: true });
  const a = await game.cellPoint(2, 2);
  const b = await game.cellPoint(6, 6);
  const cases = { 'together': [[1, 2]], 'one by one': [[1], [2]] };
  for (const [name, lifts] of Object.entries(cases)) {
    const fingers = [{ id: 1, ...a }, { id: 2, ...b }];
    const events = [['touchstart', fingers, fingers]];
    let down = fingers;
    for (const ids of lifts) {
      down = down.filter((f) => !ids.includes(f.id));
      events.push(['touchend', down, fingers.filter((f) => ids.includes(f.id))]);
    }
    await game.touchEvents(events);
    await assertNoCellTouched(game, `two fingers lifted ${name} opened or marked a cell`);
  }
  await tapStillOpens(game);
});

test('a finger on the page beside the window, then one on the board: nothing opens, the page writes no error',
     needs('touch', 'touchPoints'), async () => {
  const game = await Game.open(env, { hasTouch: true });
  const box = await game.canvasBox();
  const a = await game.cellPoint(2, 2);
  const beside = { x: box.x + box.width + 150, y: a.y, id: 1 };
  const on = { x: a.x, y: a.y, id: 2 };
  await game.touch('touchStart', [beside]);
  await game.touch('touchStart', [beside, on]);
  await game.touch('touchEnd', []);
  await assertNoCellTouched(game, 'two fingers opened or marked a cell');
  await game.assertQuiet();
  await game.close();
});

// The board hears fingers anywhere on the page: a second one, beside the
// window, before or after the board's, ends the board finger's tap and its
// long press, whichever lifts first; and once all are up, the next touch is
// a tap or a long press as ever. Each way, quick and held past a long press,
// then a tap or a hold in turn on a fresh game.
test('a finger on the board and one beside the window, in either order, lifted together or apart, neither open nor flag; a tap and a hold after them do',
     needs('touch', 'fingers'), async () => {
  const game = await Game.open(env, { hasTouch: true });
  const box = await game.canvasBox();
  const board = await game.cellPoint(2, 2);
  const beside = { x: box.x + box.width + 150, y: board.y };
  const lifts = { 'together': [[1, 2]], 'the board\'s first': [[1], [2]], 'the other first': [[2], [1]] };
  const wrong = [];
  let check = 0;
  for (const [order, landing] of [['board, then beside', [1, 2]], ['beside, then board', [2, 1]]])
    for (const [lifted, steps] of Object.entries(lifts))
      for (const held of [100, 700]) {
        const name = `${order}, lifted ${lifted}, after ${held} ms`;
        await game.key('F2');
        await game.lookUntil(allCovered);
        for (const id of landing) await game.land({ [id]: id === 1 ? board : beside });
        await sleep(held);
        for (const ids of steps) await game.lift(ids);
        await sleep(200);
        let shown = await game.look();
        if (!allCovered(shown)) wrong.push(`${name}: the fingers opened or marked a cell`);
        // A tap, or a hold, on a cell of its own.
        const tap = check++ % 2 === 0;
        const [col, row] = tap ? [8, 1] : [5, 7];
        await game.land({ 3: await game.cellPoint(col, row) });
        await sleep(tap ? 50 : 700);
        await game.lift([3]);
        const done = tap ? (l) => !['#', 'F'].includes(l.board[row][col]) : (l) => l.board[row][col] === 'F';
        shown = await game.lookUntil(done, 1500);
        if (!done(shown)) wrong.push(`${name}: the ${tap ? 'tap' : 'hold'} after left ${shown.board[row][col]}`);
      }
  assert.deepEqual(wrong, []);
  await game.assertQuiet();
  await game.close();
});

test('a busy page gets one late tick for the periods it missed; the clock never runs ahead of time', async () => {
  const game = await Game.open(env);
  // The press's time and each reading's, by the page's own clock.
  await game.evaluate(() => addEventListener('mousedown', (e) => { window.pressedAt = e.timeStamp; }));
  await game.click(RIGHT, 0, 0);  // a right press starts the clock too
  const pressedAt = await game.evaluate(() => window.pressedAt);
  // At each reading the clock shows no more seconds than have passed.
  const read = async () => {
    const shown = await game.look();
    const passed = (shown.at - pressedAt) / 1000;
    assert.ok(+shown.clock <= passed, `the clock showed ${shown.clock} after ${passed} s`);
    return shown;
  };
  let shown = await until(read, (l) => l.clock === '0001', 3000);
  assert.equal(shown.clock, '0001');
  // The page's thread is held for three and a half periods.
  await game.evaluate(() => { const end = performance.now() + 3500; while (performance.now() < end); });
  await sleep(300);
  shown = await read();
  assert.equal(shown.clock, '0002', 'missed periods were ticked one by one');
  shown = await until(read, (l) => l.clock === '0004', 3000);
  assert.equal(shown.clock, '0004');
  await game.assertQuiet();
  await game.close();
});

test('no context menu over the game: a right press on the board is the game\'s alone', async () => {
  const game = await Game.open(env);
  await game.evaluate(() => {
    window.contextMenus = [];
    addEventListener('contextmenu', (e) => window.contextMenus.push(e.defaultPrevented));
  });
  await game.click(RIGHT, 6, 6);
  assert.equal((await game.lookUntil((l) => l.board[6][6] === 'F')).board[6][6], 'F');
  assert.deepEqual(await game.evaluate(() => window.contextMenus), [true]);
  await game.assertQuiet();
  await game.close();
});
