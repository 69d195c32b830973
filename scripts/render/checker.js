'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { digest } = require('./cache');

/** The share of the pixels that may differ in Chromium, for rounding and anti-aliasing. */
const MAX_DIFFERENCE = 0.001;

/**
 * Judges one document at a time in one renderer, through its painter (painter.js, or
 * still-painter.js for resvg and librsvg). A moment is a time in seconds, or undefined for a still.
 */
class Checker {
  #cache;
  #painter;
  #slots = {};

  constructor(painter, cache) {
    this.#cache = cache;
    this.#painter = painter;
  }

  get renderer() {
    return this.#painter.name;
  }

  /** Whether the renderer can draw the document at all. */
  async loads(svg, moment) {
    return (await this.#picture('before', svg, moment)) !== null;
  }

  /** How `output` draws otherwise than `svg`, as `{ reason, moment }`, or undefined if it does not. */
  async fault(svg, output, moments) {
    for (const moment of moments) {
      const reason = await this.#compare(svg, output, moment);
      if (!reason) continue;
      return { reason: moment === undefined ? reason : `${reason} at ${moment} s`, moment };
    }
    return undefined;
  }

  /** Writes the pictures of a fault into `folder`, each name after the renderer's. */
  async writePictures(folder, svg, output, moment) {
    await this.#draw('before', svg, moment);
    await this.#draw('after', output, moment);
    for (const [name, png] of Object.entries(await this.#painter.pictures()))
      fs.writeFileSync(path.join(folder, `${this.renderer}-${name}.png`), png);
  }

  async #compare(svg, output, moment) {
    const before = await this.#picture('before', svg, moment);
    const after = await this.#picture('after', output, moment);
    if (!after) return 'the output does not draw';
    if (before.size.some((length, axis) => Math.abs(length - after.size[axis]) > 1))
      return `the size changes from ${before.size.join('×')} to ${after.size.join('×')}`;
    if (before.hash === after.hash) return undefined;

    const share = await this.#cache.get(`${before.hash} ${after.hash}`, async () => {
      await this.#draw('before', svg, moment);
      await this.#draw('after', output, moment);
      return this.#painter.difference();
    });
    return share > this.#painter.threshold
      ? `${(share * 100).toFixed(2)}% of the pixels differ`
      : undefined;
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
