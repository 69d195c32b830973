'use strict';

// Asks Chromium whether it takes a value: the element under test, put in a live document, has
// another computed style or another SVG DOM value than it has without the attribute.

/**
 * Runs in the page. For each `[withValue, without]` pair of documents, whether the marked element
 * differs between them.
 */
function takenEach({ pairs, mark }) {
  const host = (window.judgeHost ??= document.body.appendChild(document.createElement('div')));
  const known = (window.judgeSnapshots ??= new Map());
  const parser = new DOMParser();

  const describe = (value) => {
    if (value === null || typeof value !== 'object') return String(value);
    if ('numberOfItems' in value)
      return Array.from({ length: value.numberOfItems }, (_, index) =>
        describe(value.getItem(index)),
      ).join(' ');
    if ('matrix' in value) {
      const { a, b, c, d, e, f } = value.matrix;
      return `${value.type}(${[a, b, c, d, e, f].join(',')})`;
    }
    if ('unitType' in value) return `${value.unitType}:${value.valueInSpecifiedUnits}`;
    if ('meetOrSlice' in value) return `${value.align} ${value.meetOrSlice}`;
    if ('width' in value) return [value.x, value.y, value.width, value.height].join(',');
    if ('x' in value) return `${value.x},${value.y}`;
    return String(value);
  };

  const snapshot = (svg) => {
    const parsed = parser.parseFromString(svg, 'image/svg+xml');
    if (parsed.querySelector('parsererror')) return new Map();
    host.replaceChildren(document.importNode(parsed.documentElement, true));
    const target = host.querySelector(`[${mark}]`);
    const facts = new Map();
    const style = getComputedStyle(target);
    for (const property of style) facts.set(property, style.getPropertyValue(property));
    for (const key in target) {
      let value;
      try {
        value = target[key];
      } catch {
        continue;
      }
      if (value === null || typeof value !== 'object' || !('baseVal' in value)) continue;
      // A string reflects any text, and an unknown enumeration is a refused one.
      if (value instanceof SVGAnimatedString) continue;
      if (value instanceof SVGAnimatedEnumeration && value.baseVal === 0) continue;
      facts.set(key, describe(value.baseVal));
    }
    return facts;
  };

  return pairs.map(([svg, bare]) => {
    if (!known.has(bare)) known.set(bare, snapshot(bare));
    const without = known.get(bare);
    const facts = snapshot(svg);
    for (const [key, value] of facts)
      if (without.has(key) && without.get(key) !== value) return true;
    return false;
  });
}

module.exports = { takenEach };
