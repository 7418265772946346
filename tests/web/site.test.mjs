// The static server of the site: it answers a bad address and goes on serving.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../../scripts/serve-site.mjs';

let dir;
let site;
before(async () => {
  dir = await mkdtemp(join(tmpdir(), 'drelot-site-'));
  await writeFile(join(dir, 'index.html'), '<p>page</p>');
  site = await serveSite(dir);
});
after(async () => {
  site.server.close();
  await rm(dir, { recursive: true, force: true });
});

// The status of a request sent as it stands, without the client's own
// checks or encoding of the path. No answer in time fails it.
function status(method, path) {
  return new Promise((done, fail) => {
    const req = request(site.url, { method, path }, (res) => {
      res.resume();
      res.on('end', () => done(res.statusCode));
    });
    req.on('error', fail);
    req.setTimeout(5000, () => req.destroy(new Error(`no answer to ${method} ${path}`)));
    req.end();
  });
}

test('every answer, and the page still served after each one', async () => {
  const cases = [
    ['GET', '/', 200],
    ['HEAD', '/index.html', 200],
    ['GET', '/missing.js', 404],
    ['POST', '/', 404],
    ['GET', '/%2e%2e/%2e%2e/etc/passwd', 404],
    ['GET', '/%E0%A4%A', 400],
    ['GET', '/%', 400],
    ['GET', '/%ff', 400],
  ];
  for (const [method, path, expected] of cases) {
    assert.equal(await status(method, path), expected, `${method} ${path}`);
    assert.equal(await status('GET', '/'), 200, `the page after ${method} ${path}`);
  }
});
