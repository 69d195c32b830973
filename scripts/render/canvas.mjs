// Runs in the browser: draws pictures into two slots, "before" and "after", and compares them.

import pixelmatch from 'pixelmatch';

const SIDE = 256;
const slots = {};

const context = Object.assign(document.createElement('canvas'), {
  width: SIDE,
  height: SIDE,
}).getContext('2d', { willReadFrequently: true });

function load(url) {
  return new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => resolve(null);
    image.src = url;
  });
}

function hashOf({ data }) {
  let a = 1;
  let b = 2;
  for (const pixel of new Int32Array(data.buffer)) {
    a = Math.imul(a ^ pixel, 0x9e3779b1);
    a ^= a >>> 15;
    b = Math.imul(b + a, 0x85ebca6b);
    b ^= b >>> 13;
  }
  return `${a},${b}`;
}

/** Draws an image, or nothing for null, into a slot, and describes the picture. */
function fill(slot, image) {
  context.reset();
  if (image) context.drawImage(image, 0, 0, SIDE, SIDE);
  slots[slot] = context.getImageData(0, 0, SIDE, SIDE);
  return image && { size: [image.naturalWidth, image.naturalHeight], hash: hashOf(slots[slot]) };
}

/** Fills a slot and describes the picture, or gives null if it does not load. */
export async function drawUrl(slot, url) {
  return fill(slot, await load(url));
}

/** Loads the text of a document as an image, or gives null if it does not load. */
async function loadSvg(svg) {
  // The byte order mark overrules an encoding declaration, which no longer describes the text.
  const text = svg.replace(/^\uFEFF?/, '\uFEFF');
  const type = 'image/svg+xml';
  // From a blob, a <foreignObject> would make the canvas unreadable for good.
  if (text.includes('foreignObject')) return load(`data:${type},${encodeURIComponent(text)}`);
  const url = URL.createObjectURL(new Blob([text], { type }));
  return load(url).finally(() => URL.revokeObjectURL(url));
}

/** Like `drawUrl`, for the text of a document. */
export async function drawSvg(slot, svg) {
  return fill(slot, await loadSvg(svg));
}

/** The share of the pixels that differ between the slots, anti-aliasing aside. */
export function difference(output) {
  const options = { threshold: 0.1, includeAA: false };
  return pixelmatch(slots.before.data, slots.after.data, output, SIDE, SIDE, options) / SIDE ** 2;
}

/** Both slots and their difference, each a PNG in base 64. */
export function pictures() {
  const marked = new ImageData(SIDE, SIDE);
  difference(marked.data);
  return Object.entries({ ...slots, difference: marked }).map(([name, pixels]) => {
    context.putImageData(pixels, 0, 0);
    return [name, context.canvas.toDataURL().split(',')[1]];
  });
}

/**
 * For each list of documents, how each after the first draws beside the first: the share of the
 * pixels that differ, 1 for another size, or null if it does not load. Null in place of the list
 * if the first does not load. Many documents to a call, loaded at once, as a call and a load cost
 * more than drawing a small picture.
 */
export async function compareEach(lists) {
  const texts = [...new Set(lists.flat())];
  const loaded = await Promise.all(texts.map(loadSvg));
  const images = new Map(texts.map((text, index) => [text, loaded[index]]));
  return lists.map(([first, ...others]) => {
    const before = fill('before', images.get(first));
    if (!before) return null;
    return others.map((svg) => {
      const after = svg === first ? before : fill('after', images.get(svg));
      if (!after) return null;
      if (after.size.some((length, axis) => Math.abs(length - before.size[axis]) > 1)) return 1;
      return after.hash === before.hash ? 0 : difference();
    });
  });
}
