'use strict';

// npm run bench [-- [--every=N] [SECTION...]]: measures on one core, and says which targets are met.
//
//   --corpus   speed, size and memory beside minify, and beside pugixml as the floor
//   --scour    size beside scour, on a fixed sample
//   --jobs     each job's share of the time
//   --icon     the cost of one call on a small icon
//   --shapes   how the time grows with the input, on eleven shapes of document
//   --memory   peak memory on a 50 MB document
//   --saving   the cost of saving an edited document, with a selection and without
//   --paths    the editor's path operations over many paths (also bench/path_operations.js)
//
// Without a section, all are run. --every=N takes every Nth file of the corpus.

const fs = require('node:fs');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { build } = require('../scripts/lib/cmake');
const { fail, outputOf } = require('../scripts/lib/shell');
const { compareWithMinify, compareWithScour } = require('./comparison');
const { emptyFolder, pinToOneCore, secondsOf, measureProgram, zuphCommand } = require('./measure');
const { megabytes, percent, printTable, printTarget } = require('./report');
const { SHAPES, ICON, svg, documentOfPaths } = require('./shapes');

const SECTIONS = {
  corpus: () => compareWithMinify(sample()),
  scour: () => compareWithScour(sample()),
  jobs: jobShares,
  icon: iconCost,
  shapes: growth,
  memory: peakMemory,
  saving: savingCost,
  paths: () => require('./path_operations').pathOperations(),
};

const { values: flags } = parseArgs({
  options: {
    every: { type: 'string', default: '1' },
    ...Object.fromEntries(Object.keys(SECTIONS).map((name) => [name, { type: 'boolean' }])),
  },
});
if (!/^[1-9]\d*$/.test(flags.every)) fail('--every takes a positive whole number');

build('release', { bench: true });
// These load the addon, which only now exists.
const { Actor, optimise } = require('..');
const { Sample } = require('./sample');

let corpus;
function sample() {
  return (corpus ??= Sample.ofCorpus(Number(flags.every)));
}

function jobShares() {
  const stages = outputOf(['build/release/bench/job_times', sample().folder])
    .trimEnd()
    .split('\n')
    .map((line) => line.split(' '))
    .map(([name, seconds]) => ({ name, seconds: Number(seconds) }))
    .sort((a, b) => b.seconds - a.seconds);
  const total = stages.reduce((sum, { seconds }) => sum + seconds, 0);
  printTable([
    ['', 'ms', 'share'],
    ...stages.map(({ name, seconds }) => [
      name,
      (seconds * 1e3).toFixed(1),
      percent(seconds / total),
    ]),
  ]);
}

/** The time of one call with the Default preset, from enough of them to outlast the clock's grain. */
function secondsPerCall(source) {
  const calls = Math.ceil(
    0.05 /
      Math.max(
        secondsOf(() => optimise(source), 2),
        1e-5,
      ),
  );
  const callAll = () => {
    for (let count = 0; count < calls; count++) optimise(source);
  };
  return secondsOf(callAll, 5) / calls;
}

function iconCost() {
  const corpusCost = sample().seconds('Default') / sample().bytes;
  const seconds = secondsPerCall(ICON);
  console.log(`${ICON.length} bytes in ${(seconds * 1e6).toFixed(1)} µs`);
  printTarget("an icon, of the corpus's cost for each byte", seconds / ICON.length / corpusCost, 3);
}

function growth() {
  for (const [name, content] of Object.entries(SHAPES)) {
    const [small, large] = [2000, 16_000].map((items) => secondsPerCall(svg(content(items))) * 1e3);
    const figures = `2,000 in ${small.toFixed(2)} ms, 16,000 in ${large.toFixed(2)} ms`;
    printTarget(`${name} (${figures})`, large / small, 12);
  }
}

function peakMemory() {
  const from = emptyFolder('large');
  const source = documentOfPaths(50e6);
  fs.writeFileSync(path.join(from, 'paths.svg'), source);
  const { seconds, peak } = measureProgram(zuphCommand('Default', from, emptyFolder('output')));
  console.log(
    `${megabytes(source.length)} in ${seconds} s and ${megabytes(peak)}, Node.js included`,
  );
  printTarget("peak memory, of the document's size", peak / source.length, 10);
}

/** A selection is saved with the ids that loading gives, which the writer tells as it writes. */
function savingCost() {
  const rects = Array.from({ length: 20_000 }, (_, i) => `<rect x="${i}" width="1"/>\n`);
  const source = svg(rects.join(''));
  const [none, one, all] = ['none', 'rect:last-child', 'rect'].map((query) => {
    const actor = new Actor(source);
    actor.select(query);
    return secondsOf(() => actor.document(), 20) * 1e3;
  });
  const figures = [none, one, all].map((ms) => ms.toFixed(1));
  console.log(`20,000 rects saved in ${figures.join(', ')} ms with none, one and all selected`);
  printTarget('saving a selection of one, of saving none', one / none, 1.2);
}

pinToOneCore();
const chosen = Object.keys(SECTIONS).filter((name) => flags[name]);
for (const name of chosen.length > 0 ? chosen : Object.keys(SECTIONS)) {
  console.log(`\n== ${name}`);
  SECTIONS[name]();
}
