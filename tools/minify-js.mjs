// Shrinks the site's scripts before they ship: emscripten's own minifying
// only strips white space, and a page's download is most of its start.
// Terser (Debian's node-terser) compresses the code and gives local names
// one or two letters; names at the top level stay, as the page, the worker
// and the tests reach them by name. Its output depends only on its input,
// so the release stays the same from build to build.
//   node tools/minify-js.mjs FILE...   (each file minified in place)
import { readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { existsSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Debian keeps its Node modules in /usr/share/nodejs, which NODE_PATH names
// in the presets' builds but not in every run (a test under node --test).
const folders = [...(process.env.NODE_PATH || '').split(delimiter).filter(Boolean), '/usr/share/nodejs'];
const terser = folders.map((folder) => join(folder, 'terser')).find((path) => existsSync(path));
if (!terser) throw new Error(`tools/minify-js.mjs: no terser in ${folders.join(', ')} (Debian's node-terser)`);
const { minify } = createRequire(import.meta.url)(terser);

export async function minified(code) {
  const result = await minify(code, { compress: true, mangle: true, format: { comments: false } });
  return result.code;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const files = process.argv.slice(2);
  if (files.length === 0) {
    console.error('usage: node tools/minify-js.mjs FILE...');
    process.exit(2);
  }
  for (const file of files)
    await writeFile(file, await minified(await readFile(file, 'utf8')));
}
