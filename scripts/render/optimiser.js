'use strict';

const { fork } = require('node:child_process');

const { withDeadline } = require('./deadline');

/** Calls `optimise` in a child process, so that a crash or a hang costs one file and not the run. */
class Optimiser {
  #child;

  /** Resolves to `{ output }` or `{ error }`. */
  async optimise(svg, jobs) {
    const child = (this.#child ??= fork(__filename, { serialization: 'advanced' }));
    const answer = new Promise((resolve, reject) => {
      child.removeAllListeners('exit');
      child.once('exit', (code, signal) => reject(new Error(`died with ${signal ?? code}`)));
      child.once('message', resolve);
    });
    child.send({ svg, jobs });
    try {
      return await withDeadline(answer);
    } catch (error) {
      this.close();
      return { error: error.message };
    }
  }

  close() {
    this.#child?.kill('SIGKILL');
    this.#child = undefined;
  }
}

if (require.main === module) {
  const { optimise } = require('../..');
  process.on('message', ({ svg, jobs }) => {
    try {
      process.send({ output: optimise(svg, jobs) });
    } catch (error) {
      process.send({ error: error.message });
    }
  });
}

module.exports = { Optimiser };
