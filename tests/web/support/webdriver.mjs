// WebKit for the browser suite: WebKitGTK's MiniBrowser driven by Debian's
// WebKitWebDriver over W3C WebDriver, through selenium-webdriver's client,
// on an X server of its own. The client is given the driver's address, so it
// never looks for, downloads or starts a driver or a browser of its own.
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { Capabilities, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import { Command, Name } from 'selenium-webdriver/lib/command.js';

// WebKitGTK keeps its MiniBrowser in the library folder of the machine's
// architecture: whichever of those folders has one.
export function findMiniBrowser(libs = '/usr/lib') {
  if (process.env.DRELOT_MINIBROWSER) return process.env.DRELOT_MINIBROWSER;
  const found = readdirSync(libs).filter((d) => d.endsWith('-linux-gnu') || d.endsWith('-linux-gnueabihf'))
    .flatMap((d) => ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0'].map((w) => join(libs, d, w, 'MiniBrowser')))
    .find((path) => existsSync(path));
  if (!found) throw new Error(`no WebKitGTK MiniBrowser under ${libs}/*/ (DRELOT_MINIBROWSER names one)`);
  return found;
}

const run = promisify(execFile);
const driverProgram = process.env.DRELOT_WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver';

// A server that never answers fails the command, fast, instead of the run.
const commandTimeout = 15000;
// Starting a browser, or loading a page (which the command waits for), on a
// busy machine takes longer, but not forever.
const startTimeout = 60000;
const slowCommands = new Set([Name.NEW_SESSION, Name.GET]);

function within(promise, ms, what) {
  let timer;
  const late = new Promise((done, fail) => {
    timer = setTimeout(() => fail(new Error(`${what}: no answer in ${ms} ms`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// The client waits for an answer as long as it takes: here every command
// has its deadline.
class DeadlineExecutor extends Executor {
  execute(command) {
    const ms = slowCommands.has(command.getName()) ? startTimeout : commandTimeout;
    return within(super.execute(command), ms, `WebDriver ${command.getName()}`);
  }
}

// An Xvfb on the first free display, `scale` times the size of a desktop's
// screen so that the pointer reaches a window drawn at that scale: -displayfd
// writes its number once the server takes connections.
async function startXServer(scale) {
  const size = `${1280 * scale}x${1024 * scale}x24`;
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', size, '-dpi', '96',
                                '-nolisten', 'tcp', '-noreset'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  let number = '';
  const ready = new Promise((done, fail) => {
    server.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) done(number.trim());
    });
    server.on('exit', (code) => fail(new Error(`Xvfb ended (${code}) before it took connections`)));
    setTimeout(() => fail(new Error('Xvfb took no connections in 20 s')), 20000).unref();
  });
  try {
    return { server, display: ':' + await ready };
  } catch (e) {
    server.kill();
    throw e;
  }
}

// The MiniBrowser's WebKitGTK release as a number, 2.54 for 2.54.5 (it
// says it only where it can open the display).
async function webKitVersion(miniBrowser, display) {
  const { stdout } = await run(miniBrowser, ['--version'], { env: { ...process.env, DISPLAY: display },
    timeout: 20000 });
  const m = /WebKitGTK (\d+)\.(\d+)/.exec(stdout);
  if (!m) throw new Error(`${miniBrowser} --version said "${stdout.trim()}"`);
  return +m[1] + +m[2] / 100;
}

async function freePort() {
  const probe = createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  probe.close();
  return port;
}

// The driver on its own X server; newSession() starts a MiniBrowser, which
// ends with its session (a selenium-webdriver WebDriver). The driver must
// say it is ready within `ready` ms, whether it does not answer at all or
// keeps answering that it is not. WebKitGTK takes its device pixel ratio
// from the display's whole scale, GDK_SCALE, read once as it starts: every
// MiniBrowser of this driver has the ratio `scale`.
export async function startWebKit({ driver: program = driverProgram, ready = 20000, scale = 1 } = {}) {
  const miniBrowser = findMiniBrowser();
  const x = await startXServer(scale);
  const port = await freePort();
  // WebKit paints with Skia on the processor, as where a machine has no GL
  // drivers, so that what it shows does not hang on the machine's Mesa:
  // with Mesa's drivers, Debian 13's WebKit now and then lost its web
  // process to a shader that Skia could not compile. Above a scale of 1,
  // Debian 13's WebKit (2.54) composited the page into screenshots whose
  // every edge was smoothed, the picture's too; without compositing they
  // hold the page's own device pixels. Debian 12's (2.50) is sharp with
  // it, and without it never answers for a screenshot.
  let composited = true;
  try {
    composited = scale === 1 || await webKitVersion(miniBrowser, x.display) < 2.51;
  } catch (e) {
    x.server.kill();
    throw e;
  }
  const driver = spawn(program, [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DISPLAY: x.display, WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1', GDK_SCALE: String(scale),
           ...(!composited && { WEBKIT_DISABLE_COMPOSITING_MODE: '1' }) },
  });
  const base = `http://127.0.0.1:${port}`;
  const executor = new DeadlineExecutor(new HttpClient(base));
  const stop = () => {
    driver.kill();
    x.server.kill();
  };
  const end = Date.now() + ready;
  for (let last = 'no answer';; await new Promise((done) => setTimeout(done, 100))) {
    try {
      const status = await within(executor.execute(new Command(Name.GET_SERVER_STATUS)), 2000, 'status');
      if (status.ready) break;
      last = `not ready: ${JSON.stringify(status)}`;
    } catch (e) {
      last = e.message;
    }
    if (Date.now() > end) {
      stop();
      throw new Error(`WebKitWebDriver was not ready on ${base} in ${ready} ms (${last})`);
    }
  }
  const sessions = new Set();
  return {
    sessions,
    scale,
    display: x.display,
    // Full screen, the MiniBrowser shows no toolbar, which would keep its
    // window wider than a phone's screen: the page is the whole window,
    // which no window manager here ever makes the screen's size.
    async newSession() {
      const session = WebDriver.createSession(executor, new Capabilities({ 'webkitgtk:browserOptions': {
        binary: miniBrowser, args: ['--automation', '--full-screen'] } }));
      await session.getSession();
      sessions.add(session);
      return session;
    },
    // Ends the sessions that a failed test left open: the driver runs one
    // at a time.
    async endSessions() {
      await Promise.all([...sessions].map((s) => s.quit().catch(() => {})));
      sessions.clear();
    },
    async close() {
      await this.endSessions();
      stop();
    },
  };
}

// A driver for each device pixel ratio that the tests ask for, each started
// at the first test that asks for it and kept for the others.
export function startWebKits() {
  const started = new Map();
  return {
    at(scale) {
      if (!started.has(scale)) started.set(scale, startWebKit({ scale }));
      return started.get(scale);
    },
    // Ends the sessions that a failed test left open: a driver runs one at
    // a time.
    async endSessions() {
      for (const s of await Promise.allSettled(started.values()))
        if (s.status === 'fulfilled') await s.value.endSessions();
    },
    async close() {
      const all = await Promise.allSettled(started.values());
      await Promise.all(all.filter((s) => s.status === 'fulfilled').map((s) => s.value.close()));
    },
  };
}
