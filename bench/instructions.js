'use strict';

// node bench/instructions.js [--addon FILE] [--every N] [--preset NAME]: the instructions that
// `optimise` runs in the addon over every Nth file of the corpus (20 unless given), counted by
// callgrind in one Node.js process. Only the C++ function that `optimise` calls is counted, with
// all that it calls, so neither Node.js nor reading the files adds to the figure, which repeat
// runs give within a few hundredths of a percent.
//
// FILE is an addon to measure in place of this checkout's. The preset is Default unless given.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { corpusFiles, readSvg } = require('../scripts/lib/corpus');
const { ensureDebianPackages } = require('../scripts/lib/packages');
const { fail, run } = require('../scripts/lib/shell');

/** The function that callgrind counts in, as it names it. */
const COUNTED =
  'zuph::optimiser::optimise(std::__cxx11::basic_string<char, std::char_traits<char>, ' +
  'std::allocator<char> >, zuph::optimiser::Jobs const&)';

const { values: flags } = parseArgs({
  options: {
    addon: { type: 'string', default: path.join(__dirname, '../build/release/zuph.node') },
    every: { type: 'string', default: '20' },
    preset: { type: 'string', default: 'Default' },
    child: { type: 'boolean' },
  },
});
if (!/^[1-9]\d*$/.test(flags.every)) fail('--every takes a positive whole number');

/** Under callgrind: optimises the files, and tells how many it refused. */
function optimiseAll() {
  const { extend, optimise } = require(path.resolve(flags.addon));
  const jobs = extend({ type: flags.preset });
  const files = corpusFiles().filter((_, index) => index % Number(flags.every) === 0);
  let refused = 0;
  for (const file of files) {
    try {
      optimise(readSvg(file), jobs);
    } catch {
      refused++;
    }
  }
  console.log(`${files.length} files, ${refused} refused`);
}

/** The instructions that a callgrind profile counts in all. */
function instructionsOf(profile) {
  const line = /^(?:summary|totals):\s*(\d+)/m.exec(fs.readFileSync(profile, 'utf8'));
  if (!line) fail(`${profile} holds no count`);
  return Number(line[1]);
}

function main() {
  ensureDebianPackages('instructions');
  const profile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zuph-')), 'callgrind.out');
  run([
    'valgrind',
    '--tool=callgrind',
    '--quiet',
    `--callgrind-out-file=${profile}`,
    '--collect-atstart=no',
    `--toggle-collect=${COUNTED}`,
    process.execPath,
    __filename,
    '--child',
    `--addon=${flags.addon}`,
    `--every=${flags.every}`,
    `--preset=${flags.preset}`,
  ]);
  const instructions = instructionsOf(profile);
  fs.rmSync(path.dirname(profile), { recursive: true });
  console.log(`${flags.addon}, ${flags.preset} preset, every ${flags.every}th file:`);
  console.log(
    `${(instructions / 1e6).toFixed(1)} M instructions (${instructions.toLocaleString('en')})`,
  );
}

if (flags.child) optimiseAll();
else main();
