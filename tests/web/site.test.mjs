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
  await writeFile(join(root, 'index.html'), '<p>page</p>');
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
    // Slashes written as %2f reach the path only once it is decoded, past
    // the address's own normalising: the file is there, one folder up.
    ['GET', '/..%2foutside.txt', 404],
    ['GET', '/inner/..%2f..%2foutside.txt', 404],
    ['GET', '/..%2fbeside%2fsecret.txt', 404],
    // Links in the folder that lead out of it, to a file and to a folder;
    // one that stays inside is served.
    ['GET', '/out.txt', 404],
    ['GET', '/out/secret.txt', 404],
    ['GET', '/own.txt', 200],
    ['GET', '/%E0%A4%A', 400],
    ['GET', '/%', 400],
    ['GET', '/%ff', 400],
  ];
  for (const [method, path, expected] of cases) {
    assert.equal(await status(method, path), expected, `${method} ${path}`);
    assert.equal(await status('GET', '/'), 200, `the page after ${method} ${path}`);
  }
});
