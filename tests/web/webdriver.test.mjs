// The WebKit driver's start-up, against stand-ins: it gives up in time on a
// driver that keeps saying it is not ready, and it finds the MiniBrowser in
// whichever architecture's library folder holds it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { chmod, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { findMiniBrowser, startWebKit } from './support/webdriver.mjs';

let dir;
before(async () => { dir = await mkdtemp(join(tmpdir(), 'drelot-webdriver-')); });
after(async () => {
  // A start-up that did not give up leaves the stand-in running: it is
  // stopped, so that the start-up sees no answer at all and ends the run.
  const pid = await readFile(join(dir, 'never-ready.pid'), 'utf8').catch(() => '');
  if (pid) try { process.kill(+pid); } catch { /* already ended */ }
  await rm(dir, { recursive: true, force: true });
});

// The safety time-out fails the test: a start-up that never gives up hangs.
test('a driver that answers but is never ready fails the start-up within its deadline', { timeout: 20000 },
  async () => {
    const driver = join(dir, 'never-ready');
    await writeFile(driver, `#!${process.execPath}
const port = +process.argv.find((a) => a.startsWith('--port=')).slice(7);
require('node:fs').writeFileSync(${JSON.stringify(join(dir, 'never-ready.pid'))}, String(process.pid));
require('node:http').createServer((req, res) => {
  res.setHeader('content-type', 'application/json');
  res.end(JSON.stringify({ value: { ready: false, message: 'busy' } }));
}).listen(port, '127.0.0.1');
`);
    await chmod(driver, 0o755);
    const started = Date.now();
    await assert.rejects(startWebKit({ driver, ready: 2000 }), /not ready.*"ready":false/);
    const took = Date.now() - started;
    assert.ok(took < 15000, `gave up after ${took} ms`);
  });

test('the MiniBrowser is found in any architecture\'s library folder, and its absence is said', async () => {
  const libs = join(dir, 'lib');
  await mkdir(join(libs, 'aarch64-linux-gnu', 'webkit2gtk-4.1'), { recursive: true });
  await mkdir(join(libs, 'x86_64-linux-gnu'), { recursive: true });
  const named = process.env.DRELOT_MINIBROWSER;
  delete process.env.DRELOT_MINIBROWSER;
  try {
    assert.throws(() => findMiniBrowser(libs), /no WebKitGTK MiniBrowser/);
    const program = join(libs, 'aarch64-linux-gnu', 'webkit2gtk-4.1', 'MiniBrowser');
    await writeFile(program, '');
    assert.equal(findMiniBrowser(libs), program);
  } finally {
    if (named !== undefined) process.env.DRELOT_MINIBROWSER = named;
  }
});
