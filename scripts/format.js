'use strict';

// npm run format [-- --check]: formats the C++ and the JavaScript, or only checks them.

const { ensureDebianPackages, ensureNpmPackages } = require('./lib/packages');
const { run } = require('./lib/shell');
const { filesUnder } = require('./lib/sources');

const check = process.argv.includes('--check');

ensureDebianPackages('format');
ensureNpmPackages('prettier');

const cppFiles = filesUnder(['src', 'tests', 'fuzz', 'bench'], /\.[ch]pp$/);
run(['clang-format-19', ...(check ? ['--dry-run', '--Werror'] : ['-i']), ...cppFiles]);
run([
  'node_modules/.bin/prettier',
  check ? '--check' : '--write',
  '--log-level=warn',
  '**/*.{js,mjs,ts}',
]);
