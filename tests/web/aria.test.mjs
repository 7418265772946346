// What a screen reader finds on the page and what the board's keys do, on
// the test page of replays, dealt from a seed, beside the core dealt alike
// (support/twin.mjs): after every step the canvas is the core's picture,
// and what the page says is the core's description of it. Chromium's
// accessibility tree shows the grid, the panel's texts, the live region
// and the about box; axe-core finds nothing wrong in any engine.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import { Game, LEFT, aboutBoxPicture, needs, shrinkScreen, startBrowser, until } from './support/game.mjs';
import { axTree, besidePicture, clickNode, find, findAll, focusedCell, gridOf, liveLines,
  withRole } from './support/ax-tree.mjs';
import { axeViolations } from './support/axe.mjs';
import { selectors } from './support/page-structure.mjs';
import { replayCommand } from './support/replay.mjs';
import * as select from './support/selectors.mjs';
import { CoreTwin } from './support/twin.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

// The first seed whose deal lets the cell at (col, row) open without a
// loss, at least `opened` cells at once, and leaves covered cells for more:
// the game below plays on past it.
function seedOpening(col, row, opened = 1) {
  for (let seed = 1; seed <= 1000; ++seed) {
    const twin = new CoreTwin(seed);
    const dealt = twin.description().cells.flat();
    twin.open(col, row);
    const d = twin.description();
    const covered = d.cells.flat().filter((n, i) => n === dealt[i]).length;
    if (!d.lost && covered > 10 && dealt.length - covered >= opened) return seed;
  }
  return assert.fail(`no seed up to 1000 opens ${opened} cells at (${col}, ${row})`);
}

// The test page dealt from the seed, and the core beside it.
async function seeded(seed) {
  const game = await Game.open(env, { url: env.replaySite.url });
  assert.equal(await replayCommand(game, `seed ${seed}`), 'ok');
  return { game, twin: new CoreTwin(seed) };
}

// The main window's canvas shows the core's picture (within the page's
// usual 5 s, or the test fails).
async function showsTheCore(game, twin, step) {
  const expected = twin.picture();
  const same = (p) => p.width === expected.width && p.height === expected.height && p.bytes.equals(expected.bytes);
  assert.ok(same(await until(() => game.pixels(0), same)), `${step}: the canvas is not the core's picture`);
}

// Chromium's accessibility tree holds the core's description: the grid of
// named cells, the panel's texts, the cell that has the focus where the
// keys' cursor is (when the board has the focus).
async function saysTheCore(game, twin, step, { focused = null } = {}) {
  const d = twin.description();
  const want = { grid: { name: d.board, rows: d.cells }, status: d.status, focused };
  const read = async () => {
    const tree = await axTree(game);
    return { grid: gridOf(tree), status: besidePicture(tree).texts, focused: focusedCell(tree) };
  };
  assert.deepEqual(await until(read, (got) => isDeepStrictEqual(got, want)), want, step);
}

async function liveSays(game, lines, step) {
  assert.deepEqual(await until(async () => liveLines(await axTree(game)), (l) => isDeepStrictEqual(l, lines)), lines,
    `${step}: the live region`);
}

// Keys from the board's cell to another, as the arrows take them.
function arrowsTo([fromCol, fromRow], [col, row]) {
  const keys = [];
  for (let c = fromCol; c !== col; c += Math.sign(col - c))
    keys.push(col > c ? ['ArrowRight', 'Right'] : ['ArrowLeft', 'Left']);
  for (let r = fromRow; r !== row; r += Math.sign(row - r))
    keys.push(row > r ? ['ArrowDown', 'Down'] : ['ArrowUp', 'Up']);
  return keys;
}

test('a beginner game through the accessibility tree and the keys alone, the canvas the core\'s after each step',
  needs('accessibilityTree'), async () => {
    const start = [2, 2];
    const { game, twin } = await seeded(seedOpening(...start));
    const dealt = twin.description();
    await showsTheCore(game, twin, 'the deal');
    await saysTheCore(game, twin, 'the deal');
    // The board is one stop of the Tab key, on the keys' cursor.
    let tree = await axTree(game);
    for (let tabs = 0; tabs < 5 && !focusedCell(tree); ++tabs) {
      await game.key('Tab');
      tree = await axTree(game);
    }
    assert.deepEqual(focusedCell(tree), dealt.cursor,
      'Tab reached no cell of the board, or another than the cursor\'s');
    await game.key('Tab');
    assert.equal(focusedCell(await axTree(game)), null, 'a second Tab stayed on the board');
    await game.key('Tab', ['Shift']);
    await saysTheCore(game, twin, 'back on the board', { focused: dealt.cursor });
    await showsTheCore(game, twin, 'the board has the focus, no key has moved the cursor');

    for (const [key, coreKey] of arrowsTo(dealt.cursor, start)) {
      await game.key(key);
      twin.key(coreKey);
    }
    await showsTheCore(game, twin, 'the arrows');
    await saysTheCore(game, twin, 'the arrows', { focused: start });
    await game.key('Enter');
    twin.key('Enter');
    await showsTheCore(game, twin, 'Enter');
    await saysTheCore(game, twin, 'Enter', { focused: start });
    // The clock's text follows it; the live region says nothing of it.
    const saidBefore = liveLines(await axTree(game));
    assert.equal(await replayCommand(game, 'tick 3'), 'ok');
    twin.tick(3);
    await showsTheCore(game, twin, 'three ticks');
    await saysTheCore(game, twin, 'three ticks', { focused: start });
    assert.deepEqual(liveLines(await axTree(game)), saidBefore, 'the live region told of the clock');

    // A mark on the first covered cell, and the counter that it changes.
    const covered = () => twin.description().cells.flatMap((names, row) => names.map((n, col) => [col, row, n]))
      .filter(([col, row, n]) => n === dealt.cells[row][col]).map(([col, row]) => [col, row]);
    const marked = covered()[0];
    for (const [key, coreKey] of arrowsTo(start, marked)) {
      await game.key(key);
      twin.key(coreKey);
    }
    await game.key('m');
    twin.key('Mark');
    await showsTheCore(game, twin, 'M');
    await saysTheCore(game, twin, 'M', { focused: marked });
    assert.notEqual(twin.description().status[0], dealt.status[0], 'the mark left the counter as it was');
    await liveSays(game, [twin.description().status[0]], 'M');

    // Cells opened by the screen reader's click on them, in reading order,
    // until a mine goes off.
    for (const [col, row] of covered().filter(([c, r]) => c !== marked[0] || r !== marked[1])) {
      const cells = findAll(find(await axTree(game), withRole('grid')), withRole('gridcell'));
      const cell = cells[row * dealt.cells[0].length + col];
      await clickNode(game, cell);
      twin.open(col, row);
      await showsTheCore(game, twin, `a click on cell (${col}, ${row})`);
      await saysTheCore(game, twin, `a click on cell (${col}, ${row})`, { focused: [col, row] });
      if (twin.description().lost) break;
    }
    const lost = twin.description();
    assert.ok(lost.lost, 'every covered cell was opened and no mine went off');
    await liveSays(game, [lost.lossText, lost.status[2]], 'the loss');

    await game.key('F2');
    twin.newGame();
    await showsTheCore(game, twin, 'F2');
    await saysTheCore(game, twin, 'F2', { focused: twin.description().cursor });
    await liveSays(game, [twin.description().dealtText], 'F2');

    // The about box: its texts, its link by name and address, OK with the focus.
    await game.menu('KeyO', 'KeyI');
    await game.waitFor(select.aboutBox);
    tree = await axTree(game);
    const box = find(tree, withRole('dialog'));
    assert.equal(box?.name, twin.description().aboutCaption);
    // A name is read with its runs of white space as one space.
    const about = twin.description().about.map((l) => ({ ...l, text: l.text.replace(/\s+/g, ' ') }));
    assert.deepEqual(besidePicture(tree, box), { texts: about.filter((l) => !l.link).map((l) => l.text),
      links: about.filter((l) => l.link).map((l) => ({ text: l.text, link: l.link })) });
    assert.equal(find(box, (n) => n.focused)?.name, 'OK');
    assert.ok((await game.pixels(1)).bytes.equals(aboutBoxPicture()),
      'the box shows another picture than the core paints');
    await game.key('Enter');
    assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false, 'Enter left the about box open');
    await showsTheCore(game, twin, 'the about box closed');
    await game.assertQuiet();
    await game.close();
  });

// The board's keys in every engine, as the page's key events name them,
// and the core's keys they stand for: each used key is kept from the
// browser, and the canvas is the core's picture after it.
const boardKeys = [
  ['ArrowRight', [], 'Right'], ['ArrowDown', [], 'Down'], ['ArrowDown', [], 'Down'], ['ArrowLeft', [], 'Left'],
  ['ArrowUp', [], 'Up'], ['End', [], 'End'], ['Home', [], 'Home'], ['PageDown', [], 'PageDown'],
  ['PageUp', [], 'PageUp'], ['End', ['Control'], 'End'], ['Home', ['Control'], 'Home'], ['ArrowRight', [], 'Right'],
  ['ArrowDown', [], 'Down'], ['Enter', [], 'Enter'], ['ArrowRight', [], 'Right'], ['m', [], 'Mark'],
  ['ArrowDown', [], 'Down'], ['M', [], 'Mark'], ['ArrowRight', [], 'Right'], ['F10', ['Shift'], 'ContextMenu'],
  ['PageDown', [], 'PageDown'], [' ', [], 'Space'],
];

// The screen where the canvas stands shows the core's picture: nothing over
// the picture shows, a cell with the focus no ring of its own (at a ratio
// of 1, in every engine).
async function screenShowsTheCore(game, twin, step) {
  const expected = twin.picture();
  const box = await game.canvasBox(0);
  const { picture } = shrinkScreen(expected, await game.screen(), Math.round(box.x), Math.round(box.y), 1, []);
  assert.ok(picture.bytes.equals(expected.bytes), `${step}: the screen over the canvas is not the core's picture`);
}

// Each key the page hears on the board, and whether it was kept from the browser.
const recordKeys = (game) => game.evaluate(() => {
  window.drelotKeys = [];
  addEventListener('keydown', (e) => window.drelotKeys.push([e.key, e.defaultPrevented]));
});
const lastKey = (game, key) => game.evaluate((key) => window.drelotKeys.filter(([k]) => k === key).pop(), key);

test('the board\'s keys move the core\'s cursor, open and mark, and leave the menus\' keys as they were', async () => {
  const { game, twin } = await seeded(seedOpening(1, 2));
  await recordKeys(game);
  await game.evaluate((cell) => document.querySelector(`${cell}[tabindex="0"]`).focus(), selectors.cells);
  await showsTheCore(game, twin, 'the board has the focus, no key has moved the cursor');
  await screenShowsTheCore(game, twin, 'the board has the focus');
  for (const [key, modifiers, coreKey] of boardKeys) {
    const step = [...modifiers, key].join('+');
    await game.key(key, modifiers);
    twin.key(coreKey, { ctrl: modifiers.includes('Control') });
    await showsTheCore(game, twin, step);
    assert.deepEqual(await lastKey(game, key), [key, true], `${step} went on to the browser`);
  }
  // A key the board does not take goes on; Ctrl+M marks nothing.
  for (const [key, modifiers] of [['a', []], ['m', ['Control']]]) {
    await game.key(key, modifiers);
    assert.deepEqual(await lastKey(game, key), [key, false],
      `${[...modifiers, key].join('+')} was kept from the browser`);
  }
  await showsTheCore(game, twin, 'keys the board does not take');
  await screenShowsTheCore(game, twin, 'the board\'s keys');
  // The menus' keys from the board: F2 deals, Alt+G opens the menu, Escape
  // closes it.
  await game.key('F2');
  twin.newGame();
  await showsTheCore(game, twin, 'F2 on the board');
  await game.key('KeyG', ['Alt']);
  await game.waitFor(select.openMenu);
  await game.key('Escape');
  assert.equal(await until(() => game.exists(select.openMenu), (open) => !open), false, 'Escape left the menu open');
  // The mouse takes over: its press on the board hides the cursor.
  await game.click(LEFT, 4, 6);
  twin.click(4.5 * 16, 51 + 6.5 * 16);
  await showsTheCore(game, twin, 'a click on the board');
  await game.assertQuiet();
  await game.close();
});

// What the page changes for one event: the names of the cells that changed,
// each once (a flood shows its numbered border again from each empty cell
// beside it), and the board's elements only with a new deal.
test('one event changes only the names of the cells it changed, once each; a deal builds the board once', async () => {
  const { game, twin } = await seeded(seedOpening(0, 0, 20));
  await game.evaluate((board) => {
    window.drelotChanges = [];
    // A cell by its column and row, as the grid holds it.
    const at = (e) => [...e.parentNode.children].indexOf(e);
    const place = (cell) => `${at(cell)},${at(cell.parentNode)}`;
    const record = (list) => window.drelotChanges.push(...list.map((m) => m.type === 'childList'
      ? `children of ${m.target.getAttribute('role') ?? m.target.className}: -${m.removedNodes.length} +${
        m.addedNodes.length}`
      : `${m.attributeName} of ${place(m.target)}`));
    const grid = document.querySelector(board);
    new MutationObserver(record).observe(grid, { subtree: true, childList: true, attributes: true,
      attributeFilter: ['aria-label'] });
    new MutationObserver(record).observe(grid.parentNode, { childList: true });
  }, selectors.board);
  const changes = () => game.evaluate(() => window.drelotChanges.splice(0));
  const before = twin.description().cells;
  await game.evaluate((cell) => document.querySelector(`${cell}[tabindex="0"]`).focus(), selectors.cells);
  await game.key('Enter');
  twin.key('Enter');
  await showsTheCore(game, twin, 'Enter');
  const renamed = twin.description().cells.flatMap((names, row) => names.map((n, col) => [col, row, n]))
    .filter(([col, row, n]) => n !== before[row][col]).map(([col, row]) => `aria-label of ${col},${row}`);
  assert.ok(renamed.length > 0, 'Enter opened nothing');
  assert.deepEqual((await until(changes, (c) => c.length > 0)).sort(), renamed.sort());
  await game.key('F2');
  twin.newGame();
  await showsTheCore(game, twin, 'F2');
  // The old board goes and the new one comes, in one change of the picture's layer.
  assert.deepEqual(await until(changes, (c) => c.length > 0), ['children of layer: -1 +1']);
  await game.assertQuiet();
  await game.close();
});

// The about box's link is a real link, at the label's address, that the
// Tab key passes by: only OK takes the focus.
test('the about box\'s texts and link stand over its picture; Tab never reaches the link', async () => {
  const { game, twin } = await seeded(1);
  await game.menu('KeyO', 'KeyI');
  await game.waitFor(select.aboutBox);
  const shown = await game.evaluate((labels) => [...document.querySelectorAll(`dialog[open] ${labels}`)]
    .map((e) => ({ text: e.textContent, link: e.getAttribute('href') ?? '' })), selectors.labels);
  assert.deepEqual(shown, twin.description().about);
  // The link stands between the close button and OK in the page: Shift+Tab
  // from OK and Tab back pass it by.
  const focused = async () => game.evaluate((ok, close) => {
    const e = document.activeElement;
    return e.matches(ok) ? 'OK' : e.matches(close) ? 'the close button' : e.outerHTML;
  }, select.aboutBoxOk, select.aboutBoxClose);
  const visited = [await focused()];
  await game.key('Tab', ['Shift']);
  visited.push(await focused());
  await game.key('Tab');
  visited.push(await focused());
  assert.deepEqual(visited, ['OK', 'the close button', 'OK']);
  await game.key('Enter');
  assert.equal(await until(() => game.aboutBoxOpen(), (open) => !open), false, 'Enter left the about box open');
  await game.assertQuiet();
  await game.close();
});

// The page's heading, for screen readers alone, and its description.
test('the page has the main window\'s caption as its heading, unseen, and a description', async () => {
  const { game, twin } = await seeded(1);
  const page = await game.evaluate(() => {
    const h1 = document.querySelector('main h1');
    const r = h1.getBoundingClientRect();
    return { heading: h1.textContent, area: r.width * r.height,
             description: document.querySelector('meta[name=description]')?.content ?? '' };
  });
  assert.equal(page.heading, twin.description().caption);
  assert.ok(page.area <= 1, `the heading takes ${page.area} CSS pixels of the page`);
  assert.ok(page.description.length > 0, 'the page has no description');
  await game.close();
});

// axe-core's rules, each state of the page in turn.
test('axe-core finds no violation: just loaded, a menu open, the about box open, after "Koniec"', async () => {
  const { game } = await seeded(1);
  const states = [
    ['just loaded', async () => {}],
    ['a menu open', async () => {
      await game.key('KeyG', ['Alt']);
      await game.waitFor(select.openMenu);
    }],
    ['the about box open', async () => {
      await game.key('Escape');
      await game.key('Escape');
      await game.menu('KeyO', 'KeyI');
      await game.waitFor(select.aboutBox);
    }],
    ['after "Koniec"', async () => {
      await game.key('Enter');
      await until(() => game.aboutBoxOpen(), (open) => !open);
      await game.menu('KeyG', 'KeyK');
      await game.waitFor(select.endedPage);
    }],
  ];
  const found = {};
  for (const [state, reach] of states) {
    await reach();
    found[state] = await axeViolations(game);
  }
  assert.deepEqual(found, Object.fromEntries(states.map(([state]) => [state, []])));
  await game.assertQuiet();
  await game.close();
});
