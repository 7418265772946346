// The page's structure as the build wrote it from src/web/PageMarkup.cpp
// (build/web/page-structure.json): the ids and selectors that the page and
// its script go by, for the tests to find the page's parts by too.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const structure = JSON.parse(readFileSync(join(process.env.DRELOT_WEB_BUILD || join(root, 'build/web'),
  'page-structure.json'), 'utf8'));

export const { selectors } = structure;
// Where the main window's first cell stands in its client area, and its
// size, which is also the step from one cell to the next.
export const { firstCell } = structure;

// The id of a window's frame ('window'), caption or canvas.
export function pageId(part, window = 0) {
  return structure.ids[part] + window;
}

// A selector of the same.
export function byId(part, window = 0) {
  return `#${pageId(part, window)}`;
}
