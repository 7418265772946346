// The site as an app: installable from the page, playing without a network
// once visited, taking a new release whole, fitting a phone's whole
// screen. A test that takes the network away (the server stopped) or
// updates the site (every file replaced at once, as HOSTING.txt asks of a
// host) serves a copy of the built site at an address of its own.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../../scripts/serve-site.mjs';
import { writeWorker } from '../../tools/site-worker.mjs';
import { FaceSmile, Game, LEFT, RIGHT, allCovered, appFiles, build, engine, engineId, needs, siteFiles,
  startBrowser, until } from './support/game.mjs';
import { pageId, selectors } from './support/page-structure.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

const onlyIn = (what) => ({ skip: engineId !== 'chromium' && `${engine.name} over ${engine.protocol} offers no ${what}` });
const puppeteerOnly = { skip: engineId === 'webkit' &&
  `${engine.name} over ${engine.protocol} runs no script in a page before the page's own ` +
  '(WebDriver has no such command)' };

// A copy of the built site, served until stop(); remove() ends it all.
// In a folder of the host's, the host's own page beside it (blank.html)
// is outside the worker's scope.
async function copyOfSite(folder = '') {
  const top = await mkdtemp(join(tmpdir(), 'drelot-app-'));
  const dir = join(top, folder);
  await cp(join(build, 'site'), dir, { recursive: true });
  await writeFile(join(top, 'blank.html'), '<!doctype html><title>host</title><link rel="icon" href="data:,">');
  const site = await serveSite(top);
  return {
    dir,
    host: site.url,
    url: site.url + (folder && folder + '/'),
    stop() {
      site.server.close();
      site.server.closeAllConnections();
    },
    async remove() {
      this.stop();
      await rm(top, { recursive: true, force: true });
    },
  };
}

// A right press flags, a left press opens (a mine too, whatever the deal),
// F2 deals a fresh game.
async function plays(game) {
  await game.click(RIGHT, 0, 0);
  const flagged = await game.lookUntil((l) => l.board[0][0] === 'F');
  assert.deepEqual([flagged.board[0][0], flagged.counter], ['F', '009']);
  await game.click(LEFT, 5, 5);
  const shown = await game.lookUntil((l) => l.board[5][5] !== '#');
  assert.ok(!['#', 'F', '?'].includes(shown.board[5][5]), `the press left ${shown.board[5][5]}`);
  await game.key('F2');
  const fresh = await game.lookUntil((l) => allCovered(l) && l.counter === '010');
  assert.ok(allCovered(fresh), fresh.board.join('\n'));
  assert.deepEqual([fresh.counter, fresh.clock, fresh.face], ['010', '0000', FaceSmile]);
}

test('the page is installable, with a manifest of the site\'s own folder, colours and icons', onlyIn('installability check'), async () => {
  const game = await Game.open(env, { profile: true });
  const { installabilityErrors } = await game.devtools('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { url, errors, data } = await game.devtools('Page.getAppManifest');
  assert.equal(url, env.site.url + 'dreloT.webmanifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  // The page's own colours: the desktop behind the window, the caption.
  const colours = await game.evaluate((caption) => {
    const hex = (c) => '#' + c.match(/\d+/g).slice(0, 3).map((v) => (+v + 256).toString(16).slice(1)).join('');
    return [hex(getComputedStyle(document.documentElement).backgroundColor),
            hex(getComputedStyle(document.querySelector(caption)).backgroundColor)];
  }, selectors.caption);
  assert.deepEqual({ ...manifest, icons: undefined }, {
    name: 'DreloT', short_name: 'DreloT', lang: 'pl', start_url: './', scope: './', display: 'standalone',
    background_color: colours[0], theme_color: colours[1], icons: undefined,
  });
  assert.deepEqual(manifest.icons.map((i) => [i.sizes, i.purpose, i.type]),
    [['192x192', 'any', 'image/png'], ['512x512', 'any', 'image/png'], ['512x512', 'maskable', 'image/png']]);
  for (const icon of manifest.icons) assert.ok(appFiles.includes('/' + icon.src), icon.src);
  await game.assertQuiet();
  await game.close();
});

test('after one visit the game plays with the server stopped', async (t) => {
  const site = await copyOfSite();
  try {
    const game = await Game.open(env, { url: site.url });
    const worker = await game.activeWorker();
    if (!worker) {
      // Without a worker it still plays, without an error.
      await plays(game);
      await game.assertQuiet();
      await game.close();
      t.skip(`${engine.name} here runs no service worker for the page`);
      return;
    }
    assert.equal(worker, '/worker.js');
    site.stop();
    await game.load(site.url);
    await plays(game);
    await game.assertQuiet();
    await game.close();
  } finally {
    await site.remove();
  }
});

// How the page and the program reached the page: from the worker's cache by
// the engine's own routes ('cache'), or through the worker ('').
function sources() {
  const all = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  const named = all.map((e) => [new URL(e.name).pathname.replace(/.*\//, '/'), e.workerFinalSourceType]);
  return Object.fromEntries(named.filter(([n]) => ['/', '/index.html', '/dreloT.js', '/dreloT.wasm'].includes(n)));
}

test('once kept, the page and the program come straight from the cache, the worker not even started; the page by another name from the worker',
  onlyIn('static routes for a worker'), async () => {
    // A folder whose name holds the routes' own syntax.
    const site = await copyOfSite('dre(lo)t+1');
    try {
      const game = await Game.open(env, { url: site.url });
      assert.ok(await game.activeWorker());
      site.stop();
      await game.load(site.url);
      assert.deepEqual(await game.evaluate(sources), { '/': 'cache', '/dreloT.js': 'cache', '/dreloT.wasm': 'cache' });
      assert.equal(await game.evaluate(() => performance.getEntriesByType('navigation')[0].workerStart), 0);
      await plays(game);
      // With a query the page is not the route's: the worker answers it.
      await game.load(site.url + 'index.html?from=home');
      assert.equal(await game.evaluate(() => location.search), '?from=home');
      assert.equal((await game.evaluate(sources))['/index.html'], '');
      await plays(game);
      await game.assertQuiet();
      await game.close();
    } finally {
      await site.remove();
    }
  });

test('an engine without service workers plays as before, with no error and nothing kept', puppeteerOnly, async () => {
  const site = await copyOfSite();
  try {
    // The copy's origin is seen first by a page that has no workers.
    const game = await Game.open(env);
    await game.beforeEachLoad(() => { delete Navigator.prototype.serviceWorker; });
    await game.load(site.url);
    assert.equal(await game.evaluate(() => 'serviceWorker' in navigator), false);
    await plays(game);
    assert.deepEqual(await game.cached(), {});
    await game.assertQuiet();
    await game.close();
  } finally {
    await site.remove();
  }
});

// The second build: the WebAssembly with a section of its own, which the
// running module shows, and the worker written again as the build writes it.
async function buildAgain(dir) {
  const name = Buffer.from('drelot-next');
  const wasm = await readFile(join(dir, 'dreloT.wasm'));
  await writeFile(join(dir, 'dreloT.wasm'), Buffer.concat([wasm, Buffer.from([0, name.length + 1, name.length]), name]));
  const files = [...siteFiles, ...appFiles].map((f) => (f === '/' ? './' : f.slice(1)));
  return writeWorker(join(root, 'src/web/worker.js'), dir, files);
}

// Whether the module the page runs is the second build's.
function watchModule() {
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = function (...args) {
    return streaming.apply(this, args).then((result) => {
      window.drelotNext = WebAssembly.Module.customSections(result.module, 'drelot-next').length === 1;
      return result;
    });
  };
}

test('a new release at the same address runs whole after one visit with the network; the old cache goes',
  puppeteerOnly, async () => {
    const site = await copyOfSite('games/drelot');
    const next = await mkdtemp(join(tmpdir(), 'drelot-next-'));
    try {
      await cp(site.dir, next, { recursive: true });
      const release = await buildAgain(next);
      const game = await Game.open(env, { url: site.url });
      await game.beforeEachLoad(watchModule);
      assert.equal(await game.activeWorker(), '/games/drelot/worker.js');

      // The host puts up the new release, all files at once.
      await cp(next, site.dir, { recursive: true });
      // The visit with the network: the page that loads is the release the
      // worker kept, all of it, while the new one is fetched.
      await game.load(site.url);
      assert.equal(await game.evaluate(() => window.drelotNext), false, 'the old page runs the new WebAssembly');
      const waiting = await until(() => game.evaluate(async () =>
        !!(await navigator.serviceWorker.getRegistration()).waiting), (w) => w, 20000);
      assert.ok(waiting, 'no new worker installed after a visit with the new release on the host');

      // With the old release's last tab closed the new one takes over; the
      // host's page outside the scope sees when.
      await game.newTabInContext();
      await game.goto(site.host + 'blank.html');
      const taken = await until(() => game.evaluate(async (scope) => {
        const r = await navigator.serviceWorker.getRegistration(scope);
        return !r.waiting && !r.installing && r.active?.state === 'activated';
      }, site.url), (t) => t, 20000);
      assert.ok(taken, 'the new release\'s worker is still waiting with no tab of the old one open');

      // The next start, with the server stopped so that everything comes
      // from the worker: the new release, whole, and nothing of the old one.
      await game.beforeEachLoad(watchModule);
      site.stop();
      await game.load(site.url);
      assert.equal(await game.evaluate(() => window.drelotNext), true, 'the WebAssembly is the old release\'s');
      const kept = await game.cached();
      assert.deepEqual(Object.keys(kept).map((n) => n.slice(-16)), [release], 'the caches: the new release\'s alone');
      const script = await game.evaluate(async () => (await fetch('dreloT.js')).text());
      assert.equal(script, await readFile(join(next, 'dreloT.js'), 'utf8'));
      await plays(game);
      await game.assertQuiet();
      await game.close();
    } finally {
      await site.remove();
      await rm(next, { recursive: true, force: true });
    }
  });

// Started from a phone's home screen the page has the whole screen, less
// its safe area (a notch, rounded corners), and nothing in the page asks
// how it was started. The expert's window at ratio 3 takes k = 2 in a tab
// under the browser's bars, k = 3 (the ratio's) in the height of the whole
// screen, and keeps inside the insets.
const screens = [
  ['in a tab, under the browser\'s bars', 915, 356, {}, 2],
  ['from the home screen, a notch at the left', 915, 412, { left: 44, right: 44, bottom: 21 }, 3],
  ['from the home screen, upright, a notch at the top', 412, 915, { top: 32, bottom: 16 }, 2],
];
// A screen without insets needs none set: every engine shows it.
const shows = (insets) => (Object.keys(insets).length ? onlyIn('safe-area insets set by the test')
  : needs('deviceScale', 'touch'));
for (const [name, width, height, insets, k] of screens)
  test(`a phone, ${name}: the expert's window fits at k = ${k}, inside the safe area`, shows(insets), async () => {
    const game = await Game.open(env, { deviceScaleFactor: 3, hasTouch: true, isMobile: true, width, height });
    const inset = { top: 0, left: 0, bottom: 0, right: 0, ...insets };
    if (engineId === 'chromium') {
      await game.devtools('Emulation.setSafeAreaInsetsOverride', { insets: inset });
      await game.load(env.site.url);
    }
    await game.menu('KeyG', 'KeyE');
    await game.lookUntil((l) => l.width === 480 && allCovered(l));
    const shown = await game.evaluate((frameId, canvasId) => {
      const frame = document.getElementById(frameId).getBoundingClientRect();
      const view = document.documentElement;
      return {
        frame: [frame.left, frame.top, frame.right, frame.bottom],
        canvas: document.getElementById(canvasId).getBoundingClientRect().height * devicePixelRatio,
        view: [view.clientWidth, view.clientHeight],
      };
    }, pageId('window'), pageId('canvas'));
    assert.deepEqual(shown.view, [width, height]);
    assert.equal(Math.round(shown.canvas), 307 * k, `the picture is ${shown.canvas} device pixels high`);
    const [left, top, right, bottom] = shown.frame;
    assert.ok(left >= inset.left && top >= inset.top && right <= width - inset.right && bottom <= height - inset.bottom,
              `the window stands at ${shown.frame}`);
    await game.assertQuiet();
    await game.close();
  });
