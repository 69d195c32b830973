'use strict';

const { createHash } = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

/** A short name for a text. */
function digest(text) {
  return createHash('sha1').update(text).digest('base64url');
}

/** Results that outlive the run. Each is one appended line, so several runs can share the file. */
class Cache {
  #file;
  #entries = new Map();

  constructor(file) {
    this.#file = file;
    fs.mkdirSync(path.dirname(file), { recursive: true });
    for (const line of fs.readFileSync(file, { encoding: 'utf8', flag: 'a+' }).split('\n')) {
      try {
        this.#entries.set(...JSON.parse(line));
      } catch {
        // An empty line, or one that an interrupted run left unfinished.
      }
    }
  }

  /** The value stored under `key`, which `compute` supplies the first time. */
  async get(key, compute) {
    if (!this.#entries.has(key)) {
      const value = await compute();
      this.#entries.set(key, value);
      fs.appendFileSync(this.#file, `\n${JSON.stringify([key, value])}`);
    }
    return this.#entries.get(key);
  }
}

module.exports = { Cache, digest };
