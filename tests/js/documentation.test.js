'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const zuph = require('../..');

const read = (file) => fs.readFileSync(path.join(__dirname, '../..', file), 'utf8');

test('the examples of the README print what their comments say', () => {
  const examples = [...read('README.md').matchAll(/```js\n([^]*?)```/g)];
  assert.ok(examples.length > 0);
  for (const [, source] of examples) {
    const printed = [];
    const log = (value) => printed.push(String(value));
    new Function('require', 'console', source)(() => zuph, { log });
    const promised = [...source.matchAll(/^\/\/ → (.*)$/gm)].map((match) => match[1]);
    assert.deepEqual(printed, promised);
  }
});

test('the list of jobs is complete, in order, and true', () => {
  const preset = zuph.extend({ type: 'Default' });
  const configured = {};
  for (const section of read('docs/jobs.md').split(/^## /m).slice(1)) {
    const [, job] = section.match(/`(\w+)`/);
    const line = (label) => section.match(new RegExp(`^${label} +(.*)$`, 'm'))?.[1];
    configured[job] = JSON.parse(line('options') ?? 'null') ?? preset[job] ?? { field0: true };

    let result;
    try {
      result = zuph.optimise(line('before'), { [job]: configured[job] });
    } catch (error) {
      result = String(error);
    }
    assert.equal(result, line('after'), job);
    assert.equal(section.includes('Not in the Default preset'), !(job in preset), job);
  }
  const inRunOrder = Object.keys(zuph.extend({ type: 'None' }, configured));
  assert.deepEqual(Object.keys(configured), inRunOrder);
  assert.equal(inRunOrder.length, 55);
});
