// The installed app's icons, read from the built site: the program's icon
// scaled by a whole number, every icon pixel a uniform block of the icon's
// colour, the margin in the icon's field colour; the maskable one inside
// the safe zone. No browser needed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { build, decodePng, programIcon } from './support/game.mjs';

const icons = [
  // file, size, game pixels a device pixel, margin
  ['dreloT-192.png', 192, 6, 0],
  ['dreloT-512.png', 512, 16, 0],
  ['dreloT-maskable.png', 512, 9, 112],
  ['apple-touch-icon.png', 180, 5, 10],
];

test('each icon is the program icon in whole-pixel blocks, in its colours', async () => {
  const icon = programIcon();
  const colour = (bytes, i) => [...bytes.subarray(i * 4, i * 4 + 3)].join(',');
  const field = colour(icon, 0);
  for (const [file, size, scale, margin] of icons) {
    const png = decodePng(await readFile(join(build, 'site', file)));
    assert.deepEqual([png.width, png.height], [size, size], file);
    assert.equal(margin * 2 + 32 * scale, size, `${file}: the icon fills the square but its margin`);
    const wrong = [];
    for (let y = 0; y < size && wrong.length < 5; ++y)
      for (let x = 0; x < size && wrong.length < 5; ++x) {
        const [ix, iy] = [Math.floor((x - margin) / scale), Math.floor((y - margin) / scale)];
        const inside = x >= margin && y >= margin && ix < 32 && iy < 32;
        const expected = inside ? colour(icon, iy * 32 + ix) : field;
        if (colour(png.bytes, y * size + x) !== expected) wrong.push(`(${x}, ${y}) ${colour(png.bytes, y * size + x)}`);
      }
    assert.deepEqual(wrong, [], `${file}: pixels that are not the icon's at ${scale}x`);
  }
});

test('the maskable icon keeps the picture in the safe zone, the middle circle of 80 %', async () => {
  const manifest = JSON.parse(await readFile(join(build, 'site', 'dreloT.webmanifest'), 'utf8'));
  const maskable = manifest.icons.filter((i) => i.purpose === 'maskable');
  assert.equal(maskable.length, 1);
  const [, size, scale, margin] = icons.find(([file]) => file === maskable[0].src);
  assert.equal(maskable[0].sizes, `${size}x${size}`);
  // The picture's corners are the farthest from the middle.
  const half = size / 2 - margin;
  assert.ok(Math.hypot(half, half) <= 0.4 * size, `corner at ${Math.hypot(half, half)} from the middle`);
  assert.equal(half * 2, 32 * scale);
});
