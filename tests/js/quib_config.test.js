'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { convertQuibConfig, extend } = require('../..');

const preset = extend({ type: 'Default' });
const on = { field0: true };
const paths = (params) => convertQuibConfig([{ name: 'convertPathData', params }]);

test('plugin lists', () => {
  const { convertPathData, applyTransforms } = preset;
  const anyDesc = { name: 'removeDesc', params: { removeAny: true } };
  // prettier-ignore
  const cases = [
    [undefined, preset],
    [null, preset],
    [[], {}],
    [['removeTitle', 'preset-default'], { ...preset, removeTitle: on }],
    [[anyDesc, 'preset-default'], preset],
    [['preset-default', anyDesc], { ...preset, removeDesc: { removeAny: true } }],
    [[anyDesc, 'removeDesc'], { removeDesc: { removeAny: false } }],
    [['remove_x_m_l_n_s', { name: 'removeScripts' }], { removeXMLNS: on, removeScripts: on }],
    [[{ name: 'removeScripts', params: { field0: false } }], { removeScripts: { field0: false } }],
    [['removeAttrs'], { removeAttrs: { attrs: [], elemSeparator: ':', preserveCurrentColor: false } }],
    [['prefixIds'], { prefixIds: { delim: '__', prefix: { type: 'Default' }, prefixIds: true, prefixClassNames: true } }],
    [['convertPathData'], { convertPathData, applyTransforms }],
    [[{ name: 'convertPathData' }], { convertPathData, applyTransforms }],
  ];
  for (const [plugins, expected] of cases) assert.deepEqual(convertQuibConfig(plugins), expected);
});

test("Quib's path options go over ours, and those of the wrong type are ignored", () => {
  const base = { ...preset.convertPathData, arcCurves: false };
  const throwing = {
    get closeSegments() {
      throw new Error('ignored');
    },
    convertToZ: true,
  };
  // prettier-ignore
  const cases = [
    [{}, {}],
    [null, {}],
    [{ floatPrecision: '1', straightCurves: 0 }, {}],
    [throwing, { closeSegments: true }],
    [{ makeArcs: null }, { arcCurves: true }],
    [{ makeArcs: { threshold: 0.5 }, floatPrecision: 1 }, { arcCurves: true, tolerance: { positional: 0.5, angular: 0.001, precision: 1 } }],
    [{ removeUseless: false, collapseRepeated: false }, { removeEmptySegments: false, removeZeroSegments: false, joinNodes: false }],
    [{ ...preset.convertPathData, removeCloseLine: true }, { removeCloseLine: true }],
  ];
  for (const [params, changes] of cases)
    assert.deepEqual(paths(params), { convertPathData: { ...base, ...changes } });

  assert.deepEqual(paths({ applyTransforms: true, transformPrecision: 10 }).applyTransforms, {
    applyTransformsStroked: true,
    transformPrecision: 10,
  });
  assert.throws(() => paths({ applyTransforms: true, transformPrecision: '10' }), {
    code: 'NumberExpected',
  });
});

test('faulty plugin lists', () => {
  const cases = [
    ['removeTitle', 'ArrayExpected', 'Failed to get Array length'],
    [[null], 'InvalidArg', 'unexpected type'],
    [new Array(2 ** 32 - 1), 'InvalidArg', 'unexpected type'],
    [[[]], 'InvalidArg', 'expected name to be string'],
    [[{ name: null }], 'StringExpected', 'Expected a string, found null'],
    [['removeXmlns'], 'InvalidArg', 'unknown job `removeXmlns`'],
    [[{ name: 'removeXmlns' }], 'InvalidArg', 'unknown job `remove_xmlns`'],
    [[{ name: 'éÉⅣ' }], 'InvalidArg', 'unknown job `é_É_Ⅳ`'],
    [[{ name: 'preset-default' }], 'InvalidArg', 'unknown job `preset-default`'],
    [[{ name: 'removeTitle', params: {} }], 'InvalidArg', 'Missing field `field0`'],
    [[{ name: 'removeDesc', params: { removeAny: 1 } }], 'BooleanExpected', /removeAny$/],
  ];
  for (const [plugins, code, message] of cases)
    assert.throws(() => convertQuibConfig(plugins), { code, message });
});
