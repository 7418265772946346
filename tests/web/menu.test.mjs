// The menu bar by mouse and by keyboard, F2, the about box and "Koniec".
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Game, LEFT, RIGHT, aboutBoxPicture, allCovered, sleep, startBrowser, until } from './support/game.mjs';
import * as selectors from './support/selectors.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

// Each item as the page shows it: role, caption, underlined key, check mark.
function menuState(game) {
  return game.evaluate(() => [...document.querySelectorAll('[role=menubar] [data-item]')].map((e) => [
    e.getAttribute('role'), e.querySelector('.text').textContent, e.querySelector('u')?.textContent,
    e.getAttribute('aria-checked'), e.dataset.shortcut ?? null,
  ]));
}

const openPopup = (game) => game.evaluate(() =>
  [...document.querySelectorAll('[role=menu]')].findIndex((m) => !m.hidden));

test('the menu bar has the desktop menu: roles, access keys underlined, one check mark, F2 named', async () => {
  const game = await Game.open(env);
  assert.deepEqual(await menuState(game), [
    ['menuitem', 'Gra', 'G', null, null],
    ['menuitem', 'Nowa', 'N', null, 'F2'],
    ['menuitemcheckbox', 'Początkujacy', 'P', 'true', null],
    ['menuitem', 'Średniozaawansowany', 'r', null, null],
    ['menuitem', 'Ekspert', 'E', null, null],
    ['menuitem', 'Koniec', 'K', null, null],
    ['menuitem', 'O programie', 'O', null, null],
    ['menuitem', 'Inormacje', 'I', null, null],
  ]);
  await game.assertQuiet();
  await game.close();
});

// Levels by mouse, with the check mark and the board following, are the
// play levels-and-f2 (replay.test.mjs).

test('keyboard: Alt and the access keys, the arrows, Escape, and F2', async () => {
  const game = await Game.open(env);
  // Alt+G opens "Gra"; the arrows move down to "Ekspert"; Enter chooses it.
  await game.keyDown('Alt');
  await game.key('KeyG');
  await game.keyUp('Alt');
  assert.equal(await openPopup(game), 0);
  for (let i = 0; i < 3; ++i) await game.key('ArrowDown');
  assert.equal(await game.evaluate(() => document.activeElement.textContent), 'Ekspert');
  await game.key('Enter');
  assert.equal((await game.lookUntil((l) => l.width === 480)).width, 480);
  // Right moves to the next menu, Escape closes it and leaves the focus on
  // its name in the bar, a second Escape leaves the bar.
  await game.keyDown('Alt');
  await game.key('KeyG');
  await game.keyUp('Alt');
  await game.key('ArrowRight');
  assert.equal(await openPopup(game), 1);
  await game.key('Escape');
  assert.equal(await openPopup(game), -1);
  assert.equal(await game.evaluate(() => document.activeElement.textContent), 'O programie');
  await game.key('Escape');
  assert.equal(await game.evaluate(() => document.activeElement === document.body), true);
  // The item's letter chooses it.
  await game.menu('KeyG', 'KeyR');
  assert.equal((await game.lookUntil((l) => l.width === 256)).counter, '040');
  // F2 deals a new game in the middle of one.
  await game.click(RIGHT, 0, 0);
  await game.click(LEFT, 9, 9);
  let shown = await game.lookUntil((l) => l.clock !== '0000' && !allCovered(l), 3000);
  assert.ok(!allCovered(shown));
  await game.key('F2');
  shown = await game.lookUntil((l) => allCovered(l) && l.clock === '0000');
  assert.ok(allCovered(shown), shown.board.join('\n'));
  assert.deepEqual([shown.width, shown.counter, shown.clock], [256, '040', '0000']);
  // So does F2 with the left button still down on the board.
  await game.click(RIGHT, 0, 0);
  assert.equal((await game.lookUntil((l) => l.counter === '039')).counter, '039');
  await game.press(LEFT, await game.cellPoint(5, 5));
  await game.key('F2');
  shown = await game.lookUntil((l) => allCovered(l) && l.counter === '040');
  await game.release(LEFT);
  assert.ok(allCovered(shown), shown.board.join('\n'));
  assert.equal(shown.counter, '040');
  // The release ends the old game's press: in the new game it opens nothing
  // and starts no clock (it only sets the face by the face's rule).
  await sleep(1200);
  const released = await game.look();
  assert.ok(allCovered(released), `the release opened a cell:\n${released.board.join('\n')}`);
  assert.deepEqual([released.counter, released.clock], ['040', '0000']);
  await game.assertQuiet();
  await game.close();
});

test('keys that are no shortcut do nothing, a quotation mark and F2 with a modifier among them, in the page and in an open menu', async () => {
  const game = await Game.open(env);
  const keys = ['"', '\'', '[', ']', '\\', '`'];
  for (const key of keys) await game.key(key);
  await game.keyDown('Alt');
  await game.key('KeyG');
  await game.keyUp('Alt');
  for (const key of keys) await game.key(key);
  assert.equal(await openPopup(game), 0, 'a key that chooses nothing closed the menu');
  await game.key('Escape');
  await sleep(300);
  const shown = await game.look();
  assert.deepEqual([shown.width, shown.counter, shown.clock], [160, '010', '0000']);
  assert.ok(allCovered(shown), shown.board.join('\n'));
  // F2 with Shift, Ctrl or Alt is no F2: the flag stays. (A second Escape
  // leaves the bar, where F2 would be no shortcut at all.)
  await game.key('Escape');
  assert.equal(await game.evaluate(() => document.activeElement === document.body), true);
  await game.click(RIGHT, 0, 0);
  assert.equal((await game.lookUntil((l) => l.counter === '009')).counter, '009');
  for (const modifier of ['Shift', 'Control', 'Alt']) {
    await game.keyDown(modifier);
    await game.key('F2');
    await game.keyUp(modifier);
  }
  await sleep(300);
  assert.equal((await game.look()).counter, '009', 'F2 with a modifier dealt a new game');
  await game.assertQuiet();
  await game.close();
});

// Escape, Enter, OK and the close button, with the board taking no press
// behind the box, are the play about-box (replay.test.mjs, on a page built
// with emscripten's assertions). Here what the page alone does: the box's
// elements made at its first showing, its native OK, the page's own clock
// counting on behind it; on the site built with assertions too, where the
// modal wait traps if Asyncify would unwind through a function it has not
// instrumented.
for (const [site, checked] of [['', false], [', on the site built with assertions', true]])
test(`the about box: made at its first showing, with its OK, over the page's own clock, which counts on${site}`,
  async () => {
  const game = await Game.open(env, { checked });
  await game.click(RIGHT, 3, 3);  // the clock starts with a press
  assert.equal(await game.exists(selectors.dialog), false, 'the about box was made before its first showing');
  await game.menu('KeyO', 'KeyI');
  await game.waitFor(selectors.aboutBox);
  const clockThen = (await game.look()).clock;
  await sleep(2700);
  const clockNow = (await game.look()).clock;
  assert.ok(+clockNow >= +clockThen + 2, `the clock stood still behind the box: ${clockThen} then ${clockNow}`);
  assert.equal(await game.text(selectors.aboutBoxOk), 'OK');
  await game.key('Enter');
  assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false, 'Enter left the about box open');
  await game.assertQuiet();
  await game.close();
});

test('"Koniec" ends the program with a page that can start it again', async () => {
  const game = await Game.open(env);
  // Each timeout that fires once the program has ended is counted.
  await game.evaluate(() => {
    window.firedAfterEnd = 0;
    const set = window.setTimeout;
    window.setTimeout = (f, ms, ...args) => set(() => {
      if (document.querySelector('main.ended')) ++window.firedAfterEnd;
      f(...args);
    }, ms);
  });
  await game.click(RIGHT, 0, 0);  // the clock runs
  assert.equal((await game.lookUntil((l) => l.clock === '0001', 3000)).clock, '0001');
  await game.menu('KeyG', 'KeyK');
  await game.waitFor(selectors.endedPage);
  assert.equal(await game.exists(selectors.canvas(0)), false);
  assert.match(await game.text(selectors.endedPage), /zakończył działanie/);
  await sleep(1200);  // no timer of the ended game may fire into it
  assert.equal(await game.evaluate(() => window.firedAfterEnd), 0, 'a timer fired after the end');
  await game.assertQuiet();
  await game.clickOn(selectors.startAgainLink);
  await game.waitFor(selectors.canvas(0));
  const shown = await game.lookUntil((l) => allCovered(l) && l.counter === '010');
  assert.equal(shown.counter, '010');
  await game.assertQuiet();
  await game.close();
});

test('the about box: its link opens the address in a new tab, the box stays open; the hand shows over the link only', async () => {
  const game = await Game.open(env);
  await game.menu('KeyO', 'KeyI');
  await game.waitFor(selectors.aboutBox);
  const box = await game.canvasBox(1);
  assert.deepEqual([box.width, box.height, box.x % 1, box.y % 1], [295, 182, 0, 0], 'whole pixels, unscaled');
  const shown = await game.pixels(1);
  assert.ok(shown.bytes.equals(aboutBoxPicture()), 'the box shows another picture than the core paints');
  const cursorAt = async (x, y) => {
    await game.move(await game.point(x, y, 1));
    return game.evaluate(() => getComputedStyle(document.getElementById('drelot-canvas-1')).cursor);
  };
  // The link stands at (19, 66) of the box's client area.
  assert.equal(await cursorAt(40, 71), 'pointer');
  assert.equal(await cursorAt(40, 100), 'auto');
  // What the page asks of the browser: a tab that cannot reach back to the
  // game and is not told where it came from.
  await game.evaluate(() => {
    const open = window.open;
    window.open = (...args) => { window.openedWith = args; return open.apply(window, args); };
  });
  const opened = await game.newTab(async () => {
    await game.press(LEFT, await game.point(40, 71, 1));
    await game.release(LEFT);
  });
  assert.equal(opened, 'https://drelot.example.org/', 'no new tab opened at the address');
  const [, name, features] = await game.evaluate(() => window.openedWith);
  assert.equal(name, '_blank');
  assert.deepEqual(features.split(',').map((f) => f.trim()).sort(), ['noopener', 'noreferrer']);
  assert.equal(await game.aboutBoxOpen(), true, 'the link closed the about box');
  await game.key('Enter');
  assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false);
  await game.assertQuiet();
  await game.close();
});
