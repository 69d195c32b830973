'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Actor, ElementCategory } = require('../..');

test('the history shows actions as `dispatch` takes them, also after saving', () => {
  const actions = [
    { type: 'Select', field0: 'svg' },
    { type: 'Attr', name: 'fill', value: '<red>' },
    { type: 'Style', property: 'a', value: 'b' },
    { type: 'Translate', field0: Math.fround(0.1) },
    { type: 'Scale', field0: 1, field1: -0 },
    { type: 'Rotate', field0: 45, field1: [10, 20] },
    { type: 'InsertNS', field0: 'urn:p', field1: 'a' },
    { type: 'Copy' },
  ];
  const actor = new Actor('<svg/>');
  for (const action of actions) actor.dispatch(action);
  const { history, ui } = new Actor(actor.document()).deriveState();
  assert.deepEqual(history, actions);
  assert.deepEqual(ui, { type: 'Copy' });

  actor.about();
  assert.equal(actor.deriveState().ui.heading, 'About ZUPH');
  // A refused action changes nothing, not even the notice.
  const before = actor.deriveState();
  assert.throws(() => actor.select('-1'), { message: /^Invalid or unsupported query .* `-1`$/ });
  assert.deepEqual(actor.deriveState(), before);

  // A notice alone does not bring the state into the document.
  const fresh = new Actor('<svg/>');
  fresh.about();
  assert.deepEqual([fresh.document(), fresh.deriveState().ui.type], ['<svg/>', 'Dialog']);
});

test('the derived state tells what the selected elements share', () => {
  const actor = new Actor(`<svg xmlns:s="http://www.w3.org/2000/svg" xmlns:p="urn:p">
    <rect p:a="b" x="1" fill="red"/><rect x="2" fill="red" p:a="b"/><s:text>word</s:text>
    <q xmlns="urn:q"/><p xmlns="http://www.w3.org/1999/xhtml"/></svg>`);
  const infoOf = (query) => (actor.select(query), actor.deriveState().info);

  assert.deepEqual(infoOf('none'), {
    contentModel: { permittedElements: [], permittedCategories: 0 },
    attributes: { expectedAttributes: [], expectedAttributeGroups: 0, values: [] },
    text: '',
  });
  const prefix = { type: 'Unknown', ns: { type: 'Unknown', field0: 'urn:p' }, prefix: 'p' };
  assert.deepEqual(infoOf('rect').attributes.values, [
    [{ type: 'Fill' }, 'red'],
    [{ type: 'Unknown', field0: { prefix, local: 'a' } }, 'b'],
  ]);
  assert.deepEqual(infoOf('rect').elementId, { type: 'Rect' });
  assert.deepEqual(infoOf('text').elementId, {
    type: 'Aliased',
    prefix: { type: 'Aliased', prefix: ['SVG', 'SVG'], alias: 's' },
    name: ['Text', '"text"'],
  });
  // A prefix without text leaves its key out.
  assert.deepEqual(infoOf('q').elementId, {
    type: 'Unknown',
    field0: { prefix: { type: 'Unknown', ns: { type: 'Unknown', field0: 'urn:q' } }, local: 'q' },
  });
  assert.deepEqual(infoOf('p').elementId, {
    type: 'Unknown',
    field0: { prefix: { type: 'Aliased', prefix: ['HTML', 'HTML'] }, local: 'p' },
  });
  assert.equal(infoOf('text').text, 'word');
  assert.deepEqual(Object.keys(infoOf('*')), ['contentModel', 'attributes']);
  assert.equal(infoOf('1 2'), undefined);
});

test('the derived state quotes a URL, where the document writes it as renderers read it', () => {
  const source =
    '<svg><linearGradient id="g"/><rect fill="url(#g) white" filter="url(#f)"/>' +
    '<rect fill="url(#g) #FFF" filter="url(#f)"/></svg>';
  const actor = new Actor(source);
  assert.equal(actor.document(), source.replace(' white', ' #fff').replace('#FFF', '#fff'));
  actor.select('rect');
  assert.deepEqual(actor.deriveState().info.attributes.values, [
    [{ type: 'Fill' }, 'url("#g") #fff'],
    [{ type: 'Filter' }, 'url("#f")'],
  ]);
});

test('faulty calls throw, and arguments are read before `this`', () => {
  const actor = new Actor('<svg/>');
  const { attr, copy } = Actor.prototype;
  assert.equal(Object.keys(Actor.prototype).length, 43);
  // prettier-ignore
  for (const [action, code, message] of [
    [() => new Actor('<svg'), 'GenericFailure', /^Could not parse item: /],
    [() => Actor('<svg/>'), 'InvalidArg', /^Failed to initialize class/],
    [() => copy.call(new ElementCategory(1)), 'InvalidArg', /^Failed to unwrap .* `Actor` type/],
    [() => ElementCategory.prototype.toBits.call(actor), 'InvalidArg', /^Failed to unwrap/],
    [() => attr.call({}, 'a', 1), 'StringExpected', /number `1`$/],
    [() => actor.rotate(1, 2), 'ArrayExpected', 'Failed to get Array length'],
    [() => actor.rotate(1, [2]), 'InvalidArg', 'Array length < 2'],
    [() => actor.dispatch({}), 'InvalidArg', 'Missing field `type`'],
    [() => actor.dispatch({ type: 'copy' }), 'InvalidArg', 'Unknown variant `copy`'],
    [() => actor.dispatch({ type: 'Attr', name: 1 }), 'StringExpected', / on ActionNapi\.name$/],
    [() => actor.dispatch({ type: 'Matrix', field0: 1 }), 'InvalidArg', 'Missing field `field1`'],
    [() => actor.dispatch({ type: 'Scale', field0: 1, field1: null }), 'NumberExpected', /null$/],
    [() => actor.dispatch({ type: 'Rotate', field0: 1, field1: [1, ''] }), 'InvalidArg', /string$/],
  ]) {
    assert.throws(action, { code, message });
  }
  assert.deepEqual(actor.deriveState().history, []);
});

test('dropped actors are collected, and free their memory', async () => {
  const source = `<svg><!--${'a'.repeat(2 ** 21)}--></svg>`;
  const rounds = 200;
  const before = process.memoryUsage.rss();
  for (let round = 0; round < rounds; round++) {
    new Actor(source);
    // Node.js runs finalisers between turns of the event loop.
    await new Promise(setImmediate);
  }
  assert.ok(process.memoryUsage.rss() - before < (rounds * source.length) / 2);
});
