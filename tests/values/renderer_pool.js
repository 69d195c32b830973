'use strict';

// resvg and librsvg in a pool of threads. resvg draws, and every picture is decoded and compared,
// on the thread that asks, so one thread for the judge's thousands of cases would wait on itself.

const os = require('node:os');
const { Worker, isMainThread, parentPort, workerData } = require('node:worker_threads');

const { openRenderers, compareEach } = require('../../scripts/render/renderers');

/** The renderers of a pool, each with `name`, `threshold` and `compareEach(lists)`. */
class RendererPool {
  #threads = [];
  #calls = new Map();
  #next = 0;
  #called = 0;
  renderers;

  constructor({ threads = Math.max(1, Math.floor(os.availableParallelism() / 4)), processes = 2 }) {
    for (let index = 0; index < threads; index++) {
      const thread = new Worker(__filename, { workerData: { processes } });
      thread.on('message', ({ call, shares, error }) => {
        const { resolve, reject } = this.#calls.get(call);
        this.#calls.delete(call);
        if (error) reject(new Error(error));
        else resolve(shares);
      });
      this.#threads.push(thread);
    }
    const here = openRenderers({ processes: 0 });
    this.renderers = Object.values(here).map(({ name, threshold }) => ({
      name,
      threshold,
      compareEach: (lists) => this.#ask(name, lists),
    }));
  }

  #ask(name, lists) {
    const call = this.#called++;
    const thread = this.#threads[this.#next++ % this.#threads.length];
    return new Promise((resolve, reject) => {
      this.#calls.set(call, { resolve, reject });
      thread.postMessage({ call, name, lists });
    });
  }

  async close() {
    await Promise.all(this.#threads.map((thread) => thread.terminate()));
  }
}

if (!isMainThread) {
  const renderers = openRenderers({ processes: workerData.processes });
  parentPort.on('message', async ({ call, name, lists }) => {
    try {
      parentPort.postMessage({ call, shares: await compareEach(renderers[name], lists) });
    } catch (error) {
      parentPort.postMessage({ call, error: error.message });
    }
  });
}

module.exports = { RendererPool };
