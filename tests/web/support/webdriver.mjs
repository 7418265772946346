// WebKit for the browser suite: WebKitGTK's MiniBrowser driven by
// WebKitWebDriver over W3C WebDriver (plain HTTP), on an X server of its own.
// Only the few commands the suite needs.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';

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

const driverProgram = process.env.DRELOT_WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver';

// A server that never answers fails the command, fast, instead of the run.
const commandTimeout = 15000;
// Starting a browser, or loading a page (which the command waits for), on a
// busy machine takes longer, but not forever.
export const startTimeout = 60000;

// An Xvfb on the first free display: -displayfd writes its number once the
// server takes connections.
async function startXServer() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-dpi', '96',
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

async function freePort() {
  const probe = createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  probe.close();
  return port;
}

// The W3C key values of the key names the suite uses (as puppeteer names
// them); anything else is one character typed as itself.
const keyValues = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016',
  Delete: '\uE017', Meta: '\uE03D',
};
for (let n = 1; n <= 12; ++n) keyValues['F' + n] = String.fromCharCode(0xE031 + n - 1);

export function keyValue(name) {
  if (name in keyValues) return keyValues[name];
  const m = /^(?:Key|Digit)(.)$/.exec(name);
  if (m) return m[1].toLowerCase();
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key value for "${name}"`);
}

const buttons = { left: 0, middle: 1, right: 2 };

export class WebDriverSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  async send(method, path, body, timeout = commandTimeout) {
    let response;
    try {
      response = await fetch(`${this.base}/session/${this.id}${path}`, {
        method,
        headers: { 'content-type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body),
        signal: AbortSignal.timeout(timeout),
      });
    } catch (e) {
      throw new Error(`WebDriver ${method} ${path}: ${e.name}: ${e.message}`);
    }
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  // Runs fn(...args) in the page; a promise it returns is awaited.
  evaluate(fn, ...args) {
    return this.send('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments);`, args });
  }

  actions(source) {
    return this.send('POST', '/actions', { actions: [source] });
  }

  mouse(actions) {
    return this.actions({ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions });
  }

  move(x, y) {
    return this.mouse([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }]);
  }

  down(button) {
    return this.mouse([{ type: 'pointerDown', button: buttons[button] }]);
  }

  up(button) {
    return this.mouse([{ type: 'pointerUp', button: buttons[button] }]);
  }

  // Two clicks in one command, close enough for a double click.
  doubleClick(x, y, button) {
    const click = [{ type: 'pointerDown', button: buttons[button] }, { type: 'pointerUp', button: buttons[button] }];
    return this.mouse([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
      ...click, ...click]);
  }

  keys(...actions) {
    return this.actions({ type: 'key', id: 'keyboard', actions });
  }

  keyDown(name) {
    return this.keys({ type: 'keyDown', value: keyValue(name) });
  }

  keyUp(name) {
    return this.keys({ type: 'keyUp', value: keyValue(name) });
  }

  press(name) {
    const value = keyValue(name);
    return this.keys({ type: 'keyDown', value }, { type: 'keyUp', value });
  }
}

// The driver on its own X server; newSession() starts a MiniBrowser, which
// ends with its session. The driver must say it is ready within `ready` ms,
// whether it does not answer at all or keeps answering that it is not.
export async function startWebKit({ driver: program = driverProgram, ready = 20000 } = {}) {
  const miniBrowser = findMiniBrowser();
  const x = await startXServer();
  const port = await freePort();
  const driver = spawn(program, [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, DISPLAY: x.display },
  });
  const base = `http://127.0.0.1:${port}`;
  const stop = () => {
    driver.kill();
    x.server.kill();
  };
  const end = Date.now() + ready;
  for (let last = 'no answer';; await new Promise((done) => setTimeout(done, 100))) {
    try {
      const status = await (await fetch(`${base}/status`, { signal: AbortSignal.timeout(2000) })).json();
      if (status.value.ready) break;
      last = `not ready: ${JSON.stringify(status.value)}`;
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
    async newSession() {
      const response = await fetch(`${base}/session`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
          binary: miniBrowser, args: ['--automation'] } } } }),
        signal: AbortSignal.timeout(startTimeout),
      });
      const { value } = await response.json();
      if (!response.ok) throw new Error(`WebDriver new session: ${value.error}: ${value.message}`);
      const session = new WebDriverSession(base, value.sessionId);
      sessions.add(session);
      return session;
    },
    // Ends the sessions that a failed test left open: the driver runs one
    // at a time.
    async endSessions() {
      await Promise.all([...sessions].map((s) => s.send('DELETE', '').catch(() => {})));
      sessions.clear();
    },
    async close() {
      await this.endSessions();
      stop();
    },
  };
}
