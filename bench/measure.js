'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { root, run } = require('../scripts/lib/shell');

const scratch = path.join(root, '.cache/bench');

/** An empty folder of this name in the benchmark's own place. */
function emptyFolder(name) {
  const folder = path.join(scratch, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  return folder;
}

/** Keeps this process and its children on the core where it now runs. */
function pinToOneCore() {
  const core = fs.readFileSync('/proc/self/stat', 'utf8').split(') ').at(-1).split(' ')[36];
  run(['taskset', '--all-tasks', '--cpu-list', '--pid', core, String(process.pid)], {
    stdio: ['ignore', 'ignore', 'inherit'],
  });
}

/** The processor seconds of `work`, the kernel's too: the least of several tries. */
function secondsOf(work, tries = 3) {
  let least = Infinity;
  for (let count = 0; count < tries; count++) {
    const before = process.cpuUsage();
    work();
    const { user, system } = process.cpuUsage(before);
    least = Math.min(least, (user + system) / 1e6);
  }
  return least;
}

/** Runs a program, and gives its user time and its peak resident memory in bytes. */
function measureProgram(command) {
  const report = path.join(scratch, 'time.txt');
  run(['/usr/bin/time', '--format=%U %M', `--output=${report}`, ...command]);
  const [seconds, kibibytes] = fs.readFileSync(report, 'utf8').split(' ').map(Number);
  return { seconds, peak: kibibytes * 1024 };
}

/** The command that optimises one folder into another with the preset `None` or `Default`. */
function zuphCommand(preset, from, to) {
  return [process.execPath, path.join(__dirname, 'optimise_folder.js'), preset, from, to];
}

module.exports = { emptyFolder, pinToOneCore, secondsOf, measureProgram, zuphCommand };
