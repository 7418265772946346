// The page kept out of other sites' frames: a page of another origin (a
// second server, on a port of its own) that frames the game gets none of
// it. The browser asks for the page, reads in the answer's policy that no
// other site may show it, and never runs it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { engineId, startBrowser, until } from './support/game.mjs';
import { PuppeteerTab } from './support/puppeteer-tab.mjs';
import { WebDriverTab } from './support/webdriver-tab.mjs';

let env;
let other;
before(async () => {
  env = await startBrowser();
  // The other site: one page that frames the game, and notes when its
  // frame has loaded, whatever the frame then holds.
  const page = `<!doctype html><title>another site</title>
    <iframe src="${env.site.url}" onload="window.frameLoaded = true"></iframe>`;
  const server = createServer((req, res) => {
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(page);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  other = { server, url: `http://127.0.0.1:${server.address().port}/` };
});
after(async () => {
  other?.server.close();
  await env.close();
});

test('a page of another origin that frames the game gets a frame in which the game never runs', async () => {
  assert.notEqual(new URL(other.url).origin, new URL(env.site.url).origin);
  const tab = await (engineId === 'webkit' ? WebDriverTab : PuppeteerTab).open(env, {});
  try {
    await tab.goto(other.url);
    // A frame that is refused loads an error page, or nothing, and its load
    // event fires all the same; a page that runs has asked for its script
    // by then, as the load waits for its deferred script.
    const loaded = await until(() => tab.evaluate(() => window.frameLoaded === true), (done) => done, 30000);
    assert.ok(loaded, 'the frame never finished loading');
    assert.ok(env.site.requests.includes('/'), `the frame never asked for the page: ${env.site.requests}`);
    const ran = env.site.requests.filter((path) => path !== '/');
    assert.deepEqual(ran, [], 'the framed page went on to load its program');
  } finally {
    await tab.close();
  }
});
