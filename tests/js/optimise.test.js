'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const { test } = require('node:test');
const { Worker } = require('node:worker_threads');

const { extend, optimise } = require('../..');

const svg = (content) => `<svg xmlns="http://www.w3.org/2000/svg">${content}</svg>`;
const nested = (depth) => svg('<g>'.repeat(depth) + '<path d="M0 0h9v9z"/>' + '</g>'.repeat(depth));
const removing = (name) => ({ attrs: [name], elemSeparator: ':', preserveCurrentColor: false });
const drawing = fs.readFileSync(require.resolve('../../examples/lighthouse.svg'), 'utf8');

test('no configuration is the Default preset', () => {
  const expected = optimise(drawing, extend({ type: 'Default' }));
  assert.equal(optimise(drawing), expected);
  assert.equal(optimise(drawing, null), expected);
});

test('a job that is unset, switched off or named in snake case does not run', () => {
  const source = svg('<!--a--><title>b</title>');
  for (const jobs of [{}, { removeTitle: { field0: false } }, { remove_comments: {} }]) {
    assert.equal(optimise(source, jobs), source);
  }
});

test('the Default preset keeps what a browser draws otherwise than the value it lacks', () => {
  const kept = [
    ['<rect x="calc(32)" width="10" height="10"/>', 'x="calc(32)"'],
    ['<rect width="10" height="10" rx="3" ry=""/>', 'ry=""'],
    ['<ellipse rx="" ry="5"/>', '<ellipse rx="" ry="5"/>'],
    ['<image href="a.png" width=""/>', 'width=""'],
    ['<path d="M0 0H9" stroke="red" stroke-dasharray="1" pathLength=""/>', 'pathLength=""'],
    // Six digits would move the dashes by three units.
    ['<style>path{stroke-dashoffset:1234567}</style><path d="M0 0H9"/>', '1234567'],
    // A renderer may drop the attributes after one that it refuses.
    [
      '<radialGradient id="g" fy=".4" fx=""><stop/></radialGradient><rect fill="url(#g)"/>',
      'fy=".4" fx=""',
    ],
  ];
  for (const [content, part] of kept) assert.ok(optimise(svg(content)).includes(part), content);
});

test('text survives the boundary whatever its share of long characters', () => {
  for (const character of ['é', '€', '\u{1F600}']) {
    for (let count = 1; count < 12; count++) {
      const source = svg(`<text>${character.repeat(count)}</text>`);
      assert.equal(optimise(source, {}), source);
    }
  }
  assert.equal(optimise(svg('<text>\ud800</text>'), {}), svg('<text>\ufffd</text>'));
});

test('the Default preset keeps the choices of a switch, and what it cannot read, in place', () => {
  // prettier-ignore
  const cases = [
    ['<switch><random/><rect width="9" height="9"/><rect width="5" height="5"/></switch>',
     '<switch><random/><path d="M0 0h9v9H0Z"/><path d="M0 0h5v5H0Z"/></switch>'],
    ['<g stroke="red" stroke-width="max(.1em, 1px)"><text font-size="80">a</text></g>',
     '<g stroke="red" stroke-width="max(.1em, 1px)"><text font-size="80px">a</text></g>'],
    ['<g><g display="contents"><path d="M0 0h9v9z"/></g></g>',
     '<g display="contents"><path d="M0 0h9v9Z"/></g>'],
  ];
  for (const [input, output] of cases) assert.equal(optimise(svg(input)), svg(output));
});

test('the Default preset keeps what renderers read otherwise than each other as written', () => {
  // prettier-ignore
  const kept = [
    // Some apply a sheet whatever its media, and skip every @media rule.
    ['<style>.a{fill:red}</style><style media="screen">.a{fill:tan}</style><rect class="a"/>',
     '<style>.a{fill:red}</style><style media="screen">.a{fill:tan}</style>'],
    // Some drop a line break where others see a space.
    ['<text>a&#10;b<tspan>c</tspan>\n<tspan>d</tspan></text>', '<text>a\nb<tspan>c</tspan>\n<tspan>'],
  ];
  for (const [content, part] of kept) assert.ok(optimise(svg(content)).includes(part), content);
});

test('a value that renderers refuse is kept as written, and applied by no job', () => {
  // prettier-ignore
  const values = [
    ['transform', 'rotate(45deg)'], ['transform', 'SCALE(.5)'], ['stroke-width', '-20'],
    ['filter', 'blur(4)'], ['font-weight', '1001'], ['stroke-linejoin', 'arcs'], ['id', ' a'],
  ];
  for (const [name, value] of values) {
    const source = svg(`<rect width="9" height="9" ${name}="${value}"/>`);
    assert.equal(optimise(source, {}), source);
  }
  const turned = optimise(svg('<rect x="5" width="9" height="9" transform="rotate(45deg)"/>'));
  assert.match(turned, /transform="rotate\(45deg\)" d="M5 0h9v9H5Z"/);

  const stop = '<stop stop-color="rgb(none 0 0)"/><stop offset="1" stop-color="#00f"/>';
  const gradient = `<linearGradient id="a" spreadMethod=" reflect">${stop}</linearGradient>`;
  const source = svg(`${gradient}<rect width="9" height="9" fill="url(#a)"/>`);
  assert.match(optimise(source), /spreadMethod=" reflect"><stop stop-color="rgb\(none 0 0\)"/);
});

test('bad input', () => {
  // prettier-ignore
  const cases = [
    [[], 'StringExpected', 'Expected a string, found undefined'],
    [[Buffer.from('<svg/>')], 'StringExpected', 'Expected a string, found object'],
    [[''], 'InvalidArg', 'the document does not have a root node'],
    [['<svg>\n<g></svg>'], 'InvalidArg', "expected 'g' tag, not 'svg' at 2:4"],
    [['<svg>\0</svg>'], 'InvalidArg', /^a non-XML character .* found at 1:6$/],
    [['<!DOCTYPE svg><svg/>'], 'InvalidArg', 'XML with DTD detected'],
    [[nested(100_000)], 'InvalidArg', 'The depth of the document parsed was too deep'],
    [['<', { removeDesc: 1, RemoveComments: {} }], 'GenericFailure', 'Detected invalid optimise key: RemoveComments'],
    [['<svg/>', Object.create({ 'a\0b': 1 })], 'GenericFailure', 'Detected invalid optimise key: a\0b'],
  ];
  for (const [args, code, message] of cases)
    assert.throws(() => optimise(...args), { name: 'Error', code, message });
});

test('eight worker threads at once give the same bytes, of the deepest document too', async () => {
  const calls = [
    [drawing],
    [nested(1022)],
    // Patterns are compiled into a memo that all threads share.
    ...Array.from({ length: 300 }, (_, index) => [
      drawing,
      extend({ type: 'Default' }, { removeAttrs: removing(`(fill|a${index})`) }),
    ]),
  ];
  const workerData = { calls, arrived: new Int32Array(new SharedArrayBuffer(4)) };
  const script = `
    const { parentPort, workerData: { calls, arrived } } = require('node:worker_threads');
    const { optimise } = require(${JSON.stringify(require.resolve('../..'))});
    Atomics.add(arrived, 0, 1);
    while (Atomics.load(arrived, 0) < 8) Atomics.wait(arrived, 0, Atomics.load(arrived, 0), 1);
    parentPort.postMessage(calls.map((args) => optimise(...args)));`;
  const workers = Array.from({ length: 8 }, () => new Worker(script, { eval: true, workerData }));
  const messages = await Promise.all(workers.map((worker) => once(worker, 'message')));
  const expected = calls.map((args) => optimise(...args));
  for (const [outputs] of messages) assert.deepEqual(outputs, expected);
});

test('running out of memory is an error, and the process goes on', () => {
  // The limit is set once Node.js is up and the source is flat, so that only the addon meets it.
  const script = `
    const { optimise } = require(${JSON.stringify(require.resolve('../..'))});
    const source = Buffer.from('<svg>' + '<g/>'.repeat(8e6) + '</svg>').toString();
    const used = /VmData:\\s*(\\d+)/.exec(fs.readFileSync('/proc/self/status', 'utf8'))[1] * 1024;
    child_process.execFileSync('prlimit', ['--pid=' + process.pid, '--data=' + (used + 2 ** 27)]);
    try {
      optimise(source, {});
    } catch (error) {
      console.log(error.code, optimise('<svg/>', {}));
    }`;
  const { stdout, stderr } = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8' });
  assert.equal(stdout, 'GenericFailure <svg/>\n', stderr);
});
