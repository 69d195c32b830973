'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { root, fail, attempt, outputOf } = require('./shell');

/** The Debian 12 packages that each task needs. */
const DEBIAN_PACKAGES = {
  build: [
    'g++',
    'cmake',
    'ninja-build',
    'libboost1.81-dev',
    'libexpected-dev',
    'libfmt-dev',
    'libpolyclipping-dev',
    'libre2-dev',
  ],
  test: ['libgtest-dev'],
  render: ['chromium', 'fonts-dejavu-core', 'fonts-dejavu-extra', 'librsvg2-bin'],
  fuzz: ['clang-19', 'libclang-rt-19-dev', 'libexpat1-dev'],
  bench: ['libpugixml-dev', 'minify', 'scour', 'time'],
  instructions: ['valgrind'],
  format: ['clang-format-19'],
  lint: ['clang-tidy-19'],
};

function missingDebianPackages(wanted) {
  const listing = outputOf([
    'dpkg-query',
    '-W',
    '-f',
    '${Package} ${db:Status-Status}\n',
    ...wanted,
  ]);
  if (listing === undefined) {
    console.error(
      `Not a Debian system: assuming that it has the equivalents of ${wanted.join(' ')}`,
    );
    return [];
  }
  const lines = listing.split('\n');
  return wanted.filter((name) => !lines.includes(`${name} installed`));
}

function attemptAsRoot(command) {
  // `sudo -n` fails where it would have asked for a password.
  const sudo = process.getuid() === 0 ? [] : ['sudo', '-n'];
  return attempt([...sudo, 'env', 'DEBIAN_FRONTEND=noninteractive', ...command]);
}

/** One unreachable source fails the update, but need not stop what follows it. */
function updateDebianLists() {
  attemptAsRoot(['apt-get', 'update']);
}

/** Installs what is missing of the packages for these purposes, or says how to and exits. */
function ensureDebianPackages(...purposes) {
  const missing = missingDebianPackages(purposes.flatMap((purpose) => DEBIAN_PACKAGES[purpose]));
  if (missing.length === 0) return;

  const install = ['apt-get', 'install', '-y', '--no-install-recommends', ...missing];
  updateDebianLists();
  if (attemptAsRoot(install)) return;
  fail(
    `Packages are missing. Install them with:\n\n  sudo apt-get update && sudo ${install.join(' ')}\n`,
  );
}

function installedVersion(name) {
  const manifest = path.join(root, 'node_modules', name, 'package.json');
  return fs.existsSync(manifest)
    ? JSON.parse(fs.readFileSync(manifest, 'utf8')).version
    : undefined;
}

/** Installs the locked npm packages unless the named ones are there, or says how to and exits. */
function ensureNpmPackages(...names) {
  const locked = require('../../package-lock.json').packages;
  if (names.every((name) => installedVersion(name) === locked[`node_modules/${name}`].version))
    return;

  const install = ['npm', 'ci', '--include=dev', '--ignore-scripts', '--no-audit', '--no-fund'];
  if (!attempt(install))
    fail(`Packages are missing. Install them with:\n\n  ${install.join(' ')}\n`);
}

module.exports = { ensureDebianPackages, ensureNpmPackages, updateDebianLists };
