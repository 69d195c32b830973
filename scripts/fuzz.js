'use strict';

// npm run fuzz [-- [--minutes=N] [TARGET...]]: builds the fuzzers and runs each, or those named.
//
// Without --minutes, each makes a fixed number of runs from a fixed seed. With it, each runs for
// that long and keeps what it learns in .cache/fuzz. An input that fails is saved in
// .cache/fuzz/findings; `build/fuzz/fuzz/TARGET_fuzzer FILE` runs it again.

const fs = require('node:fs');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { build } = require('./lib/cmake');
const { ensureDebianPackages } = require('./lib/packages');
const { root, fail, run } = require('./lib/shell');

/** Each target's file in fuzz/seeds, the size of its inputs and the length of its brief run. */
const TARGETS = {
  xml: { seeds: 'xml', bytes: 512, runs: 200_000 },
  css: { seeds: 'css', bytes: 512, runs: 50_000 },
  path: { seeds: 'path', bytes: 256, runs: 10_000 },
  attribute: { seeds: 'attribute', bytes: 256, runs: 5_000 },
  actor: { seeds: 'svg', bytes: 1024, runs: 500 },
  default_preset: { seeds: 'svg', bytes: 2048, runs: 3_000 },
  all_jobs: { seeds: 'svg', bytes: 2048, runs: 2_000 },
};

/** Writes each line of a seed file into `folder` as an input of its own. */
function plant(seeds, folder) {
  fs.mkdirSync(folder, { recursive: true });
  const lines = fs.readFileSync(path.join(root, 'fuzz/seeds', `${seeds}.txt`), 'utf8').trimEnd();
  for (const [index, line] of lines.split('\n').entries()) {
    fs.writeFileSync(path.join(folder, `seed-${index}`), line);
  }
}

function fuzz(name, minutes) {
  const { seeds, bytes, runs } = TARGETS[name];
  const corpus = path.join(root, '.cache/fuzz', minutes ? name : 'brief');
  if (!minutes) fs.rmSync(corpus, { recursive: true, force: true });
  plant(seeds, corpus);

  console.log(`Fuzzing ${name}`);
  // Traced comparisons include addresses, which differ from one run to the next.
  const brief = ['-seed=1', `-runs=${runs}`, '-use_cmp=0', '-reload=0', '-verbosity=0'];
  run([
    `build/fuzz/fuzz/${name}_fuzzer`,
    ...(minutes ? [`-max_total_time=${Math.ceil(minutes * 60)}`] : brief),
    `-max_len=${bytes}`,
    '-timeout=25',
    '-print_funcs=0',
    '-dict=fuzz/svg.dict',
    `-artifact_prefix=.cache/fuzz/findings/${name}-`,
    corpus,
  ]);
}

const { values, positionals } = parseArgs({
  options: { minutes: { type: 'string' } },
  allowPositionals: true,
});
const known = Object.keys(TARGETS);
if (!positionals.every((name) => known.includes(name))) fail(`The targets are ${known.join(', ')}`);
if (values.minutes !== undefined && !(values.minutes > 0))
  fail('--minutes takes a positive number');

ensureDebianPackages('fuzz');
build('fuzz');
fs.mkdirSync(path.join(root, '.cache/fuzz/findings'), { recursive: true });
for (const name of positionals.length > 0 ? positionals : known) fuzz(name, values.minutes);
