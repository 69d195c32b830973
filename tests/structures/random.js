'use strict';

// A seeded source of choices, so that a run of the judge of structures is the same on every
// machine, and a document it reports can be made again from its seed alone.

/** SplitMix32: a 32-bit state that every choice advances, with a well-mixed output. */
function next(state) {
  state.value = (state.value + 0x9e3779b9) | 0;
  let z = state.value;
  z = Math.imul(z ^ (z >>> 16), 0x85ebca6b);
  z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35);
  return (z ^ (z >>> 16)) >>> 0;
}

/** The 32-bit hash of a text, to derive a seed from a name. */
function hashOf(text) {
  let hash = 0x811c9dc5;
  for (let at = 0; at < text.length; at++) hash = Math.imul(hash ^ text.charCodeAt(at), 0x01000193);
  return hash >>> 0;
}

class Random {
  #state;

  /** `seed` is a number, or a text such as `"1234/ns-layout/7"`. */
  constructor(seed) {
    this.#state = { value: typeof seed === 'number' ? seed | 0 : hashOf(String(seed)) | 0 };
  }

  /** A whole number from 0 up to, but not including, `count`. */
  below(count) {
    return Math.floor((next(this.#state) / 2 ** 32) * count);
  }

  /** Whether an event of probability `p` happens. */
  chance(p) {
    return next(this.#state) / 2 ** 32 < p;
  }

  /** One of the items of a list. */
  pick(items) {
    return items[this.below(items.length)];
  }

  /** Between `least` and `most` items, each made by `make(random, index)`. */
  some(least, most, make) {
    const count = least + this.below(most - least + 1);
    return Array.from({ length: count }, (_, index) => make(this, index));
  }

  /** The list in an order of its own; the list itself is left as it is. */
  shuffled(items) {
    const copy = [...items];
    for (let at = copy.length - 1; at > 0; at--) {
      const other = this.below(at + 1);
      [copy[at], copy[other]] = [copy[other], copy[at]];
    }
    return copy;
  }

  /** A source of its own for a named part, which the choices of the other parts do not move. */
  fork(name) {
    return new Random(`${next(this.#state)}/${name}`);
  }
}

module.exports = { Random, hashOf };
