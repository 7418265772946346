// The static server of the site: it answers a bad address and goes on serving,
// and it serves nothing whose real path lies outside its folder.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, symlink, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../../scripts/serve-site.mjs';

// The served folder is site/ in a temporary folder that also holds a file
// beside it (outside.txt) and a folder of its own beside it (beside/), both
// outside the site; the site links to each of them and to a file of its own.
let dir;
let site;
before(async () => {
  dir = await mkdtemp(join(tmpdir(), 'drelot-site-'));
  const root = join(dir, 'site');
  await mkdir(join(root, 'inner'), { recursive: true });
  await mkdir(join(dir, 'beside'));
  await writeFile(join(root, 'index.html'),
    '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'"><p>page</p>');
  await writeFile(join(root, 'inner', 'own.txt'), 'the site\'s own');
  await writeFile(join(dir, 'outside.txt'), 'not the site\'s');
  await writeFile(join(dir, 'beside', 'secret.txt'), 'not the site\'s');
  await symlink('../outside.txt', join(root, 'out.txt'));
  await symlink('../beside', join(root, 'out'));
  await symlink('inner/own.txt', join(root, 'own.txt'));
  site = await serveSite(root);
});
after(async () => {
  site.server.close();
  await rm(dir, { recursive: true, force: true });
});

// The answer to a request sent as it stands, without the client's own
// checks or encoding of the path. No answer in time fails it.
function answer(method, path) {
  return new Promise((done, fail) => {
    const req = request(site.url, { method, path }, (res) => {
      res.resume();
      res.on('end', () => done(res));
    });
    req.on('error', fail);
    req.setTimeout(5000, () => req.destroy(new Error(`no answer to ${method} ${path}`)));
    req.end();
  });
}

async function status(method, path) {
  return (await answer(method, path)).statusCode;
}

test('every answer, and the page still served after each one', async () => {
  // Each status, and the requests, in turn, that must get it.
  const cases = [
    [200, 'GET /', 'HEAD /index.html'],
    [404, 'GET /missing.js', 'POST /'],
    // Slashes written as %2f reach the path only once it is decoded, past
    // the address's own normalising: the file is there, one folder up.
    [404, 'GET /..%2foutside.txt', 'GET /inner/..%2f..%2foutside.txt', 'GET /..%2fbeside%2fsecret.txt'],
    // Links in the folder that lead out of it, to a file and to a folder;
    // one that stays inside is served.
    [404, 'GET /out.txt', 'GET /out/secret.txt'],
    [200, 'GET /own.txt'],
    [400, 'GET /%E0%A4%A', 'GET /%', 'GET /%ff'],
  ];
  for (const [expected, ...requests] of cases)
    for (const [method, path] of requests.map((r) => r.split(' '))) {
      assert.equal(await status(method, path), expected, `${method} ${path}`);
      assert.equal(await status('GET', '/'), 200, `the page after ${method} ${path}`);
    }
});

test('the headers that HOSTING.txt names, with a page\'s own policy repeated in its header', async () => {
  const cases = [
    ['/', "default-src 'none'; frame-ancestors 'none'"],
    ['/own.txt', "frame-ancestors 'none'"],
  ];
  for (const [path, policy] of cases) {
    const { headers } = await answer('GET', path);
    assert.equal(headers['content-security-policy'], policy, path);
    assert.equal(headers['x-content-type-options'], 'nosniff', path);
    assert.equal(headers['referrer-policy'], 'no-referrer', path);
    // Browsers take it only over HTTPS, which this server does not serve.
    assert.equal(headers['strict-transport-security'], undefined, path);
  }
});
