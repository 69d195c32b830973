'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { digest } = require('./cache');
const { Optimiser } = require('./optimiser');
const { Painter } = require('./painter');

/** The share of the pixels that may differ, for rounding and anti-aliasing. */
const MAX_DIFFERENCE = 0.001;

/** Judges one document at a time. A moment is a time in seconds, or undefined for a still. */
class Checker {
  #cache;
  #painter;
  #optimiser = new Optimiser();
  #slots = {};

  constructor(browser, cache) {
    this.#cache = cache;
    this.#painter = new Painter(browser);
  }

  /** Whether Chromium can draw the document at all. */
  async loads(svg, moment) {
    return (await this.#picture('before', svg, moment)) !== null;
  }

  /** How `jobs` break the document, as `{ reason, output, moment }`, or undefined if they do not. */
  async fault(svg, jobs, moments) {
    const { output, error } = await this.#optimiser.optimise(svg, jobs);
    if (error !== undefined) return { reason: `optimise failed: ${error}` };
    for (const moment of moments) {
      const reason = await this.#compare(svg, output, moment);
      if (!reason) continue;
      return { reason: moment === undefined ? reason : `${reason} at ${moment} s`, output, moment };
    }
    return undefined;
  }

  /** Adds `jobs` one by one until the document breaks: that `job`, and the `input` it was given. */
  async firstBreakingJob(svg, jobs, moments) {
    const entries = Object.entries(jobs);
    let count = 0;
    const first = (length) => Object.fromEntries(entries.slice(0, length));
    while (count < entries.length && !(await this.fault(svg, first(count), moments))) count++;
    if (count === 0) return { job: 'none' };
    const { output } = await this.#optimiser.optimise(svg, first(count - 1));
    return { job: entries[count - 1][0], input: output };
  }

  /** Writes the pictures of a fault into `folder`. */
  async writePictures(folder, svg, { output, moment }) {
    await this.#draw('before', svg, moment);
    await this.#draw('after', output, moment);
    for (const [name, png] of await this.#painter.call('pictures'))
      fs.writeFileSync(path.join(folder, `${name}.png`), png, 'base64');
  }

  close() {
    this.#optimiser.close();
  }

  async #compare(svg, output, moment) {
    const before = await this.#picture('before', svg, moment);
    const after = await this.#picture('after', output, moment);
    if (!after) return 'the output does not load';
    if (before.size.some((length, axis) => Math.abs(length - after.size[axis]) > 1))
      return `the size changes from ${before.size.join('×')} to ${after.size.join('×')}`;
    if (before.hash === after.hash) return undefined;

    const share = await this.#cache.get(`${before.hash} ${after.hash}`, async () => {
      await this.#draw('before', svg, moment);
      await this.#draw('after', output, moment);
      return this.#painter.call('difference');
    });
    return share > MAX_DIFFERENCE ? `${(share * 100).toFixed(2)}% of the pixels differ` : undefined;
  }

  #picture(slot, svg, moment) {
    return this.#cache.get(`${digest(svg)}@${moment ?? ''}`, () => this.#draw(slot, svg, moment));
  }

  async #draw(slot, svg, moment) {
    const held = this.#slots[slot];
    if (held?.svg === svg && held.moment === moment) return held.picture;
    // A failure takes the page with it, and so the other slot too.
    const slots = this.#slots;
    this.#slots = {};
    const picture = await this.#painter.draw(slot, svg, moment);
    this.#slots = { ...slots, [slot]: { svg, moment, picture } };
    return picture;
  }
}

module.exports = { Checker, MAX_DIFFERENCE };
