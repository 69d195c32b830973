'use strict';

// node optimise_folder.js PRESET FROM TO: zuph as a program like the yardsticks.

const fs = require('node:fs');
const path = require('node:path');

const { optimise } = require('..');

const [preset, from, to] = process.argv.slice(2);
const jobs = preset === 'None' ? {} : undefined;
for (const name of fs.readdirSync(from)) {
  const source = fs.readFileSync(path.join(from, name), 'utf8');
  fs.writeFileSync(path.join(to, name), optimise(source, jobs));
}
