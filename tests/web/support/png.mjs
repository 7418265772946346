// A PNG of 8-bit RGB or RGBA, not interlaced (what a browser's screenshot
// is), as RGBA rows.
import assert from 'node:assert/strict';
import { inflateSync } from 'node:zlib';

export function decodePng(png) {
  const chunks = [];
  let width = 0;
  let height = 0;
  let channels = 0;
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      [width, height] = [data.readUInt32BE(0), data.readUInt32BE(4)];
      assert.deepEqual([data[8], data[12]], [8, 0], 'an 8-bit PNG, not interlaced');
      channels = { 2: 3, 6: 4 }[data[9]];
      assert.ok(channels, `PNG colour type ${data[9]}`);
    } else if (type === 'IDAT') chunks.push(data);
    at += 12 + length;
  }
  return { width, height, bytes: unfilter(inflateSync(Buffer.concat(chunks)), width, height, channels) };
}

function unfilter(raw, width, height, channels) {
  const line = width * channels;
  const rows = Buffer.alloc(line * height);
  const out = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (line + 1)];
    for (let i = 0; i < line; ++i) {
      const x = raw[y * (line + 1) + 1 + i];
      const a = i >= channels ? rows[y * line + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * line + i] : 0;
      const c = i >= channels && y > 0 ? rows[(y - 1) * line + i - channels] : 0;
      rows[y * line + i] = (x + [0, a, b, Math.floor((a + b) / 2), paeth(a, b, c)][filter]) & 255;
    }
    for (let px = 0; px < width; ++px) {
      rows.copy(out, (y * width + px) * 4, y * line + px * channels, y * line + px * channels + 3);
      out[(y * width + px) * 4 + 3] = 255;
    }
  }
  return out;
}

function paeth(a, b, c) {
  const p = a + b - c;
  const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
