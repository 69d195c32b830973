'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');

const { extend, optimise } = require('../..');

const on = { field0: true };
const roundTrip = (jobs) => extend({ type: 'None' }, jobs);

test('presets', () => {
  const preset = extend({ type: 'Default' });
  const keys = Object.keys(preset);
  assert.deepEqual([keys.length, keys[0], keys.at(-1)], [35, 'removeDoctype', 'removeDesc']);
  assert.deepEqual(roundTrip(preset), preset);
  assert.deepEqual(extend({ type: 'Safe' }), {
    precheck: { failFast: true, precleanChecks: false },
    ...preset,
  });
  assert.deepEqual(extend({ type: 'None' }, null), {});
  assert.deepEqual(extend({ type: 'Napi' }), {});
});

test('an override replaces its record whole, and unknown keys are ignored', () => {
  const overrides = {
    cleanupIds: { remove: false, minify: false, force: true },
    mergeStyles: { field0: false },
    removeTitle: on,
  };
  assert.deepEqual(
    extend({ type: 'Default' }, { ...overrides, sortAttrs: undefined, unknown: on }),
    {
      ...extend({ type: 'Default' }),
      ...overrides,
    },
  );
});

test('every kind of member comes back as it was given', () => {
  const jobs = {
    addAttributesToSVGElement: { attributes: { ['__proto__']: 'p', 'a\0b': '\u{1F600}' } },
    addClassesToSVGElement: { classNames: [], className: '' },
    removeAttributesBySelector: { field0: [{ selector: 'g', attributes: ['x', 'y'] }] },
    removeElementsByAttr: { id: ['a'], class: ['b'] },
    removeComments: { preservePatterns: [{ regex: '(' }] },
    removeEditorsNSData: { additionalNamespaces: new Set(['urn:a', 'urn:b']) },
    inlineStyles: {
      onlyMatchedOnce: false,
      removeMatchedSelectors: false,
      useMqs: ['print'],
      usePseudos: [],
    },
    minifyStyles: { usage: { type: 'Napi' } },
    cleanupNumericValues: { floatPrecision: 255, defaultPx: false, convertToPx: true },
    convertColors: { method: { type: 'CurrentColor' } },
    removeHiddenElems: { circleRZero: false },
    convertShapeToPath: { convertArcs: true, floatPrecision: -2 },
    applyTransforms: { applyTransformsStroked: false, transformPrecision: 0.5 },
    prefixIds: {
      delim: '-',
      prefix: { type: 'Prefix', field0: 'p' },
      prefixIds: true,
      prefixClassNames: false,
    },
  };
  assert.deepEqual(roundTrip(jobs), jobs);
});

test('jobs are written in run order, required members first, maps sorted and sets as sets', () => {
  const jobs = roundTrip({
    cleanupIds: { preserve: [], force: true, minify: true, remove: true, extra: 1 },
    removeEditorsNSData: { additionalNamespaces: ['a', 'a'] },
    addAttributesToSVGElement: { attributes: { y: '1', fill: '2', z: undefined } },
  });
  assert.deepEqual(Object.keys(jobs), [
    'addAttributesToSVGElement',
    'removeEditorsNSData',
    'cleanupIds',
  ]);
  assert.deepEqual(Object.keys(jobs.cleanupIds), ['remove', 'minify', 'force', 'preserve']);
  assert.deepEqual(Object.keys(jobs.addAttributesToSVGElement.attributes), ['fill', 'y']);
  assert.deepEqual(jobs.removeEditorsNSData.additionalNamespaces, new Set(['a']));
});

test('index.d.ts declares every job, in run order', () => {
  const declarations = fs.readFileSync(require.resolve('../../index.d.ts'), 'utf8');
  const declared = /interface Jobs \{[^}]*/.exec(declarations)[0].match(/\w+(?=\?:)/g);
  const read = [];
  roundTrip(new Proxy({}, { get: (_, key) => void read.push(key) }));
  assert.deepEqual(declared, read);
});

test('a faulty configuration is reported with the path to the fault', () => {
  const { convertPathData } = extend({ type: 'Default' });
  // prettier-ignore
  const cases = [
    [{ removeDoctype: true }, 'InvalidArg', 'Missing field `field0` on Jobs.removeDoctype'],
    [{ removeDoctype: null }, 'ObjectExpected', 'Failed to get property on Jobs.removeDoctype'],
    [{ mergeStyles: { field0: 1 } }, 'BooleanExpected', 'Expected a boolean on Jobs.mergeStyles'],
    [{ removeComments: false }, 'ObjectExpected', 'Expected an object, found boolean `false` on Jobs.removeComments'],
    [{ removeDesc: {}, precheck: { failFast: true } }, 'InvalidArg', 'Missing field `precleanChecks` on Jobs.precheck'],
    [{ removeDesc: { removeAny: null } }, 'BooleanExpected', 'Expected a boolean on RemoveDesc.removeAny on Jobs.removeDesc'],
    [{ cleanupNumericValues: { floatPrecision: 256 } }, 'InvalidArg', /0 to 255.* on CleanupNumericValues.floatPrecision on /],
    [{ convertPathData: { ...convertPathData, tolerance: {} } }, 'InvalidArg', /^Missing field `positional` on ConvertPathData.tolerance on /],
    [{ convertPathData: { ...convertPathData, tolerance: { positional: '1' } } }, 'NumberExpected', /string on Tolerance.positional on ConvertPathData.tolerance on /],
    [{ sortAttrs: { order: 'id' } }, 'ArrayExpected', 'Failed to get Array length on SortAttrs.order on Jobs.sortAttrs'],
    [{ sortAttrs: { order: new Array(2 ** 32 - 1) } }, 'StringExpected', /found undefined on SortAttrs.order on /],
    [{ sortAttrs: { xmlnsOrder: { type: 'front' } } }, 'InvalidArg', /^Unknown variant `front` on SortAttrs.xmlnsOrder on /],
    [{ sortAttrs: { xmlnsOrder: { type: 1 } } }, 'StringExpected', / on XMLNSOrder.type on SortAttrs.xmlnsOrder on /],
    [{ prefixIds: { delim: '', prefix: { type: 'Prefix' } } }, 'InvalidArg', /^Missing field `field0` on PrefixIds.prefix on /],
    [{ removeComments: { preservePatterns: [{}] } }, 'InvalidArg', /^Missing field `regex` on RemoveComments.preservePatterns on /],
    [{ removeAttributesBySelector: { field0: [{ selector: 1 }] } }, 'StringExpected', / on Selector.selector on Jobs.removeAttributesBySelector$/],
    [{ removeEditorsNSData: { additionalNamespaces: {} } }, 'FunctionExpected', / on RemoveEditorsNSData.additionalNamespaces on /],
    [{ addAttributesToSVGElement: { attributes: { x: 1 } } }, 'StringExpected', / on AddAttributesToSVGElement.attributes on /],
  ];
  for (const [jobs, code, message] of cases) {
    assert.throws(() => roundTrip(jobs), { name: 'Error', code, message });
    assert.throws(() => optimise('<svg/>', jobs), { name: 'Error', code, message });
  }
});

test('a faulty preset', () => {
  assert.throws(() => extend(), { code: 'ObjectExpected', message: 'Failed to get property' });
  assert.throws(() => extend({}), { code: 'InvalidArg', message: 'Missing field `type`' });
  assert.throws(() => extend({ type: 'default' }), {
    code: 'InvalidArg',
    message: 'Unknown variant `default`',
  });
  assert.throws(() => extend({ type: 1 }), {
    code: 'StringExpected',
    message: / on Extends.type$/,
  });
});

test("a getter's exception reaches the caller as it is", () => {
  const thrown = new RangeError('mine');
  const removeDesc = {
    get removeAny() {
      throw thrown;
    },
  };
  assert.throws(
    () => roundTrip({ removeDesc }),
    (error) => error === thrown,
  );
});
