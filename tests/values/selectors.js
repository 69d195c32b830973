'use strict';

// Cases where a selector tests an attribute that a job may rewrite, remove, move or bring in: each
// document holds a rule whose selector tests the attribute, alone or inside a functional
// pseudo-class, and elements with and without it. A job that changes what the selector matches
// changes the picture.

const { ROOT, sheetText } = require('./contexts');

/** What a matched element shows: its own fill is overridden, and the rest inherit it. */
const DECLARATIONS = '{fill:#3a3;stroke:#c63;stroke-width:5px}';

/** How a selector holds an attribute test: `A` stands for it. */
const WRAPPERS = ['A', 'svg :not(A)', ':is(A)', ':where(A)', 'svg:has(A)'];

const box = (x, y, rest = '') => `<rect x="${x}" y="${y}" width="30" height="30"${rest}/>`;

/**
 * Documents whose elements carry an attribute that some job changes, each with the tests that
 * tell the attribute as written from what the job makes of it.
 */
const fixtures = {
  emptyStyle: {
    body: box(10, 10, ' style=""') + box(55, 55),
    tests: ['[style]', '[style=""]'],
  },
  styleDeclaration: {
    body: box(10, 10, ' style="fill:red"') + box(55, 55, ' fill="red"'),
    tests: ['[style]', '[style*="red"]', '[fill]', '[fill="red"]'],
  },
  identityTransform: {
    body: box(10, 10, ' transform="translate(0)"') + box(55, 55),
    tests: ['[transform]', '[transform="translate(0)"]'],
  },
  identityMatrix: {
    body: `<g transform="matrix(1 0 0 1 0 0)">${box(10, 10)}</g>${box(55, 55)}`,
    tests: ['[transform]'],
  },
  longColour: {
    body: box(10, 10, ' fill="#ff0000"') + box(55, 55, ' fill="red"'),
    tests: ['[fill="#ff0000"]', '[fill="red"]', '[fill^="#"]'],
  },
  defaultValues: {
    body: box(10, 10, ' fill="#000" stroke="#36c" stroke-width="1"') + box(55, 55, ' x="0"'),
    tests: ['[fill]', '[fill="#000"]', '[stroke-width="1"]', '[x]', '[x="0"]'],
  },
  numberSpelling: {
    body: box(10, 10, ' stroke="#36c" stroke-width="2.0"') + box(55, 55),
    tests: ['[stroke-width="2.0"]', '[stroke-width="2"]'],
  },
  groupAttribute: {
    body: `<g fill="red">${box(10, 10)}</g>${box(55, 55)}`,
    tests: ['[fill]', '[fill="red"]'],
  },
  sharedAttribute: {
    body: `<g>${box(10, 10, ' fill="red"')}${box(55, 55, ' fill="red"')}</g>`,
    tests: ['[fill]', 'g[fill]'],
  },
  plainGroup: {
    body: `<g opacity="1">${box(10, 10)}</g><g>${box(55, 55)}</g>`,
    tests: ['[opacity]', 'g'],
  },
  unusedId: {
    body: box(10, 10, ' id="unused"') + box(55, 55),
    tests: ['[id]', '[id="unused"]'],
  },
  emptyClass: {
    body: box(10, 10, ' class=""') + box(55, 55),
    tests: ['[class]', '[class=""]'],
  },
  shapes: {
    body: box(10, 10) + '<polygon points="55 55 85 55 85 85"/>',
    tests: ['[width]', '[points]', 'rect', '[d]'],
  },
  emptyAttribute: {
    body: box(10, 10, ' stroke=""') + box(55, 55, ' mask=""'),
    tests: ['[stroke]', '[mask=""]'],
  },
};

/** Every selector case, as `{ id, name, kind, context, value, way, svg }`. */
function selectorCases() {
  const all = [];
  for (const [id, { body, tests }] of Object.entries(fixtures)) {
    for (const test of tests) {
      for (const wrapper of WRAPPERS) {
        const selector = wrapper.replace('A', test);
        all.push({
          id,
          name: test,
          kind: 'selector',
          context: selector,
          value: '',
          way: 'selector',
          svg: `${ROOT}<style>${sheetText(selector + DECLARATIONS)}</style>${body}</svg>`,
        });
      }
    }
  }
  return all;
}

module.exports = { selectorCases };
