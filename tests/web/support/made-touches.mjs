// Touches made in the page, where the engine's protocol has none that reach
// it as touches (WebKit): each one a touch event dispatched on the element
// its finger landed on, as the browser would, with every finger still down
// in `touches`. The browser never acts on them itself: they zoom nothing.
// Points are the page's CSS pixels.

// Runs in the page: each event [type, down, changed] in turn, `down` the
// fingers on the screen once it has happened and `changed` those it is
// about, each { id, x, y }. A page with Touch and TouchEvent constructors
// (Chromium) makes them with those; WebKitGTK's Touch has none, and its
// TouchEvent takes lists, so there they come from the document.
export function dispatchTouches(events) {
  const targets = window.drelotTouchTargets ??= new Map();
  let constructed = true;
  try {
    new Touch({ identifier: 0, target: document.documentElement });
  } catch {
    constructed = false;
  }
  const touch = ({ id, x, y }) => {
    if (!targets.has(id)) targets.set(id, document.elementFromPoint(x, y) ?? document.documentElement);
    const target = targets.get(id);
    const [pageX, pageY] = [x + scrollX, y + scrollY];
    const [onScreenX, onScreenY] = [screenX + x, screenY + y];
    return constructed
      ? new Touch({ identifier: id, target, clientX: x, clientY: y, pageX, pageY,
                    screenX: onScreenX, screenY: onScreenY })
      : document.createTouch(window, target, id, pageX, pageY, onScreenX, onScreenY);
  };
  const list = (fingers) => (constructed ? fingers : document.createTouchList(...fingers));
  for (const [type, down, changed] of events) {
    const touches = down.map(touch);
    const changedTouches = changed.map(touch);
    const target = targets.get(changed[0].id);
    const targetTouches = touches.filter((t) => t.target === target);
    target.dispatchEvent(new TouchEvent(type, { touches: list(touches), targetTouches: list(targetTouches),
      changedTouches: list(changedTouches), bubbles: true, cancelable: true, composed: true }));
    if (type === 'touchend') for (const f of changed) targets.delete(f.id);
  }
}

// The fingers down on a tab's page, moved as a touch screen reports them:
// to(next) lifts those left out of it, lands the new ones and moves the
// others, an event for each of the three that has fingers.
export class MadeTouches {
  constructor(tab) {
    this.tab = tab;
    this.down = new Map();
  }

  async to(next) {
    const at = (fingers) => [...fingers.values()];
    const lifted = at(this.down).filter((f) => !next.has(f.id));
    const landed = at(next).filter((f) => !this.down.has(f.id));
    const moved = at(next).filter((f) => this.down.has(f.id) &&
      (this.down.get(f.id).x !== f.x || this.down.get(f.id).y !== f.y));
    const events = [];
    const kept = new Map([...this.down].filter(([id]) => next.has(id)));
    if (lifted.length) events.push(['touchend', at(kept), lifted]);
    if (landed.length) events.push(['touchstart', at(next), landed]);
    if (moved.length) events.push(['touchmove', at(next), moved]);
    this.down = new Map(next);
    if (events.length) await this.tab.evaluate(dispatchTouches, events);
  }

  // One finger, as puppeteer's touchscreen takes it.
  get touchscreen() {
    const one = (x, y) => new Map([[0, { id: 0, x, y }]]);
    return {
      tap: async (x, y) => {
        await this.to(one(x, y));
        await this.to(new Map());
      },
      touchStart: (x, y) => this.to(one(x, y)),
      touchMove: (x, y) => this.to(one(x, y)),
      touchEnd: () => this.to(new Map()),
    };
  }

  // Fingers by number: land({ 1: p }), slide({ 1: p }), lift([1]).
  get fingers() {
    const adding = (fingers) => {
      const next = new Map(this.down);
      for (const [id, p] of Object.entries(fingers)) next.set(+id, { id: +id, x: p.x, y: p.y });
      return next;
    };
    return {
      land: (fingers) => this.to(adding(fingers)),
      slide: (fingers) => this.to(adding(fingers)),
      lift: (ids) => this.to(new Map([...this.down].filter(([id]) => !ids.includes(id)))),
    };
  }

  // Touch points as the DevTools protocol takes them: every finger down in
  // each, a finger left out lifted; touchEnd lifts them all.
  points(type, points) {
    if (type === 'touchEnd') return this.to(new Map());
    return this.to(new Map(points.map((p) => [p.id, { id: p.id, x: p.x, y: p.y }])));
  }
}
