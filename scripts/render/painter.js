'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { chromium } = require('playwright-core');

const { outputOf } = require('../lib/shell');
const { digest } = require('./cache');
const { withDeadline } = require('./deadline');

const dataUrl = (type, content) => `data:${type};base64,${Buffer.from(content).toString('base64')}`;
const moduleUrl = (file) => dataUrl('text/javascript', fs.readFileSync(file));

const canvasUrl = moduleUrl(path.join(__dirname, 'canvas.mjs'));
const importMap = JSON.stringify({
  imports: { pixelmatch: moduleUrl(require.resolve('pixelmatch')) },
});

/** Starts the Chromium that $CHROMIUM names, or else the one on the path. */
function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? outputOf(['which', 'chromium']).trim(),
    args: ['--disable-gpu', '--disable-quic', '--disable-lcd-text'],
  });
}

/** Names all that a picture or a comparison depends on, apart from the documents. */
function painterVersion(browser) {
  return `${browser.version()}-${digest(canvasUrl + importMap + fs.readFileSync(__filename))}`;
}

/** Runs in an SVG document. */
function pauseAt(seconds) {
  for (const svg of document.querySelectorAll('svg')) {
    svg.pauseAnimations();
    svg.setCurrentTime(seconds);
  }
  for (const animation of document.getAnimations()) {
    animation.pause();
    animation.currentTime = seconds * 1000;
  }
}

/** A page that runs canvas.mjs. One that hangs or crashes is replaced at the next call. */
class Painter {
  name = 'Chromium';
  threshold = require('./checker').MAX_DIFFERENCE;
  #browser;
  #page;
  #stage;

  constructor(browser) {
    this.#browser = browser;
  }

  /** Draws a document into a slot: as an image, or with its animations paused at `seconds`. */
  async draw(slot, svg, seconds) {
    if (seconds === undefined) return this.call('drawSvg', slot, svg);
    const still = await this.call('drawSvg', slot, svg);
    if (!still) return null;
    const frame = await this.call('drawUrl', slot, await this.#frame(svg, seconds));
    return { size: still.size, hash: frame.hash };
  }

  /** The share of the pixels that differ between the slots, anti-aliasing aside. */
  difference() {
    return this.call('difference');
  }

  /** Both slots and their difference, each a PNG, by name. */
  async pictures() {
    const pictures = await this.call('pictures');
    return Object.fromEntries(pictures.map(([name, png]) => [name, Buffer.from(png, 'base64')]));
  }

  /** Calls a function of canvas.mjs. */
  async call(name, ...args) {
    const page = (this.#page ??= await this.#open());
    try {
      // As one expression, the arguments are spared Playwright's slow serialiser.
      return await withDeadline(page.evaluate(`canvas.${name}(...${JSON.stringify(args)})`));
    } catch (error) {
      this.#page = undefined;
      await page.close();
      throw error;
    }
  }

  async #open() {
    const page = await this.#browser.newPage();
    await page.setContent(`<script type="importmap">${importMap}</script>`);
    await page.evaluate(async (url) => void (window.canvas = await import(url)), canvasUrl);
    return page;
  }

  // The clock of an <img> cannot be set, so this takes a page of its own and a screenshot.
  async #frame(svg, seconds) {
    this.#stage ??= await this.#browser.newPage({ viewport: { width: 256, height: 256 } });
    await this.#stage.goto(dataUrl('image/svg+xml', svg));
    await this.#stage.evaluate(pauseAt, seconds);
    return dataUrl('image/png', await this.#stage.screenshot({ caret: 'initial' }));
  }
}

module.exports = { Painter, launchBrowser, painterVersion };
