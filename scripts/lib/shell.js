'use strict';

const { spawnSync } = require('node:child_process');
const path = require('node:path');

const root = path.resolve(__dirname, '../..');

/** Ends the script with a message. */
function fail(message) {
  console.error(message);
  process.exit(1);
}

/** Runs a program in the project's root, on our terminal, and tells whether it succeeded. */
function attempt([program, ...args], options = {}) {
  return spawnSync(program, args, { cwd: root, stdio: 'inherit', ...options }).status === 0;
}

/** Like `attempt`, but a failure ends the script. */
function run(command, options) {
  if (!attempt(command, options)) fail(`Failed: ${command.join(' ').slice(0, 200)}`);
}

/** What a program prints, or `undefined` if there is no such program. */
function outputOf([program, ...args]) {
  return spawnSync(program, args, { cwd: root, encoding: 'utf8' }).stdout ?? undefined;
}

module.exports = { root, fail, attempt, run, outputOf };
