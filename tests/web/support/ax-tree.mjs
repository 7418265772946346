// What a screen reader finds on the page, as Chromium's accessibility tree
// gives it over the DevTools protocol (Accessibility.getFullAXTree), and
// what an assistive tool does with a node of it: focus it, click it.
// Nodes that the tree leaves out (ignored) give their place to their
// children.

// The tree: { role, name, focused, focusable, url, live, backend, children }.
export async function axTree(game) {
  const { nodes } = await game.devtools('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const property = (n, name) => n.properties?.find((p) => p.name === name)?.value.value;
  const build = (n) => {
    const children = (n.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).flatMap(build);
    if (n.ignored) return children;
    return [{ role: n.role?.value, name: n.name?.value ?? '', focused: !!property(n, 'focused'),
              focusable: !!property(n, 'focusable'), url: property(n, 'url'), live: property(n, 'live'),
              backend: n.backendDOMNodeId,
              children }];
  };
  return build(nodes[0])[0];
}

export function findAll(node, test) {
  return [...(test(node) ? [node] : []), ...node.children.flatMap((c) => findAll(c, test))];
}

export function find(node, test) {
  return findAll(node, test)[0] ?? null;
}

export const withRole = (role) => (n) => n.role === role;

// A node's own text: its static texts' names, joined.
export function textOf(node) {
  return findAll(node, withRole('StaticText')).map((t) => t.name).join('');
}

// The lines of a node's text, one a static text.
export function linesOf(node) {
  return findAll(node, withRole('StaticText')).map((t) => t.name);
}

// The texts beside a window's picture (its Canvas), in order: the main
// window's panel, a box's labels; and its links, by name and address.
export function besidePicture(tree, within = tree) {
  const layer = find(within, (n) => n.children.some(withRole('Canvas')));
  return { texts: layer.children.filter((c) => c.role === 'StaticText' || c.role === 'paragraph').map(textOf),
           links: layer.children.filter(withRole('link')).map((l) => ({ text: l.name, link: l.url })) };
}

// What the polite live region says now, a line each.
export function liveLines(tree) {
  const live = find(tree, (n) => n.live === 'polite');
  return live ? linesOf(live) : null;
}

// The grid: its name, and each row's cells by name.
export function gridOf(tree) {
  const grid = find(tree, withRole('grid'));
  if (!grid) return null;
  return { name: grid.name,
           rows: findAll(grid, withRole('row')).map((r) => findAll(r, withRole('gridcell')).map((c) => c.name)) };
}

// The cell that has the focus, as [col, row] in the grid, or null.
export function focusedCell(tree) {
  const rows = findAll(find(tree, withRole('grid')), withRole('row'));
  for (const [row, r] of rows.entries()) {
    const col = findAll(r, withRole('gridcell')).findIndex((c) => c.focused);
    if (col >= 0) return [col, row];
  }
  return null;
}

// An assistive tool's focus on a node, and its click (the DOM's click(),
// as a screen reader's default action gives it).
export function focusNode(game, node) {
  return game.devtools('DOM.focus', { backendNodeId: node.backend });
}

export async function clickNode(game, node) {
  const { object } = await game.devtools('DOM.resolveNode', { backendNodeId: node.backend });
  await game.devtools('Runtime.callFunctionOn', { objectId: object.objectId,
    functionDeclaration: 'function click() { this.click(); }' });
}
