'use strict';

// The table of edge values that `npm run check:values` draws must keep up with the vocabulary.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { cases, gaps } = require('../values/cases');

test('every attribute with a content type has a row, a family of values and known contexts', () => {
  assert.deepEqual(gaps(), []);
});

test('a new attribute without a row, or a row without an attribute, is named', () => {
  const extra = { id: 'Extra', name: 'extra', kind: 'Number', keywords: [] };
  assert.deepEqual(
    gaps([extra]).filter((gap) => gap.includes('Extra')),
    ['Extra (Number) has no row'],
  );
  assert.ok(gaps([extra]).some((gap) => gap.includes('XGeometry, which has no content type')));
});

test('each case writes its value once, on its target, escaped as an attribute', () => {
  const all = cases();
  const tab = all.find(
    (one) => one.id === 'StrokeWidth' && one.context === 'child' && one.value === '\t\n',
  );
  assert.match(tab.svg, /<g [^>]*stroke-width="2"><rect [^>]*stroke-width="&#9;&#10;"\/><\/g>/);
  // A document with an attribute twice would not load, and its case would pass unseen.
  for (const { svg } of all) {
    for (const [tag] of svg.matchAll(/<[A-Za-z][^>]*>/g)) {
      const names = [...tag.matchAll(/\s([\w:-]+)="/g)].map((match) => match[1]);
      assert.equal(new Set(names).size, names.length, tag);
    }
  }
});
