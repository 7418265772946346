// The desktop end-to-end suite's own reading of the game's pictures, built
// for Node: what a canvas shows, the rules a lost board breaks, and the
// pictures the core paints.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { build } from './engines.mjs';

const reader = await createRequire(import.meta.url)(join(build, 'tests/web/picture_reader.js'))();

// What a main window's picture ({ width, height, bytes }, RGBA) shows, read
// against the sprite sheets.
export function readClient({ width, height, bytes }) {
  const ptr = reader._malloc(bytes.length);
  reader.HEAPU8.set(bytes, ptr);
  const look = JSON.parse(reader.UTF8ToString(reader._drelot_read_client(ptr, width, height)));
  reader._free(ptr);
  return look;
}

// A picture ({ width, height, bytes }, RGBA) shown at k device pixels to a
// game pixel, shrunk by k with the desktop suite's shrink: the device pixels
// unlike their block (the first of them at firstX, firstY) and the picture
// of the blocks.
export function shrinkByK({ width, height, bytes }, k) {
  const ptr = reader._malloc(bytes.length);
  reader.HEAPU8.set(bytes, ptr);
  const s = JSON.parse(reader.UTF8ToString(reader._drelot_shrink_by_k(ptr, width, height, k)));
  reader._free(ptr);
  const size = s.width * s.height * 4;
  const bytesOut = Buffer.from(reader.HEAPU8.subarray(reader._drelot_shrunk_pixels()).subarray(0, size));
  return { uneven: s.uneven, firstX: s.firstX, firstY: s.firstY,
           picture: { width: s.width, height: s.height, bytes: bytesOut } };
}

// A window's picture (own, at ratio 1) as the screen (RGBA too) shows it
// from its device pixel (x0, y0) on, k device pixels to a game pixel,
// shrunk by k as shrinkByK has it. A game pixel that touches one of the
// rectangles over ([left, top, right, bottom] in game pixels), where
// something stands over the picture, is taken from the picture itself.
export function shrinkScreen(own, screen, x0, y0, k, over) {
  const shown = { width: own.width * k, height: own.height * k };
  shown.bytes = Buffer.alloc(shown.width * shown.height * 4);
  // Worked out once a game pixel: its k x k device pixels come from one place.
  const covered = new Uint8Array(own.width * own.height);
  for (let gy = 0; gy < own.height; ++gy)
    for (let gx = 0; gx < own.width; ++gx)
      covered[gy * own.width + gx] = over.some(([l, t, r, b]) => gx + 1 > l && gx < r && gy + 1 > t && gy < b);
  for (let y = 0; y < shown.height; ++y) {
    const gy = Math.floor(y / k);
    for (let x = 0; x < shown.width; ++x) {
      const gx = Math.floor(x / k);
      const fromOwn = covered[gy * own.width + gx];
      const from = fromOwn ? own.bytes : screen.bytes;
      const s = fromOwn ? (gy * own.width + gx) * 4 : ((y0 + y) * screen.width + x0 + x) * 4;
      const o = (y * shown.width + x) * 4;
      if (s < 0 || s >= from.length) continue;
      shown.bytes[o] = from[s];
      shown.bytes[o + 1] = from[s + 1];
      shown.bytes[o + 2] = from[s + 2];
      shown.bytes[o + 3] = 255;
    }
  }
  return shrinkByK(shown, k);
}

// The about box's picture as the core paints it, RGBA.
export function aboutBoxPicture() {
  return Buffer.from(reader.HEAPU8.subarray(reader._drelot_about_box_picture()).subarray(0, 295 * 182 * 4));
}

// The program's icon as the core draws it, RGBA, 32 x 32.
export function programIcon() {
  return Buffer.from(reader.HEAPU8.subarray(reader._drelot_program_icon()).subarray(0, 32 * 32 * 4));
}
