'use strict';

// npm run lint [-- FILE...]: runs clang-tidy over src/, or over the given files.

const os = require('node:os');

const { configure } = require('./lib/cmake');
const { ensureDebianPackages } = require('./lib/packages');
const { run } = require('./lib/shell');
const { filesUnder } = require('./lib/sources');

const files = process.argv.length > 2 ? process.argv.slice(2) : filesUnder(['src'], /\.cpp$/);

ensureDebianPackages('lint');
configure('dev');

// The compile commands are those of g++, some of whose warnings clang does not know, and the
// `std::stable_sort` of libstdc++ 12 calls a function that it has deprecated itself.
const tidy = [
  'clang-tidy-19',
  '-p',
  'build/dev',
  '--quiet',
  '--extra-arg=-Wno-unknown-warning-option',
  '--extra-arg=-Wno-deprecated-declarations',
];
run(['xargs', '-0', '-n1', `-P${os.availableParallelism()}`, ...tidy], {
  input: files.join('\0'),
  stdio: ['pipe', 'inherit', 'inherit'],
});
