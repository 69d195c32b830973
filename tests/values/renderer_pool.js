'use strict';

// resvg and librsvg in a pool of child processes. resvg draws, and every picture is decoded and
// compared, in the process that asks, so one process for the judge's thousands of cases would wait
// on itself; and resvg aborts its process on a few documents (a size that it cannot hold), which
// then costs one child and not the run.

const { fork } = require('node:child_process');

const { openRenderers, compareEach } = require('../../scripts/render/renderers');

/** A child that draws, replaced when it dies. */
class Drawer {
  #child;
  #calls = new Map();
  #called = 0;
  #processes;

  constructor(processes) {
    this.#processes = processes;
  }

  /** Resolves to the answers of `compareEach`, or rejects if the child dies meanwhile. */
  compare(name, lists) {
    const child = (this.#child ??= this.#start());
    const call = this.#called++;
    return new Promise((resolve, reject) => {
      this.#calls.set(call, { resolve, reject });
      child.send({ call, name, lists });
    });
  }

  #start() {
    const child = fork(__filename, [String(this.#processes)], { serialization: 'advanced' });
    child.on('message', ({ call, shares }) => {
      this.#calls.get(call).resolve(shares);
      this.#calls.delete(call);
    });
    child.once('exit', (code, signal) => {
      if (this.#child === child) this.#child = undefined;
      for (const { reject } of this.#calls.values())
        reject(new Error(`the renderer died with ${signal ?? code}`));
      this.#calls.clear();
    });
    return child;
  }

  close() {
    this.#child?.kill('SIGKILL');
    this.#child = undefined;
  }
}

/** The renderers of a pool, each with `name`, `threshold` and `compareEach(lists)`. */
class RendererPool {
  #drawers;
  #next = 0;
  renderers;

  constructor({ children, processes = 2 }) {
    this.#drawers = Array.from({ length: children }, () => new Drawer(processes));
    this.renderers = Object.values(openRenderers({ processes: 0 })).map(({ name, threshold }) => ({
      name,
      threshold,
      compareEach: (lists) => this.#compare(name, lists),
    }));
  }

  /** Where a child dies, each list is drawn alone, and one that kills a child again draws nothing. */
  async #compare(name, lists) {
    const drawer = this.#drawers[this.#next++ % this.#drawers.length];
    try {
      return await drawer.compare(name, lists);
    } catch {
      if (lists.length === 1) return [null];
      const alone = await Promise.all(lists.map((list) => this.#compare(name, [list])));
      return alone.flat();
    }
  }

  close() {
    for (const drawer of this.#drawers) drawer.close();
  }
}

if (require.main === module) {
  const renderers = openRenderers({ processes: Number(process.argv[2]) });
  process.on('message', async ({ call, name, lists }) => {
    process.send({ call, shares: await compareEach(renderers[name], lists) });
  });
}

module.exports = { RendererPool };
