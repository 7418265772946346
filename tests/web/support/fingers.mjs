// Fingers by number, anywhere on a puppeteer page: land({ 1: p, 2: q })
// puts them down at those points, slide({ 1: p }) moves them, lift([1, 2])
// lifts them, the fingers of one call together. Chromium, through touch
// points of the DevTools protocol, makes an event of each finger even then;
// Firefox, through WebDriver BiDi, makes one of them all.
import { engineId } from './engines.mjs';

export class Fingers {
  // `tab`: a puppeteer tab, whose touch() sends touch points.
  constructor(tab) {
    this.tab = tab;
    this.down = new Map();
  }

  land(fingers) {
    for (const [id, p] of Object.entries(fingers)) this.down.set(+id, { x: p.x, y: p.y, id: +id });
    if (engineId !== 'firefox') return this.tab.touch('touchStart', [...this.down.values()]);
    return this.actions(Object.keys(fingers), (p) => [{ type: 'pointerMove', x: Math.round(p.x),
      y: Math.round(p.y) }, { type: 'pointerDown', button: 0 }]);
  }

  slide(fingers) {
    for (const [id, p] of Object.entries(fingers)) Object.assign(this.down.get(+id), { x: p.x, y: p.y });
    if (engineId !== 'firefox') return this.tab.touch('touchMove', [...this.down.values()]);
    return this.actions(Object.keys(fingers), (p) => [{ type: 'pointerMove', x: Math.round(p.x),
      y: Math.round(p.y) }]);
  }

  lift(ids) {
    const lifted = ids.map((id) => this.down.get(id));
    for (const id of ids) this.down.delete(id);
    // The protocol lifts every finger that an event leaves out.
    if (engineId !== 'firefox')
      return this.tab.touch(this.down.size ? 'touchMove' : 'touchEnd', [...this.down.values()]);
    return this.actions(lifted.map((p) => p.id), () => [{ type: 'pointerUp', button: 0 }]);
  }

  // Firefox: one WebDriver BiDi command, a touch source for each finger,
  // through the browsing context of the puppeteer pinned in package-lock.
  actions(ids, actions) {
    return this.tab.page.mainFrame().browsingContext.performActions(ids.map((id) => ({
      type: 'pointer', id: `drelot-finger-${id}`, parameters: { pointerType: 'touch' },
      actions: actions(this.down.get(+id)),
    })));
  }
}
