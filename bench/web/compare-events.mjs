// The heaviest events in the native core and in WebAssembly (under Node,
// whose V8 is Chromium's), run in turn several times so that both see the
// same machine; per event the median of the runs' medians, and the ratio.
// Usage: node bench/web/compare-events.mjs NATIVE_EVENT_TIMES WASM_EVENT_TIMES.js [rounds]
import { execFileSync } from 'node:child_process';

const [native, wasm, rounds = '5'] = process.argv.slice(2);
const runs = { native: [], wasm: [] };
const parse = (text) => text.trim().split('\n').slice(1).map((line) => line.trim().split(/\s+/));
for (let i = 0; i < +rounds; ++i) {
  runs.native.push(parse(execFileSync(native, { encoding: 'utf8' })));
  runs.wasm.push(parse(execFileSync(process.execPath, ['--no-experimental-fetch', wasm], { encoding: 'utf8' })));
}
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const levels = ['beginner', 'intermediate', 'expert'];
console.log(`${'event'.padEnd(28)} ${'native us'.padStart(10)} ${'wasm us'.padStart(10)} ${'ratio'.padStart(6)}`);
runs.native[0].forEach(([event, level], row) => {
  const n = median(runs.native.map((r) => +r[row][2]));
  const w = median(runs.wasm.map((r) => +r[row][2]));
  const name = `${event.replace('_', ' ')}, ${levels[level]}`;
  console.log(`${name.padEnd(28)} ${n.toFixed(1).padStart(10)} ${w.toFixed(1).padStart(10)} ${(w / n).toFixed(2).padStart(6)}`);
});
