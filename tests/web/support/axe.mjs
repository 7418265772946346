// axe-core (pinned in package-lock.json) run on the page, in any engine:
// its script is handed to the page as the test's own, which the page's
// content security policy does not judge.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const source = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Every rule's violations on the page as it stands: [{ id, nodes: [selector] }].
export async function axeViolations(game) {
  if (!(await game.evaluate(() => typeof window.axe === 'object')))
    await game.evaluate(new Function(`${source}\nwindow.axe = axe;`));
  return game.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }).then((r) => r.violations
    .map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(' ')) }))));
}
