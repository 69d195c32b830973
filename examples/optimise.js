'use strict';

// npm run example [-- INPUT.svg [OUTPUT.svg]]: optimises a drawing with the Default preset.

const fs = require('node:fs');
const path = require('node:path');
const { gzipSync } = require('node:zlib');

const { optimise } = require('..');

// npm runs scripts in the project's root, and keeps the caller's folder in INIT_CWD.
const [
  input = path.join(__dirname, 'lighthouse.svg'),
  output = path.join(__dirname, '../build/example.svg'),
] = process.argv.slice(2).map((file) => path.resolve(process.env.INIT_CWD ?? '.', file));

function sizeOf(svg) {
  return `${Buffer.byteLength(svg)} bytes (${gzipSync(svg).length} gzipped)`;
}

try {
  const before = fs.readFileSync(input, 'utf8');
  const after = optimise(before);
  fs.writeFileSync(output, after);

  const share = (100 * Buffer.byteLength(after)) / Buffer.byteLength(before);
  console.log(`before  ${sizeOf(before)}  ${input}`);
  console.log(`after   ${sizeOf(after)}  ${output}`);
  console.log(`The result is ${share.toFixed(0)}% of the original.`);
} catch (error) {
  console.error(`${input}: ${error.message}`);
  process.exitCode = 1;
}
