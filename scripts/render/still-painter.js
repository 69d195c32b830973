'use strict';

const { difference, hashOf, pictures } = require('./renderers');

/**
 * A painter as the Chromium one is, for resvg or librsvg: it draws into two slots, "before" and
 * "after", and compares them. These renderers play no animation, so a moment draws the still.
 */
class StillPainter {
  #renderer;
  #slots = {};

  constructor(renderer) {
    this.#renderer = renderer;
    this.name = renderer.name;
    this.threshold = renderer.threshold;
  }

  /** Draws a document into a slot, and describes the picture, or gives null if it draws nothing. */
  async draw(slot, svg) {
    const picture = await this.#renderer.draw(svg);
    this.#slots[slot] = picture;
    return picture && { size: [picture.width, picture.height], hash: hashOf(picture) };
  }

  /** The share of the pixels that differ between the slots, anti-aliasing aside. */
  async difference() {
    return difference(this.#slots.before, this.#slots.after);
  }

  /** Both slots and their difference, each a PNG, by name. */
  async pictures() {
    return pictures(this.#slots.before, this.#slots.after);
  }
}

module.exports = { StillPainter };
