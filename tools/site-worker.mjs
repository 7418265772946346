// Writes the site's worker (worker.js) from its template with the list of
// the release's files and the release's name: the first 16 hex digits of
// the SHA-256 of the files' SHA-256s, in the order of the list, which the
// worker checks again on what the host gives it. Any changed file changes
// the name, and so the worker, which is how browsers learn of a release.
// The worker ships minified, as the program does. Run by the build with
// Node, after every other file of the site:
//   node tools/site-worker.mjs TEMPLATE SITE_FOLDER FILE...
// where the page is named ./ (its file is index.html).
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { minified } from './minify-js.mjs';

export async function writeWorker(template, folder, files) {
  const sums = [];
  for (const file of files)
    sums.push(createHash('sha256').update(await readFile(join(folder, file === './' ? 'index.html' : file))).digest());
  const release = createHash('sha256').update(Buffer.concat(sums)).digest('hex').slice(0, 16);
  const code = (await readFile(template, 'utf8'))
    .replace("'@RELEASE@'", `'${release}'`)
    .replace("['@FILES@']", JSON.stringify(files).replace(/"/g, "'"));
  await writeFile(join(folder, 'worker.js'), await minified(code));
  return release;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [template, folder, ...files] = process.argv.slice(2);
  if (!template || !folder || files.length === 0) {
    console.error('usage: node tools/site-worker.mjs TEMPLATE SITE_FOLDER FILE...');
    process.exit(2);
  }
  await writeWorker(template, folder, files);
}
