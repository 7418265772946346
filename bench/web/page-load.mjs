// Page load to the first frame in headless Chromium: the game's site
// against a bare page that fills a canvas of the same size with plain
// JavaScript, loaded in turn, each in a fresh context with nothing cached.
// Then the gzipped size of everything the game's page downloads.
// Usage: node bench/web/page-load.mjs [runs]   (after cmake --build --preset web)
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { build, startBrowser } from '../../tests/web/support/game.mjs';
import { serveSite } from '../../scripts/serve-site.mjs';

const runs = +(process.argv[2] || 30);
const here = fileURLToPath(new URL('.', import.meta.url));

// The first frame: the frame after the first picture put on a canvas has
// been shown, in ms from the start of the navigation.
function watchFirstFrame() {
  window.firstFrame = new Promise((done) => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      const result = put.apply(this, args);
      if (!window.painted) {
        window.painted = true;
        requestAnimationFrame(() => setTimeout(() => done(performance.now()), 0));
      }
      return result;
    };
  });
}

async function firstFrame(env, url) {
  const context = await env.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(watchFirstFrame);
  await page.goto(url);
  const ms = await page.evaluate(() => window.firstFrame);
  await context.close();
  return ms;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

const env = await startBrowser();
const bare = await serveSite(here);
const game = [];
const plain = [];
// One of each first, to warm the browser's own start.
await firstFrame(env, env.site.url);
await firstFrame(env, bare.url + 'bare.html');
for (let i = 0; i < runs; ++i) {
  game.push(await firstFrame(env, env.site.url));
  plain.push(await firstFrame(env, bare.url + 'bare.html'));
}
const requested = [...new Set(env.site.requests)];
await env.close();
bare.server.close();

console.log(`first frame, median of ${runs} loads (ms from navigation start)`);
console.log(`  game page   ${median(game).toFixed(1)}   (fastest ${Math.min(...game).toFixed(1)})`);
console.log(`  bare page   ${median(plain).toFixed(1)}   (fastest ${Math.min(...plain).toFixed(1)})`);
console.log(`  ratio       ${(median(game) / median(plain)).toFixed(2)}`);

console.log('downloaded by the game page, gzip -9:');
let total = 0;
let raw = 0;
for (const path of requested.sort()) {
  const bytes = await readFile(join(build, 'site', path === '/' ? 'index.html' : path));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  raw += bytes.length;
  console.log(`  ${path.padEnd(14)} ${String(bytes.length).padStart(8)} B  ${String(zipped).padStart(7)} B gzipped`);
}
console.log(`  ${'all'.padEnd(14)} ${String(raw).padStart(8)} B  ${String(total).padStart(7)} B gzipped (${(total / 1024).toFixed(1)} KiB)`);
