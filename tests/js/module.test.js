'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const zuph = require('../..');

test('`require` and `import` give the same names', async () => {
  const { default: whole, ...named } = await import('../../index.js');
  assert.deepEqual(named, { ...whole });
  assert.deepEqual(Object.keys(named), [
    'Actor',
    'AttributeGroup',
    'ElementCategory',
    'convertQuibConfig',
    'extend',
    'optimise',
  ]);
  for (const [name, value] of Object.entries(zuph)) assert.equal(value.name, name);
});

for (const name of ['ElementCategory', 'AttributeGroup']) {
  test(name, () => {
    const BitSet = zuph[name];
    assert.equal(new BitSet(0x1842).toBits(), 0x1842);
    assert.equal(new BitSet(-1).toBits(), 2 ** 32 - 1);
    assert.throws(() => new BitSet('5'), { code: 'NumberExpected', message: /string/ });
    assert.throws(() => BitSet(5), { message: 'Failed to initialize class `constructor`' });
    assert.throws(() => BitSet.prototype.toBits.call({}), {
      code: 'InvalidArg',
      message: `Failed to unwrap exclusive reference of \`${name}\` type from napi value`,
    });
  });
}
