'use strict';

// The rules of generated sheets: selectors that reach the tiles through what stands beside, around
// or inside them, so that a job that removes, empties or moves a piece changes what they match,
// and declarations that show on a tile.

const { MARKS } = require('./pieces');

/** The forms of a selector: `S` stands for the subject, a tile, `P` for a piece that is there. */
const FORMS = {
  siblings: [
    'P+S',
    'P~S',
    'S:first-child',
    'S:last-child',
    'S:nth-child(N)',
    'S:nth-last-child(N)',
    'S:nth-child(2n+1)',
    'S:only-child',
    'S:first-of-type',
    'S:last-of-type',
    'S:nth-of-type(N)',
    'S:nth-last-of-type(N)',
    'S:only-of-type',
    'svg>:first-child',
    'svg>:last-child',
    ':first-child+S',
  ],
  empty: ['P:empty+S', 'P:empty~S', 'P:not(:empty)+S', ':empty+S', 'g:empty+S', 'text:empty~S'],
  has: ['S:has(+P)', 'S:has(~P)', 'svg:has(>P) S', ':has(>P)>S', 'S:has(+*)', 'P:has(*)+S'],
  not: ['S:not(P+*)', ':not(P)+S', 'S:not(:first-child)', 'S:not(:last-child)', 'S:not(P~*)'],
  ancestry: ['P S', 'P>S', 'svg>S', 'g S', 'a>S', 'svg>g>S', 'switch S'],
  named: ['S', '.t', '.k S', '#t1', '#t2,#gone', 'P', '.t.k'],
  attributes: [
    '[A]',
    'S[A]',
    '[A="V"]',
    '[A^="V"]',
    '[A*="V"]',
    '[A~="V"]',
    '[*|href]',
    '[href]',
    ':not([A])',
    '[A]+S',
  ],
};

/** The attributes that the tiles and pieces carry, with values that they may have. */
const ATTRIBUTES = {
  'data-q': ['1', 'a'],
  class: ['t', 'k'],
  id: ['t1', 'gone'],
  fill: ['red', '#36c', '#3'],
  href: ['#x', 'javascript'],
  display: ['none'],
  opacity: ['0', '1'],
};

const DECLARATIONS = [
  (random) => `fill:${random.pick(MARKS)}`,
  (random) => `fill:${random.pick(MARKS)}`,
  () => 'stroke:#111;stroke-width:6px',
  () => 'visibility:hidden',
  () => 'display:none',
  () => 'opacity:.3',
  () => 'display:inline;visibility:visible;opacity:1',
];

/** A selector of one of the `kinds` of FORMS, over the pieces named in `present`. */
function selector(random, kinds, present, subjects) {
  const form = random.pick(FORMS[random.pick(kinds)]);
  const [attribute, values] = random.pick(Object.entries(ATTRIBUTES));
  return form
    .replaceAll('P', random.pick(present))
    .replaceAll('S', random.pick(subjects))
    .replaceAll('N', String(1 + random.below(4)))
    .replaceAll('A', attribute)
    .replaceAll('V', random.pick(values));
}

/** Between `least` and `most` rules, each a selector of `kinds` and a declaration. */
function rulesOf(random, { kinds, present, subjects, least = 1, most = 4, declarations }) {
  const pieces = present.length > 0 ? present : ['g', 'desc'];
  return random.some(least, most, () => {
    const declaration = random.pick(declarations ?? DECLARATIONS)(random);
    return `${selector(random, kinds, pieces, subjects)}{${declaration}}`;
  });
}

/** Text after the rules that leaves the sheet parsed in part, or not at all. */
const BROKEN_TAILS = ['}}}{{', '{', '@x;}{', 'rect{fill:#e00', '<!--'];

module.exports = { FORMS, rulesOf, BROKEN_TAILS };
