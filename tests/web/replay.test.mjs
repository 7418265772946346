// The plays in tests/plays and a few random ones, replayed on the test page
// of replays with real input and matched, frame by frame, with the core's
// frames of them: at a device pixel ratio of 1, and of 1.5 where the engine
// sets one, or of 2 or 3, a play each in turn, where it sets whole ones
// alone (WebKit).
// DRELOT_REPLAY names one play file to replay alone.
import { after, before, test } from 'node:test';
import { readFile, readdir } from 'node:fs/promises';
import { basename, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { needsRatio, replayRatios, startBrowser } from './support/game.mjs';
import { Replay, oracleFrames, randomPlay } from './support/replay.mjs';

const folder = fileURLToPath(new URL('../plays/', import.meta.url));
const only = process.env.DRELOT_REPLAY;
const files = only ? [resolve(only)]
  : (await readdir(folder)).filter((f) => f.endsWith('.play')).sort().map((f) => join(folder, f));
const plays = await Promise.all(files.map(async (f) => ({ name: basename(f), text: await readFile(f, 'utf8') })));
if (!only)
  for (const seed of [1, 2, 3]) plays.push({ name: `random-${seed}`, text: await randomPlay(seed, 60) });

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env?.close(); });

// Every play at 1, then once more at the next ratio in turn.
const runs = [...plays.map((play) => [play, 1]),
  ...plays.map((play, i) => [play, replayRatios[i % replayRatios.length]])];
for (const [play, ratio] of runs)
  test(`${play.name} at a device pixel ratio of ${ratio} shows the core's frame after every step`,
    needsRatio(ratio), async () => {
      await new Replay(env, env.replaySite, play.name, await oracleFrames(play.text), { ratio }).run();
    });
