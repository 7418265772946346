// The game's core beside the page (twin/CoreTwin.cpp, built for Node): the
// program without a display, dealt from the seed that the test page of
// replays is given and played with the same input, says what the page must
// show and what a screen reader must find there.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { build } from './engines.mjs';

const twin = await createRequire(import.meta.url)(join(build, 'tests/web/core_twin.js'))();

export class CoreTwin {
  constructor(seed) {
    twin._drelot_twin_start(seed);
  }

  open(col, row) { twin._drelot_twin_open(col, row); }
  mark(col, row) { twin._drelot_twin_mark(col, row); }
  newGame() { twin._drelot_twin_new_game(); }
  // The clock's timer runs n of its periods.
  tick(n) { twin._drelot_twin_tick(n); }
  // A left click at a client pixel of the main window.
  click(x, y) { twin._drelot_twin_click(x, y); }

  // A key by the core's name of it (Left, Enter, Mark...): whether the
  // main window used it.
  key(name, { ctrl = false } = {}) {
    const at = twin.allocateUTF8(name);
    const used = twin._drelot_twin_key(at, ctrl ? 1 : 0);
    twin._free(at);
    if (used < 0) throw new Error(`the core has no key "${name}"`);
    return used === 1;
  }

  // { width, height, board, cells: [[name]], status: [counter, clock, face],
  //   cursor: [col, row], lost, lossText, dealtText, caption, aboutCaption,
  //   about: [{ text, link }] }
  description() {
    return JSON.parse(twin.UTF8ToString(twin._drelot_twin_description()));
  }

  // The main window's picture as the core paints it: { width, height, bytes } (RGBA).
  picture() {
    const { width, height } = this.description();
    const bytes = Buffer.from(twin.HEAPU8.subarray(twin._drelot_twin_picture()).subarray(0, width * height * 4));
    return { width, height, bytes };
  }
}
