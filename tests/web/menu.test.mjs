// The menu bar by mouse and by keyboard, F2, the about box and "Koniec".
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Game, LEFT, RIGHT, aboutBoxPicture, allCovered, sleep, startBrowser, until } from './support/game.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

// Each item as the page shows it: role, caption, underlined key, check mark.
function menuState(page) {
  return page.evaluate(() => [...document.querySelectorAll('[role=menubar] [data-item]')].map((e) => [
    e.getAttribute('role'), e.querySelector('.text').textContent, e.querySelector('u')?.textContent,
    e.getAttribute('aria-checked'), e.dataset.shortcut ?? null,
  ]));
}

const openPopup = (page) => page.evaluate(() =>
  [...document.querySelectorAll('[role=menu]')].findIndex((m) => !m.hidden));

test('the menu bar has the desktop menu: roles, access keys underlined, one check mark, F2 named', async () => {
  const game = await Game.open(env);
  assert.deepEqual(await menuState(game.page), [
    ['menuitem', 'Gra', 'G', null, null],
    ['menuitem', 'Nowa', 'N', null, 'F2'],
    ['menuitemcheckbox', 'Początkujacy', 'P', 'true', null],
    ['menuitem', 'Średniozaawansowany', 'r', null, null],
    ['menuitem', 'Ekspert', 'E', null, null],
    ['menuitem', 'Koniec', 'K', null, null],
    ['menuitem', 'O programie', 'O', null, null],
    ['menuitem', 'Inormacje', 'I', null, null],
  ]);
  game.assertQuiet();
  await game.close();
});

test('levels by mouse: the check mark moves and the board follows', async () => {
  const game = await Game.open(env);
  const choose = async (caption) => {
    await game.page.click('[role=menubar] .top > [role=menuitem]');
    await game.page.waitForSelector('[role=menu]:not([hidden])');
    const items = await game.page.$$('[role=menu]:not([hidden]) [data-item]');
    for (const item of items)
      if ((await item.evaluate((e) => e.querySelector('.text').textContent)) === caption) await item.click();
  };
  await choose('Ekspert');
  let shown = await game.lookUntil((l) => l.width === 480);
  assert.deepEqual([shown.width, shown.counter], [480, '099']);
  assert.equal(await openPopup(game.page), -1, 'the menu closes after a choice');
  let checked = (await menuState(game.page)).filter((i) => i[3] === 'true').map((i) => i[1]);
  assert.deepEqual(checked, ['Ekspert']);
  await choose('Średniozaawansowany');
  shown = await game.lookUntil((l) => l.width === 256);
  assert.deepEqual([shown.width, shown.height, shown.counter], [256, 307, '040']);
  checked = (await menuState(game.page)).filter((i) => i[3] === 'true').map((i) => i[1]);
  assert.deepEqual(checked, ['Średniozaawansowany']);
  game.assertQuiet();
  await game.close();
});

test('keyboard: Alt and the access keys, the arrows, Escape, and F2', async () => {
  const game = await Game.open(env);
  const kb = game.page.keyboard;
  // Alt+G opens "Gra"; the arrows move down to "Ekspert"; Enter chooses it.
  await kb.down('Alt');
  await kb.press('KeyG');
  await kb.up('Alt');
  assert.equal(await openPopup(game.page), 0);
  for (let i = 0; i < 3; ++i) await kb.press('ArrowDown');
  assert.equal(await game.page.evaluate(() => document.activeElement.textContent), 'Ekspert');
  await kb.press('Enter');
  assert.equal((await game.lookUntil((l) => l.width === 480)).width, 480);
  // Right moves to the next menu, Escape closes it and leaves the focus on
  // its name in the bar, a second Escape leaves the bar.
  await kb.down('Alt');
  await kb.press('KeyG');
  await kb.up('Alt');
  await kb.press('ArrowRight');
  assert.equal(await openPopup(game.page), 1);
  await kb.press('Escape');
  assert.equal(await openPopup(game.page), -1);
  assert.equal(await game.page.evaluate(() => document.activeElement.textContent), 'O programie');
  await kb.press('Escape');
  assert.equal(await game.page.evaluate(() => document.activeElement === document.body), true);
  // The item's letter chooses it.
  await game.menu('KeyG', 'KeyR');
  assert.equal((await game.lookUntil((l) => l.width === 256)).counter, '040');
  // F2 deals a new game in the middle of one.
  await game.click(RIGHT, 0, 0);
  await game.click(LEFT, 9, 9);
  let shown = await game.lookUntil((l) => l.clock !== '0000' && !allCovered(l), 3000);
  assert.ok(!allCovered(shown));
  await kb.press('F2');
  shown = await game.lookUntil((l) => allCovered(l) && l.clock === '0000');
  assert.ok(allCovered(shown), shown.board.join('\n'));
  assert.deepEqual([shown.width, shown.counter, shown.clock], [256, '040', '0000']);
  game.assertQuiet();
  await game.close();
});

test('the about box: Escape leaves it open, Enter closes it, the clock counts on, the close button closes it', async () => {
  const game = await Game.open(env);
  await game.click(RIGHT, 3, 3);  // the clock starts with a press
  await game.menu('KeyO', 'KeyI');
  await game.page.waitForSelector('dialog[open]');
  const clockThen = (await game.look()).clock;
  await game.page.keyboard.press('Escape');
  await sleep(500);
  await game.page.keyboard.press('Escape');
  await sleep(2700);
  assert.equal(await game.aboutBoxOpen(), true, 'Escape closed the about box');
  const clockNow = (await game.look()).clock;
  assert.ok(+clockNow >= +clockThen + 2, `the clock stood still behind the box: ${clockThen} then ${clockNow}`);
  assert.equal(await game.page.$eval('dialog[open] button.default', (b) => b.textContent), 'OK');
  await game.page.keyboard.press('Enter');
  assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false, 'Enter left the about box open');
  // The main window takes input again; the box comes back and its close
  // button closes it.
  await game.menu('KeyO', 'KeyI');
  await game.page.waitForSelector('dialog[open]');
  await game.page.click('dialog[open] .caption .close');
  assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false, 'the close button left it open');
  await game.click(RIGHT, 4, 4);
  assert.equal((await game.lookUntil((l) => l.board[4][4] === 'F')).board[4][4], 'F');
  game.assertQuiet();
  await game.close();
});

test('"Koniec" ends the program with a page that can start it again', async () => {
  const game = await Game.open(env);
  // Each timeout that fires once the program has ended is counted.
  await game.page.evaluate(() => {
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
  await game.page.waitForSelector('main.ended');
  assert.equal(await game.page.$('#drelot-canvas-0'), null);
  assert.match(await game.page.$eval('main.ended', (e) => e.textContent), /zakończył działanie/);
  await sleep(1200);  // no timer of the ended game may fire into it
  assert.equal(await game.page.evaluate(() => window.firedAfterEnd), 0, 'a timer fired after the end');
  game.assertQuiet();
  await Promise.all([game.page.waitForNavigation(), game.page.click('main.ended a')]);
  await game.page.waitForSelector('#drelot-canvas-0');
  const shown = await game.lookUntil((l) => allCovered(l) && l.counter === '010');
  assert.equal(shown.counter, '010');
  game.assertQuiet();
  await game.close();
});

test('the about box: its link opens the address in a new tab, the box stays open; the hand shows over the link only', async () => {
  const game = await Game.open(env);
  await game.menu('KeyO', 'KeyI');
  await game.page.waitForSelector('dialog[open]');
  const box = await game.canvasBox(1);
  assert.deepEqual([box.width, box.height, box.x % 1, box.y % 1], [295, 182, 0, 0], 'whole pixels, unscaled');
  const shown = await game.pixels(1);
  assert.ok(shown.bytes.equals(aboutBoxPicture()), 'the box shows another picture than the core paints');
  const cursorAt = async (x, y) => {
    await game.page.mouse.move(box.x + x, box.y + y);
    return game.page.$eval('#drelot-canvas-1', (c) => getComputedStyle(c).cursor);
  };
  // The link stands at (19, 66) of the box's client area.
  assert.equal(await cursorAt(40, 71), 'pointer');
  assert.equal(await cursorAt(40, 100), 'auto');
  const opened = new Promise((done) => env.browser.once('targetcreated', done));
  await game.page.mouse.move(box.x + 40, box.y + 71);
  await game.page.mouse.down();
  await game.page.mouse.up();
  const target = await Promise.race([opened, sleep(5000).then(() => null)]);
  assert.ok(target, 'no new tab opened');
  assert.equal(target.url(), 'https://drelot.example.org/');
  assert.equal(await game.aboutBoxOpen(), true, 'the link closed the about box');
  const tab = await target.page();
  if (tab) await tab.close();
  await game.page.keyboard.press('Enter');
  assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false);
  game.assertQuiet();
  await game.close();
});
