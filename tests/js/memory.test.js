'use strict';

const assert = require('node:assert/strict');
const { setImmediate: nextTurn } = require('node:timers/promises');
const { test } = require('node:test');
const v8 = require('node:v8');
const vm = require('node:vm');

const { Actor, optimise } = require('../..');

v8.setFlagsFromString('--expose-gc');
const collectGarbage = vm.runInNewContext('gc');

const source = `<svg xmlns="http://www.w3.org/2000/svg"><style>.a{fill:url(#b)}</style>
  <g transform="scale(2)"><path class="a" style="font:9px a" d="M0 0h9v9z"/></g></svg>`;

async function residentAfter(count, work) {
  for (let done = 1; done <= count; done++) {
    work();
    if (done % 1000 !== 0) continue;
    collectGarbage();
    // Node.js runs finalisers between turns of the event loop.
    await nextTurn();
  }
  return process.memoryUsage.rss();
}

/** Fails on a leak of 100 bytes each time. */
async function assertFlat(work) {
  const warm = await residentAfter(10_000, work);
  const growth = (await residentAfter(50_000, work)) - warm;
  assert.ok(growth < 5e6, `resident memory grew by ${growth} bytes`);
}

test('memory stays flat over 50,000 calls, and as many that fail', () =>
  assertFlat(() => {
    optimise(source);
    assert.throws(() => optimise(`${source}<`));
  }));

test('memory stays flat over 50,000 dropped actors', () => assertFlat(() => new Actor(source)));
