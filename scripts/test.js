'use strict';

// npm test [-- PRESET]: builds a preset with its tests and runs those of C++, JavaScript and the
// type declarations. The preset `sanitize` has no addon, and so only the first.

const os = require('node:os');

const { build } = require('./lib/cmake');
const { ensureNpmPackages } = require('./lib/packages');
const { run } = require('./lib/shell');
const { filesUnder } = require('./lib/sources');

const preset = process.argv[2] ?? 'release';

build(preset, { tests: true });
run([
  'ctest',
  '--test-dir',
  `build/${preset}`,
  '--output-on-failure',
  '--no-tests=error',
  `-j${os.availableParallelism()}`,
]);

if (preset !== 'sanitize') {
  ensureNpmPackages('typescript');
  run(['node_modules/.bin/tsc', '--project', 'tests/js']);
  run(
    [
      process.execPath,
      '--test',
      '--test-reporter=spec',
      ...filesUnder(['tests/js'], /\.test\.m?js$/),
    ],
    {
      env: { ...process.env, ZUPH_ADDON: `build/${preset}/zuph.node` },
    },
  );
}
