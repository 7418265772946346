// Page load to the first frame in headless Chromium: the game's site beside
// the toolchain's floor (floor/: the lightest emscripten page that puts a
// picture of the game's size on a canvas, loaded as the site loads its own),
// the floor in the game's own page (the same caption and menu bar to lay
// out, the floor program in place of the game's) and a bare page that fills
// such a canvas with plain JavaScript; and the game's page once more with
// the engine's service workers taken away, the page as it was before its
// worker (which it registers only after the first frame). The five load in
// turn, round after round, so that whatever else the machine does weighs
// on all of them alike:
// first visits (a fresh context, nothing cached), then repeat visits (the
// same files already in the context's cache, or the worker's). Then the
// gzipped size of everything the game's page and its worker download.
// Usage: node bench/web/page-load.mjs [runs]          (after cmake --build --preset web)
//        node bench/web/page-load.mjs profile [runs]  where the time goes, game and both floors
// Either takes --beside DIR last: one more page in the rounds, the site
// kept in DIR (a copy of build/web/site from another commit or trial), so
// that two builds of the game are measured in turn on one machine.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { build, startBrowser } from '../../tests/web/support/game.mjs';
import { serveSite } from '../../scripts/serve-site.mjs';

const args = process.argv.slice(2);
const besideAt = args.indexOf('--beside');
const beside = besideAt < 0 ? null : args.splice(besideAt, 2)[1];
const profile = args[0] === 'profile';
const runs = +(args[profile ? 1 : 0] || 30);
const here = fileURLToPath(new URL('.', import.meta.url));

// The first frame: the frame after the first picture put on a canvas has
// been shown, in ms from the start of the navigation. On the way, marks of
// the module's compiling and of the first picture; the page may add its own.
function watchFirstFrame() {
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = function (...args) {
    performance.mark('instantiate called');
    return streaming.apply(this, args).then((result) => {
      performance.mark('instantiated');
      return result;
    });
  };
  window.firstFrame = new Promise((done) => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      const result = put.apply(this, args);
      if (!window.painted) {
        window.painted = true;
        performance.mark('first picture put');
        requestAnimationFrame(() => {
          performance.mark('frame begins');
          setTimeout(() => done(performance.now()), 0);
        });
      }
      return result;
    };
  });
}

// Where one load spent its time: navigation and file timings, then marks.
function timings() {
  const nav = performance.getEntriesByType('navigation')[0];
  const t = {
    'HTML received': nav.responseEnd,
    'DOM interactive': nav.domInteractive,
  };
  for (const r of performance.getEntriesByType('resource'))
    t[r.name.replace(/.*\//, '') + ' received'] = r.responseEnd;
  for (const m of performance.getEntriesByType('mark'))
    if (!(m.name in t)) t[m.name] = m.startTime;
  return t;
}

// The game's page as an engine without service workers shows it: no worker
// registered after the first frame, nothing kept for offline play.
function takeWorkersAway() {
  delete Navigator.prototype.serviceWorker;
}

// Until the page's worker is at work: the game's page registers one after
// its first frame, and an engine that has workers keeps the files in it.
function kept() {
  if (!('serviceWorker' in navigator)) return null;
  const late = new Promise((resolve, reject) => setTimeout(() => reject(new Error('no worker at work')), 20000));
  return Promise.race([navigator.serviceWorker.ready.then(() => null), late]);
}

async function load(page, url, worker) {
  await page.evaluateOnNewDocument(watchFirstFrame);
  if (!worker) await page.evaluateOnNewDocument(takeWorkersAway);
  await page.goto(url);
  const ms = await page.evaluate(() => window.firstFrame);
  return { ms, marks: profile ? await page.evaluate(timings) : null };
}

// A first visit: a fresh context with the cache off. A repeat visit: the
// page once in a context, then again in a new tab of the same context; a
// page that keeps its files in a worker has it at work first, as when a
// player comes back, not still taking the files while the page loads.
async function visit(env, url, repeat, worker = true, keeps = false) {
  const context = await env.browser.createBrowserContext();
  let page = await context.newPage();
  if (repeat) {
    await load(page, url, worker);
    if (worker && keeps) await page.evaluate(kept);
    await page.close();
    page = await context.newPage();
  } else {
    await page.setCacheEnabled(false);
  }
  const result = await load(page, url, worker);
  await context.close();
  return result;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

const env = await startBrowser();
const site = await serveSite(join(build, 'site'), { cacheable: true });
const floor = await serveSite(join(build, 'bench/web/floor'), { cacheable: true });
const bare = await serveSite(here, { cacheable: true });
const other = beside && (await serveSite(beside, { cacheable: true }));
const pages = [['game', site.url], ['floor', floor.url], ['framed', floor.url + 'framed.html'],
  ['bare', bare.url + 'bare.html'], ['no worker', site.url]];
if (other) pages.push(['beside', other.url]);
const kinds = profile ? [false] : [false, true];
const times = {};
const marks = {};
for (const repeat of kinds)
  for (const [name] of pages) times[name + repeat] = [];
// One of each first, to warm the browser's own start.
for (const [, url] of pages) await visit(env, url, false);
for (let i = 0; i < runs; ++i)
  for (const repeat of kinds)
    // Each round starts with the next page, so that none always comes first.
    for (let j = 0; j < pages.length; ++j) {
      const [name, url] = pages[(i + j) % pages.length];
      const result = await visit(env, url, repeat, name !== 'no worker', name === 'game' || name === 'beside');
      times[name + repeat].push(result.ms);
      if (result.marks) (marks[name] ??= []).push(result.marks);
    }
const requested = [...new Set(site.requests)];
await env.close();
for (const s of [site, floor, bare, other]) s?.server.close();

const line = (label, xs) => `  ${label.padEnd(12)} ${median(xs).toFixed(1).padStart(7)}   (fastest ${Math.min(...xs).toFixed(1)})`;
for (const repeat of kinds) {
  const [game, fl, framed, plain, alone, besides] = pages.map(([name]) => times[name + repeat]);
  console.log(`first frame, ${repeat ? 'repeat visits (cached)' : 'first visits (cache off)'}, median of ${runs} loads each (ms from navigation start)`);
  console.log(line('game page', game));
  console.log(line('floor page', fl));
  console.log(line('framed floor', framed));
  console.log(line('bare page', plain));
  console.log(line('no worker', alone));
  if (besides) console.log(line('beside', besides));
  const ratio = (xs) => (median(game) / median(xs)).toFixed(2);
  console.log(`  game/floor   ${ratio(fl)}   game/framed floor ${ratio(framed)}   game/bare ${ratio(plain)}   game/no worker ${ratio(alone)}`);
  if (besides) console.log(`  beside/framed floor ${(median(besides) / median(framed)).toFixed(2)}   game/beside ${ratio(besides)}`);
}

if (profile) {
  for (const name of ['game', 'floor', 'framed', ...(other ? ['beside'] : [])]) {
    console.log(`${name}: median time of each point of a first visit (ms from navigation start)`);
    const names = Object.keys(marks[name][0]);
    const at = names.map((n) => [n, median(marks[name].map((m) => m[n] ?? NaN))]);
    at.push(['first frame', median(times[name + false])]);
    at.sort((a, b) => a[1] - b[1]);
    // Each step's own median, from the loads' differences.
    const frames = times[name + false];
    const of = (m, i, n) => (n === 'first frame' ? frames[i] : m[n]);
    at.forEach(([n, ms], k) => {
      const step = k ? median(marks[name].map((m, i) => of(m, i, n) - of(m, i, at[k - 1][0]))) : ms;
      console.log(`  ${ms.toFixed(1).padStart(7)}  ${step.toFixed(1).padStart(6)}  ${n}`);
    });
  }
  process.exit(0);
}

// The PNG icons, which only a browser that installs the site reads (and
// the worker keeps), are counted apart from the rest.
console.log('downloaded by the game page and its worker, gzip -9:');
const sums = { all: [0, 0], icons: [0, 0] };
for (const path of requested.sort()) {
  const bytes = await readFile(join(build, 'site', path === '/' ? 'index.html' : path));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  const sum = sums[path.endsWith('.png') ? 'icons' : 'all'];
  sum[0] += bytes.length;
  sum[1] += zipped;
  console.log(`  ${path.padEnd(22)} ${String(bytes.length).padStart(8)} B  ${String(zipped).padStart(7)} B gzipped`);
}
for (const [name, [raw, total]] of [['all but PNG icons', sums.all], ['PNG icons', sums.icons]])
  console.log(`  ${name.padEnd(22)} ${String(raw).padStart(8)} B  ${String(total).padStart(7)} B gzipped (${(total / 1024).toFixed(1)} KiB)`);
