'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { firstBreakingJob } = require('../../scripts/render/bisect');
const { KnownDifferences } = require('../../scripts/render/known');

const jobs = Object.fromEntries(['a', 'b', 'c', 'd', 'e', 'f', 'g'].map((name) => [name, {}]));

/** A callback that breaks where the configuration holds one of `culprits`, and counts its calls. */
function breaker(...culprits) {
  const tries = [];
  const breaks = async (config) => {
    tries.push(Object.keys(config).join(''));
    return culprits.some((culprit) => culprit in config);
  };
  return { breaks, tries };
}

test('the first breaking job is found by halves, with the jobs before it', async () => {
  for (const [culprit, before] of [
    ['a', {}],
    ['d', { a: {}, b: {}, c: {} }],
    ['g', { a: {}, b: {}, c: {}, d: {}, e: {}, f: {} }],
  ]) {
    const { breaks, tries } = breaker(culprit);
    assert.deepEqual(await firstBreakingJob(jobs, breaks), { job: culprit, before });
    assert.ok(tries.length <= 5, tries.join(' '));
  }
  // Of two, the first.
  assert.equal((await firstBreakingJob(jobs, breaker('c', 'f').breaks)).job, 'c');
});

test('a break without jobs, or none at all, is told apart', async () => {
  const always = async () => true;
  assert.equal((await firstBreakingJob(jobs, always)).job, 'none');
  assert.equal((await firstBreakingJob({}, always)).job, 'none');
  assert.equal((await firstBreakingJob(jobs, breaker().breaks)).job, 'unknown');
  // A job that undoes the break of an earlier one still leaves a job whose addition breaks it.
  const flaky = (config) => 'b' in config && !('c' in config);
  assert.equal(
    (await firstBreakingJob(jobs, async (config) => flaky(config) || 'f' in config)).job,
    'f',
  );
});

test('a known difference stands for its jobs in its renderers, and goes stale unmatched', () => {
  const known = new KnownDifferences({
    'one.svg': { job: 'a', renderer: 'Chromium', cause: 'x' },
    'two.svg': [
      { job: ['b', 'c'], renderer: ['resvg', 'librsvg'], cause: 'y' },
      { job: 'none', renderer: 'librsvg', cause: 'z' },
    ],
    'three.svg': { job: 'g', renderer: 'resvg', cause: 'w' },
  });
  const names = Object.keys(jobs);
  for (const renderer of ['Chromium', 'resvg', 'librsvg'])
    for (const key of ['one.svg', 'two.svg']) known.judged(key, renderer, names);
  // Compared without its job: it could not have matched.
  known.judged('three.svg', 'resvg', ['a']);

  assert.ok(known.listed('one.svg', 'Chromium', 'a'));
  assert.equal(known.listed('one.svg', 'resvg', 'a'), undefined);
  assert.equal(known.listed('one.svg', 'Chromium', 'b'), undefined);
  assert.equal(known.listed('two.svg', 'resvg', 'c').cause, 'y');
  assert.equal(known.listed('two.svg', 'Chromium', 'c'), undefined);
  assert.equal(known.listed('unknown.svg', 'resvg', 'c'), undefined);
  assert.deepEqual(known.stale(), ['two.svg [none] in librsvg']);
});

test('a known difference must name its job, renderer and cause', () => {
  for (const entry of [
    { job: 'a', cause: 'x' },
    { job: 'a', renderer: 'Firefox', cause: 'x' },
    { renderer: 'resvg', cause: 'x' },
    { job: 'a', renderer: 'resvg' },
    [
      { job: 'a', renderer: 'resvg', cause: 'x' },
      { job: [], renderer: 'resvg', cause: 'x' },
    ],
  ])
    assert.throws(() => new KnownDifferences({ 'file.svg': entry }), /file\.svg/);
});
