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

test('a declaration case writes the value once, in its form, over the attribute or alone', () => {
  const declared = cases().filter(({ id, way }) => id === 'StrokeWidth' && way === 'declaration');
  for (const [context, value, pattern] of [
    ['rect style', '12', /stroke="#c63" style="stroke-width:12"\/>/],
    ['rect style over', '12 x', /stroke-width="6" style="stroke-width:12 x"\/>/],
    ['rect type over', '12;', /<style>rect\{stroke-width:12;\}<\/style>.*stroke-width="6"\/>/],
    [
      'rect class',
      '12 ',
      /<style>\.judged\{stroke-width:12 \}<\/style>.*stroke="#c63" class="judged"\/>/,
    ],
    [
      'rect id over',
      '12 !important',
      /<style>#judged\{stroke-width:12 !important\}<\/style>.*stroke-width="6" id="judged"\/>/,
    ],
  ]) {
    const found = declared.filter((one) => one.context === context && one.value === value);
    assert.equal(found.length, 1, context);
    assert.match(found[0].svg, pattern, context);
    assert.equal(found[0].svg.split('stroke-width:').length, 2, context);
  }
  // Every value of a property stands in a rule too, and inline in a document that is otherwise the
  // same.
  const ruled = cases().filter(({ id, way }) => id === 'Marker' && way === 'rule');
  const rule = ruled.find(
    ({ context, value }) => context === 'referrer rule' && value === 'url(#m)',
  );
  assert.match(rule.svg, /<style>\.judged\{marker:url\(#m\)\}<\/style>/);
  assert.equal(
    rule.svg.replace(/<style>.*?<\/style>/, '').replace(' class="judged"', ''),
    rule.inline.replace(' style="marker:url(#m)"', ''),
  );
  const everyValue = cases().filter(({ id, way }) => id === 'Marker' && way === 'declaration');
  assert.equal(ruled.length, everyValue.length);
  // A sheet rule takes the target's own id.
  const marker = cases().find(({ id, context }) => id === 'Overflow' && context === 'marker id');
  assert.match(marker.svg, /<style>#m\{overflow:.*<marker id="m"/);
});
