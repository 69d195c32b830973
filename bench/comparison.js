'use strict';

// zuph beside the yardsticks, over the same files.

const fs = require('node:fs');
const path = require('node:path');
const { gzipSync } = require('node:zlib');

const { emptyFolder, measureProgram, zuphCommand } = require('./measure');
const { megabytes, percent, times, printTable, printTarget } = require('./report');

const SCOUR_FILES = 100;
const SCOUR =
  'scour --quiet --enable-id-stripping --shorten-ids --enable-comment-stripping ' +
  '--remove-metadata --create-groups --indent=none --no-line-breaks';

/** For each program, its command to turn one folder into another. */
const COMMANDS = {
  pugixml: (from, to) => ['build/release/bench/floor', from, to],
  minify: (from, to) => ['env', `--chdir=${from}`, 'minify', '--recursive', `--output=${to}/`, '.'],
  scour: (from, to) => [
    'sh',
    '-ec',
    `cd "$0"; for f in *; do ${SCOUR} "$f" "$1/$f"; done`,
    from,
    to,
  ],
  'zuph, no jobs': (from, to) => zuphCommand('None', from, to),
  'zuph, Default': (from, to) => zuphCommand('Default', from, to),
};

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

function sizesIn(folder, files) {
  const sizes = files.map(({ name }) => {
    const bytes = fs.readFileSync(path.join(folder, name));
    return { raw: bytes.length, gzipped: gzipSync(bytes).length };
  });
  const each = sizes.map(({ raw }) => raw);
  return { each, raw: sum(each), gzipped: sum(sizes.map(({ gzipped }) => gzipped)) };
}

/** Prints a row for each program, and gives each one's seconds and the files that it enlarged. */
function compare(programs, sample) {
  const input = sizesIn(sample.folder, sample.files);
  const results = {};
  for (const program of programs) {
    const to = emptyFolder('output');
    const { seconds, peak } = measureProgram(COMMANDS[program](sample.folder, to));
    const output = sizesIn(to, sample.files);
    const grown = sample.files
      .map(({ file }, index) => ({ file, by: output.each[index] - input.each[index] }))
      .filter(({ by }) => by > 0);
    const jobs = { 'zuph, no jobs': 'None', 'zuph, Default': 'Default' }[program];
    results[program] = { seconds: jobs ? sample.seconds(jobs) : seconds, peak, output, grown };
  }

  console.log(`${sample.files.length} files, ${megabytes(input.raw)}`);
  printTable([
    ['', 'seconds', 'MB/s', `of ${programs[0]}`, 'size', 'gzipped', 'files grown', 'peak memory'],
    ...Object.entries(results).map(([program, { seconds, peak, output, grown }]) => [
      program,
      seconds.toFixed(2),
      (input.raw / 1e6 / seconds).toFixed(1),
      times(seconds / results[programs[0]].seconds),
      percent(output.raw / input.raw),
      percent(output.gzipped / input.gzipped),
      String(grown.length),
      megabytes(peak),
    ]),
  ]);
  return results;
}

function compareWithMinify(sample) {
  console.log("Seconds are a program's user time; for zuph, all processor time of the calls.");
  const results = compare(['minify', 'pugixml', 'zuph, no jobs', 'zuph, Default'], sample);
  const grown = results['zuph, Default'].grown.sort((a, b) => b.by - a.by);
  for (const { file, by } of grown.slice(0, 10)) console.log(`Default adds ${by} bytes to ${file}`);

  const ofMinify = (program) => results[program].seconds / results.minify.seconds;
  printTarget("Default preset, of minify's time", ofMinify('zuph, Default'), 1);
  printTarget("Default preset, of minify's time (the further aim)", ofMinify('zuph, Default'), 0.5);
  printTarget("no jobs, of minify's time", ofMinify('zuph, no jobs'), 0.5);
}

function compareWithScour(sample) {
  console.log('scour is slow, so it gets a fixed sample. Its time includes a start for each file.');
  compare(['scour', 'minify', 'zuph, Default'], sample.thinnedTo(SCOUR_FILES));
}

module.exports = { compareWithMinify, compareWithScour };
