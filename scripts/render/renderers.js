'use strict';

// Draws SVG documents in resvg and in librsvg, and compares the pictures, as canvas.mjs does in
// Chromium.
//
//   const { openRenderers, difference, compareEach } = require('./renderers');
//   const renderers = openRenderers();            // { resvg, librsvg }
//   const before = await renderers.resvg.draw(svg); // a picture, or null
//   const share = difference(before, after);        // 0 to 1
//   if (share > renderers.resvg.threshold) ...
//   for (const renderer of Object.values(renderers)) renderer.close();
//
// A renderer has a `name` ('resvg' or 'librsvg'), a `version` that names all that its pictures
// depend on (for the key of a cache), a `threshold` (the share of the pixels that may differ, for
// rounding and anti-aliasing) and `draw(svg)`, which resolves to a picture or to null where the
// renderer cannot draw the document: an error, a document it finds empty, or one that draws nothing
// at all. Such a document is no evidence in that renderer.
//
// A picture is `{ width, height, data }`: RGBA, not premultiplied, drawn with the document's own
// aspect ratio to fit a box of SIDE × SIDE pixels, as large as it fits. Two pictures whose sizes
// differ by more than a pixel do not compare: `difference` gives 1.
//
// librsvg draws in child processes (rsvg-convert, at most `processes` at once), resvg in this one.

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const { Resvg: ResvgDocument } = require('@resvg/resvg-js');
const pixelmatch = require('pixelmatch').default;
const { PNG } = require('pngjs');

const { outputOf } = require('../lib/shell');
const { digest } = require('./cache');
const { withDeadline } = require('./deadline');

/** The side of the box that a picture fits, as of the canvas that Chromium draws into. */
const SIDE = 256;

/** As canvas.mjs compares Chromium's pictures. */
const MATCH_OPTIONS = { threshold: 0.1, includeAA: false };

const FONT_FOLDER = '/usr/share/fonts';

/** What tells a renderer's pictures apart from those of another version of this file. */
const ownDigest = digest(fs.readFileSync(__filename));

/** Where no pixel has any alpha, the renderer drew nothing. */
function isBlank(data) {
  for (let index = 3; index < data.length; index += 4) if (data[index] !== 0) return false;
  return true;
}

function picture(width, height, data) {
  return width > 0 && height > 0 && !isBlank(data) ? { width, height, data } : null;
}

function fontFilesUnder(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true, recursive: true })
    .flatMap((entry) =>
      entry.isFile() && /\.(?:ttf|otf|ttc)$/i.test(entry.name)
        ? [path.join(entry.parentPath ?? entry.path, entry.name)]
        : [],
    );
}

/** A document without text needs no fonts, which take resvg longer to load than most drawings. */
const hasText = (svg) => /<(?:[\w.-]+:)?text\b/.test(svg);

/** resvg, in this process. */
class Resvg {
  name = 'resvg';
  version = `resvg-js-${require('@resvg/resvg-js/package.json').version}-${ownDigest}`;
  threshold = 0.001;
  #fonts = {
    loadSystemFonts: false,
    fontFiles: fontFilesUnder(FONT_FOLDER),
    defaultFontFamily: 'DejaVu Sans',
    sansSerifFamily: 'DejaVu Sans',
    serifFamily: 'DejaVu Serif',
    monospaceFamily: 'DejaVu Sans Mono',
  };

  async draw(svg) {
    try {
      const font = hasText(svg) ? this.#fonts : { loadSystemFonts: false };
      const wide = { font, fitTo: { mode: 'width', value: SIDE }, logLevel: 'off' };
      let document = new ResvgDocument(svg, wide);
      if (document.height > document.width)
        document = new ResvgDocument(svg, { ...wide, fitTo: { mode: 'height', value: SIDE } });
      const image = document.render();
      return picture(image.width, image.height, unpremultiplied(image.pixels));
    } catch {
      return null;
    }
  }

  close() {}
}

/** resvg gives each colour multiplied by its alpha; pixelmatch and PNG take them apart. */
function unpremultiplied(pixels) {
  const data = new Uint8Array(pixels);
  for (let index = 0; index < data.length; index += 4) {
    const alpha = data[index + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = index; channel < index + 3; channel++)
      data[channel] = Math.min(255, Math.round((data[channel] * 255) / alpha));
  }
  return data;
}

/** librsvg, through rsvg-convert in child processes. */
class Librsvg {
  name = 'librsvg';
  version = `${(outputOf(['rsvg-convert', '--version']) ?? 'rsvg-convert').trim().replaceAll(' ', '-')}-${ownDigest}`;
  threshold = 0.001;
  #free;
  #waiting = [];
  #children = new Set();

  constructor({ processes = 4 } = {}) {
    this.#free = processes;
  }

  async draw(svg) {
    await this.#turn();
    try {
      const png = await withDeadline(this.#convert(svg));
      const { width, height, data } = PNG.sync.read(png);
      return picture(width, height, data);
    } catch {
      return null;
    } finally {
      this.#free++;
      this.#waiting.shift()?.();
    }
  }

  /** Ends the processes that still draw; their documents count as not drawn. */
  close() {
    for (const child of this.#children) child.kill('SIGKILL');
  }

  #turn() {
    if (this.#free > 0) {
      this.#free--;
      return Promise.resolve();
    }
    return new Promise((resolve) => this.#waiting.push(resolve)).then(() => void this.#free--);
  }

  /**
   * The document from standard input has no base: librsvg loads no file that it refers to. With
   * the width and the height both given, `--keep-aspect-ratio` fits the picture into the box.
   */
  #convert(svg) {
    const args = ['--keep-aspect-ratio', '--width', `${SIDE}`, '--height', `${SIDE}`];
    const child = spawn('rsvg-convert', args, { stdio: ['pipe', 'pipe', 'ignore'] });
    this.#children.add(child);
    const chunks = [];
    child.stdout.on('data', (chunk) => chunks.push(chunk));
    child.stdin.on('error', () => {}); // It may stop reading at the first error.
    child.stdin.end(svg);
    return new Promise((resolve, reject) => {
      child.once('error', reject);
      child.once('close', (code, signal) => {
        this.#children.delete(child);
        if (code === 0) resolve(Buffer.concat(chunks));
        else reject(new Error(`rsvg-convert ended with ${signal ?? code}`));
      });
    }).finally(() => {
      if (child.exitCode === null) child.kill('SIGKILL');
    });
  }
}

function openRenderers(options) {
  return { resvg: new Resvg(), librsvg: new Librsvg(options) };
}

/** A picture at the top left of an empty SIDE × SIDE canvas. */
function onCanvas({ width, height, data }) {
  if (width === SIDE && height === SIDE) return data;
  const canvas = new Uint8Array(SIDE * SIDE * 4);
  for (let row = 0; row < height; row++)
    canvas.set(data.subarray(row * width * 4, (row + 1) * width * 4), row * SIDE * 4);
  return canvas;
}

const sizesDiffer = (before, after) =>
  Math.abs(before.width - after.width) > 1 || Math.abs(before.height - after.height) > 1;

/**
 * The share of the pixels of a SIDE × SIDE canvas that differ between two pictures, anti-aliasing
 * aside; 1 for sizes that differ by more than a pixel. Marks the differences into `output`, RGBA of
 * SIDE × SIDE pixels, if it is given.
 */
function difference(before, after, output) {
  if (sizesDiffer(before, after)) return 1;
  const count = pixelmatch(onCanvas(before), onCanvas(after), output, SIDE, SIDE, MATCH_OPTIONS);
  return count / SIDE ** 2;
}

/** A short name for the pixels of a picture, to tell whether two are the same. */
function hashOf({ width, height, data }) {
  return `${width}×${height}:${digest(data)}`;
}

/** A picture, or the SIDE × SIDE pixels given, as PNG. */
function pngOf(pixels) {
  const image = pixels.data ? pixels : { width: SIDE, height: SIDE, data: pixels };
  const png = new PNG({ width: image.width, height: image.height });
  png.data = Buffer.from(image.data.buffer, image.data.byteOffset, image.data.byteLength);
  return PNG.sync.write(png);
}

/** The two pictures and their difference, each as PNG, by name. */
function pictures(before, after) {
  const marked = new Uint8Array(SIDE * SIDE * 4);
  if (!sizesDiffer(before, after)) difference(before, after, marked);
  return { before: pngOf(before), after: pngOf(after), difference: pngOf(marked) };
}

/**
 * As `compareEach` of canvas.mjs: for each list of documents, how each after the first draws beside
 * the first in `renderer`: the share of the pixels that differ, 1 for another size, or null if it
 * does not draw. Null in place of the list if the first does not draw.
 */
async function compareEach(renderer, lists) {
  const texts = [...new Set(lists.flat())];
  const drawn = new Map(
    await Promise.all(texts.map(async (text) => [text, await renderer.draw(text)])),
  );
  return lists.map(([first, ...others]) => {
    const before = drawn.get(first);
    if (!before) return null;
    return others.map((svg) => {
      const after = drawn.get(svg);
      return after && difference(before, after);
    });
  });
}

module.exports = {
  SIDE,
  Resvg,
  Librsvg,
  openRenderers,
  difference,
  compareEach,
  pictures,
  hashOf,
};
