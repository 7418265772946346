// The engines a run may use, one a run, named by DRELOT_ENGINE; what each
// one's protocol lets a test do beyond the shared surface; and the start of
// the browser with the two sites it is shown.
import puppeteer from 'puppeteer-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../../../scripts/serve-site.mjs';
import { startWebKits } from './webdriver.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
export const build = process.env.DRELOT_WEB_BUILD || join(root, 'build/web');

// The core play paths and the about box run in all three.
const engines = {
  chromium: { name: 'Chromium', protocol: 'the DevTools protocol', touch: true, fingers: true,
              touchPoints: true, touchMade: true, pinch: true, deviceScale: true, ratioChange: true,
              ratioAlone: false, requests: true, accessibilityTree: true },
  firefox: { name: 'Firefox ESR', protocol: 'WebDriver BiDi', touch: true, fingers: true,
             touchPoints: false, touchMade: false, pinch: false, deviceScale: true, ratioChange: true,
             ratioAlone: true, requests: true, accessibilityTree: false },
  // Its touch actions reach the page as a mouse's, so its touches are
  // touch events made in the page (made-touches.mjs), which the browser
  // itself never acts on. Its ratio is the display's whole scale, one for
  // each browser, that the test picks at the browser's start (webdriver.mjs).
  webkit: { name: 'WebKit (WebKitGTK MiniBrowser)', protocol: 'W3C WebDriver', touch: true, fingers: true,
            touchPoints: true, touchMade: true, pinch: false, deviceScale: true, wholeRatios: true,
            ratioChange: false, ratioAlone: false, requests: false, accessibilityTree: false },
};
const features = {
  touch: 'touch input',
  fingers: 'fingers that land and lift one by one (two fingers)',
  touchPoints: 'touch points of the DevTools protocol (two fingers moved one by one)',
  touchMade: 'touch events made in the page (the page has no Touch constructor)',
  pinch: 'zoom of the page under two fingers (touches that reach the browser itself)',
  deviceScale: 'device pixel ratio set by the test',
  ratioChange: 'device pixel ratio changed while the page is open (the ratio is the display\'s, as the browser starts)',
  // Headless Chromium's emulated ratio, set alone, fires neither the ratio's
  // media query nor a resize, nor a ResizeObserver on device pixels.
  ratioAlone: 'device pixel ratio changed alone, told to the page',
  requests: 'record of the requests the page makes',
  accessibilityTree: 'accessibility tree of the page (Accessibility.getFullAXTree)',
};
export const engineId = process.env.DRELOT_ENGINE || 'chromium';
export const engine = engines[engineId];
if (!engine) throw new Error(`DRELOT_ENGINE: no engine "${engineId}" (${Object.keys(engines).join(', ')})`);

// Why the run's engine cannot do something.
export function lacks(what) {
  return `${engine.name} over ${engine.protocol} offers no ${what}`;
}

// The options of a test that needs these features: a skip with the reason
// in the engines that lack one.
export function needs(...wanted) {
  const missing = wanted.filter((f) => !engine[f]);
  return { skip: missing.length > 0 && lacks(missing.map((f) => features[f]).join(' and no ')) };
}

// The options of a test at a device pixel ratio: a skip in the engines
// that cannot set it, WebKitGTK for a ratio that is not a whole number.
export function needsRatio(ratio) {
  if (ratio === 1) return {};
  if (engine.wholeRatios && !Number.isInteger(ratio))
    return { skip: `${engine.name} takes its device pixel ratio from the display's scale (GDK_SCALE), ` +
      `a whole number, never ${ratio}` };
  return needs('deviceScale');
}

// The device pixel ratios past 1 that the plays are replayed at, a play
// each in turn: one of a fraction, or where the engine sets whole ones
// alone, a phone's 2 and 3.
export const replayRatios = engine.wholeRatios ? [2, 3] : [1.5];

// What the page must ask for: its own files and nothing else.
export const siteFiles = ['/', '/dreloT.js', '/dreloT.wasm', '/dreloT.ico'];
// What else the site holds: what makes it an app (the manifest, its icons),
// kept with the page's files by its worker for play without a network.
export const appFiles = ['/dreloT.webmanifest', '/dreloT-192.png', '/dreloT-512.png', '/dreloT-maskable.png',
  '/apple-touch-icon.png'];

export function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// Polls until the condition holds; returns the last value, whatever it is.
export async function until(read, condition, timeout = 5000) {
  const end = Date.now() + timeout;
  let last = await read();
  while (!condition(last) && Date.now() < end) {
    await sleep(30);
    last = await read();
  }
  return last;
}

// A hang fails the step that hangs, fast, instead of the whole run.
const protocolTimeout = 15000;
// Starting a browser on a busy machine takes long, but not forever.
const launchTimeout = 90000;

async function launchPuppeteer() {
  const profile = await mkdtemp(join(tmpdir(), `drelot-${engineId}-`));
  const options = engineId === 'firefox'
    ? { browser: 'firefox', protocol: 'webDriverBiDi',
        executablePath: process.env.DRELOT_FIREFOX || '/usr/bin/firefox-esr', headless: true }
    : { executablePath: process.env.DRELOT_CHROMIUM || '/usr/bin/chromium',
        // The address bar's suggestion popups are pages of Chromium's own,
        // loaded in every new window though a headless one never shows
        // them: left on, they take the CPU from the page under test.
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run',
               '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup'] };
  try {
    // Firefox starts its session over the protocol, so a busy machine's slow
    // start must fit in one command's time.
    const browser = await puppeteer.launch({ ...options, userDataDir: profile, timeout: launchTimeout,
      protocolTimeout: engineId === 'firefox' ? launchTimeout : protocolTimeout });
    return { browser, profile };
  } catch (e) {
    await rm(profile, { recursive: true, force: true });
    throw e;
  }
}

// The browser: WebKit's driver, or a puppeteer browser; close() ends it.
async function startEngine() {
  if (engineId === 'webkit') {
    // The ratio of 1 is every test's but a few: a driver that cannot start
    // fails the run here.
    const webkit = startWebKits();
    try {
      await webkit.at(1);
    } catch (e) {
      await webkit.close();
      throw e;
    }
    return { webkit, close: () => webkit.close() };
  }
  const { browser, profile } = await launchPuppeteer();
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// The site, its twin built with emscripten's assertions (`checkedSite`,
// which Game.open takes with { checked: true }), and the test page of
// replays (`replaySite`, dealt from a seed on the test's word).
export async function startBrowser() {
  const site = await serveSite(join(build, 'site'));
  const checkedSite = await serveSite(join(build, 'site-checked'));
  const replaySite = await serveSite(join(build, 'tests/web/replay-site'));
  const stopServing = () => {
    for (const served of [site, checkedSite, replaySite]) served.server.close();
  };
  try {
    const { close, ...started } = await startEngine();
    return {
      engine, site, checkedSite, replaySite, ...started,
      async close() {
        await close();
        stopServing();
      },
    };
  } catch (e) {
    stopServing();
    throw e;
  }
}
