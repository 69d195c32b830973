'use strict';

const os = require('node:os');

const { ensureDebianPackages, ensureNpmPackages } = require('./packages');
const { run } = require('./shell');

/** Installs what a preset of CMakePresets.json needs and configures it in build/<preset>. */
function configure(preset, { tests = false, bench = false } = {}) {
  ensureDebianPackages('build', ...(tests ? ['test'] : []), ...(bench ? ['bench'] : []));
  ensureNpmPackages('node-api-headers');
  run(['cmake', '--preset', preset, `-DZUPH_TESTS=${tests}`, `-DZUPH_BENCH=${bench}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
  });
}

/**
 * Configures and builds a preset, with the C++ tests or the benchmark's programs if asked; only
 * `targets`, if given.
 */
function build(preset, { targets = [], ...options } = {}) {
  configure(preset, options);
  // A compiler can take a gigabyte, and Ninja's own choice looks only at the processors. Several
  // builds that share a machine can ask for fewer with CMake's own variable.
  const jobs =
    Number(process.env.CMAKE_BUILD_PARALLEL_LEVEL) ||
    Math.max(1, Math.min(os.availableParallelism(), Math.floor(os.totalmem() / 2 ** 30)));
  const only = targets.length > 0 ? ['--target', ...targets] : [];
  run(['cmake', '--build', `build/${preset}`, '--parallel', String(jobs), ...only]);
}

module.exports = { configure, build };
