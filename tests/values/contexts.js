'use strict';

// The documents that a value is tried in. Each context names the element that takes the value (its
// `target`: a tag, the attributes it has anyway, and its content) and what stands around it. The
// value replaces the target's own attribute of that name, if it has one.

const PAINT = 'fill="#36c" stroke="#c63" stroke-width="6"';
const PICTURE =
  'data:image/svg+xml,%3Csvg xmlns=%22http://www.w3.org/2000/svg%22 viewBox=%220 0 4 4%22%3E' +
  '%3Crect width=%222%22 height=%224%22 fill=%22%2336c%22/%3E%3C/svg%3E';
const TEXT = 'Ag <tspan fill="#c63">Wy</tspan>';
const GRADIENT_STOPS = '<stop offset=".1" stop-color="#36c"/><stop offset=".9" stop-color="#fc3"/>';
const PATH = 'M15 80 L40 20 L65 80 L90 30';
const OVERLAPPING = 'M10 10 H70 V70 H10 Z M30 30 H90 V90 H30 Z';
/** What the values of the reference families point at. */
const RESOURCES =
  '<clipPath id="c"><circle cx="50" cy="50" r="35"/></clipPath>' +
  '<mask id="k"><rect width="100" height="60" fill="#fff"/></mask>' +
  '<filter id="f"><feGaussianBlur stdDeviation="3"/></filter>' +
  '<marker id="m" markerWidth="8" markerHeight="8" refX="4" refY="4"><circle cx="4" cy="4" r="3" fill="#3a3"/></marker>' +
  '<pattern id="p" width="10" height="10" patternUnits="userSpaceOnUse"><circle cx="5" cy="5" r="4" fill="#fc3"/></pattern>';

/** What a filter primitive is tried with: its own attributes and content, and what comes before. */
function primitive(tag, attributes, { content = '', before = '' } = {}) {
  return {
    target: [tag, attributes, content],
    around: (target) =>
      `<filter id="f" x="-20%" y="-20%" width="140%" height="140%">${before}${target}</filter>` +
      `<rect x="20" y="20" width="50" height="50" ${PAINT} filter="url(#f)"/>` +
      '<circle cx="70" cy="70" r="20" fill="#3a3"/>',
  };
}

/** A transfer function of the red channel. */
function transfer(attributes) {
  const { around } = primitive('feComponentTransfer', '');
  return {
    target: ['feFuncR', attributes, ''],
    around: (target) => around(`<feComponentTransfer>${target}</feComponentTransfer>`),
  };
}

/** A light source, inside a lighting primitive. */
function light(tag, attributes, lighting = 'feDiffuseLighting') {
  return {
    target: [tag, attributes, ''],
    around: (target) =>
      `<filter id="f"><feGaussianBlur in="SourceAlpha" stdDeviation="3"/>` +
      `<${lighting} surfaceScale="4" lighting-color="#fc3">${target}</${lighting}></filter>` +
      `<rect x="20" y="20" width="60" height="60" rx="15" ${PAINT} filter="url(#f)"/>`,
  };
}

/** The attributes of a group, with `other` for the attribute `name` if there is one. */
const inherited = (name, other, attributes = PAINT) =>
  other === undefined ? attributes : withAttribute(attributes, name, other);

/** A text that holds the target. */
const inText = (target) => `<text x="10" y="50" font-size="20" ${PAINT}>${target}</text>`;

/** Something whose picture shows each of a gradient's or a pattern's properties. */
const filled = (id) => `<rect x="5" y="5" width="90" height="90" fill="url(#${id})"/>`;

const contexts = {
  // Shapes, each drawn with a fill and a stroke.
  rect: { target: ['rect', `x="10" y="15" width="60" height="50" ${PAINT}`] },
  roundRect: { target: ['rect', `x="10" y="15" width="60" height="50" rx="15" ry="15" ${PAINT}`] },
  circle: { target: ['circle', `cx="50" cy="50" r="30" ${PAINT}`] },
  ellipse: { target: ['ellipse', `cx="50" cy="50" rx="35" ry="20" ${PAINT}`] },
  line: { target: ['line', `x1="10" y1="20" x2="80" y2="70" ${PAINT}`] },
  polyline: { target: ['polyline', `points="10,80 30,20 60,70 90,10" ${PAINT}`] },
  polygon: { target: ['polygon', `points="10,80 30,20 60,70 90,10" ${PAINT}`] },
  path: { target: ['path', `d="${OVERLAPPING}" ${PAINT}`] },
  dashed: {
    target: [
      'path',
      `d="${PATH}" fill="none" stroke="#c63" stroke-width="4" stroke-dasharray="12 6"`,
    ],
  },
  // Drawn at a twentieth: the default stroke is thinner than a pixel, which browsers shade exactly
  // for a rectangle and roughly for a path.
  hairline: {
    target: ['rect', 'x="200" y="200" width="1500" height="1000" fill="none" stroke="#c63"'],
    around: (target) => `<g transform="scale(.05)">${target}</g>`,
  },
  rotated: {
    target: ['rect', `x="30" y="30" width="40" height="30" transform="rotate(30)" ${PAINT}`],
  },
  currentColor: {
    target: [
      'g',
      'color="#c63"',
      '<rect x="10" y="10" width="40" height="40" fill="currentColor"/>',
    ],
    around: (target) =>
      `<g color="#36c">${target}<circle cx="70" cy="70" r="20" stroke="currentColor" stroke-width="5"/></g>`,
  },
  referrer: {
    target: ['path', `d="${PATH}" ${PAINT}`],
    around: (target) => `<defs>${RESOURCES}</defs>${target}`,
  },
  referrerGroup: {
    target: ['g', '', `<path d="${PATH}"/><rect x="60" y="60" width="30" height="30"/>`],
    around: (target) => `<defs>${RESOURCES}</defs><g ${PAINT}>${target}</g>`,
  },
  // A group that sets a value over its children, and a child under a group that sets another.
  group: {
    target: ['g', '', `<rect x="10" y="10" width="40" height="40"/>${inText('')}`],
    around: (target) => `<g ${PAINT} font-size="20">${target}</g>`,
  },
  // A group with a single child, which is the one that collapsing groups moves attributes onto.
  child: {
    target: ['rect', 'x="10" y="15" width="60" height="50"'],
    around: (target, name, other) => `<g ${inherited(name, other)}>${target}</g>`,
  },
  textChild: {
    target: ['text', 'x="10" y="50"', TEXT],
    around: (target, name, other) =>
      `<g ${inherited(name, other, `${PAINT} font-size="20"`)}>${target}</g>`,
  },
  text: { target: ['text', `x="10" y="50" font-size="20" ${PAINT}`, TEXT] },
  fitText: { target: ['text', `x="10" y="50" font-size="20" textLength="80" ${PAINT}`, TEXT] },
  tspan: { target: ['tspan', 'fill="#3a3"', 'Wy'], around: inText },
  textPath: {
    target: ['textPath', 'href="#s"', 'Ag Wy Ag Wy Ag'],
    around: (target) => `<path id="s" d="${PATH}" fill="none" stroke="#ccc"/>${inText(target)}`,
  },
  image: { target: ['image', `x="10" y="10" width="60" height="40" href="${PICTURE}"`] },
  svg: {
    target: [
      'svg',
      'x="10" y="10" width="60" height="50" viewBox="0 0 20 10"',
      '<circle cx="5" cy="5" r="8" fill="#36c"/>',
    ],
  },
  foreignObject: { target: ['foreignObject', 'x="10" y="10" width="60" height="50"', ''] },
  use: {
    target: ['use', 'href="#s" x="10" y="10" width="60" height="40"'],
    around: (target) =>
      '<symbol id="s" viewBox="0 0 10 10"><circle cx="5" cy="5" r="6" fill="#36c"/></symbol>' +
      target,
  },
  symbol: {
    target: ['symbol', 'id="s" viewBox="0 0 10 10"', '<circle cx="5" cy="5" r="6" fill="#36c"/>'],
    around: (target) => `${target}<use href="#s" x="10" y="10" width="60" height="40"/>`,
  },
  // Chromium draws the first child whose conditions hold, one that it does not know included.
  switchUnknown: {
    target: ['rect', `x="10" y="15" width="60" height="50" ${PAINT}`],
    around: (target) => `<switch><random/>${target}<circle cx="50" cy="50" r="30"/></switch>`,
  },
  switch: {
    target: ['rect', `x="10" y="15" width="60" height="50" ${PAINT}`],
    around: (target) => `<switch>${target}<circle cx="50" cy="50" r="30" fill="#3a3"/></switch>`,
  },
  a: { target: ['a', 'href="#x"', '<rect x="10" y="10" width="50" height="50"/>'] },
  linearGradient: {
    target: ['linearGradient', 'id="g" x1=".3" y1=".2" x2=".6" y2=".4"', GRADIENT_STOPS],
    around: (target) => target + filled('g'),
  },
  radialGradient: {
    target: ['radialGradient', 'id="g" cx=".5" cy=".5" r=".25" fx=".4" fy=".4"', GRADIENT_STOPS],
    around: (target) => target + filled('g'),
  },
  stop: {
    target: ['stop', 'offset=".5" stop-color="#36c"'],
    around: (target) =>
      `<linearGradient id="g"><stop offset=".1" stop-color="#fc3"/>${target}` +
      '<stop offset=".9" stop-color="#c63"/></linearGradient>' +
      filled('g'),
  },
  pattern: {
    target: [
      'pattern',
      'id="t" x="0" y="0" width="20" height="20" patternUnits="userSpaceOnUse"',
      '<circle cx="8" cy="8" r="7" fill="#36c"/>',
    ],
    around: (target) => target + filled('t'),
  },
  marker: {
    target: [
      'marker',
      'id="m" markerWidth="10" markerHeight="10" refX="5" refY="5" orient="auto" viewBox="0 0 10 10"',
      '<path d="M0 0 L10 5 L0 10 Z" fill="#c63"/>',
    ],
    around: (target) =>
      `${target}<path d="${PATH}" fill="none" stroke="#36c" stroke-width="2" ` +
      'marker-start="url(#m)" marker-mid="url(#m)" marker-end="url(#m)"/>',
  },
  mask: {
    target: [
      'mask',
      'id="k"',
      '<rect x="0" y="0" width="60" height="100" fill="#fff"/><circle cx="70" cy="50" r="20" fill="#888"/>',
    ],
    around: (target) =>
      `${target}<rect x="10" y="10" width="80" height="80" ${PAINT} mask="url(#k)"/>`,
  },
  clipPath: {
    target: ['clipPath', 'id="c"', `<path d="${OVERLAPPING}"/><circle cx="30" cy="70" r="20"/>`],
    around: (target) =>
      `${target}<rect x="10" y="10" width="80" height="80" ${PAINT} clip-path="url(#c)"/>`,
  },
  filter: {
    target: ['filter', 'id="f"', '<feGaussianBlur stdDeviation="3"/><feOffset dx="5" dy="5"/>'],
    around: (target) =>
      `${target}<rect x="20" y="20" width="50" height="50" ${PAINT} filter="url(#f)"/>`,
  },
  feGaussianBlur: primitive('feGaussianBlur', 'stdDeviation="3"'),
  feOffset: primitive('feOffset', 'dx="5" dy="8"'),
  feDropShadow: primitive('feDropShadow', 'dx="5" dy="8" stdDeviation="2"'),
  feFlood: primitive(
    'feFlood',
    'flood-color="#3a3" flood-opacity=".6" x="10" y="10" width="40" height="40"',
  ),
  feColorMatrix: primitive('feColorMatrix', 'type="hueRotate" values="90"'),
  feComposite: primitive(
    'feComposite',
    'in="SourceGraphic" in2="b" operator="arithmetic" k1=".5" k2=".5" k3=".5" k4="0"',
    {
      before: '<feFlood flood-color="#3a3" x="30" y="30" width="40" height="40" result="b"/>',
    },
  ),
  feBlend: primitive('feBlend', 'in="SourceGraphic" in2="b" mode="multiply"', {
    before: '<feFlood flood-color="#3a3" x="30" y="30" width="40" height="40" result="b"/>',
  }),
  feMorphology: primitive('feMorphology', 'operator="dilate" radius="3"'),
  feTurbulence: primitive(
    'feTurbulence',
    'type="turbulence" baseFrequency=".05" numOctaves="2" seed="3"',
  ),
  feConvolveMatrix: primitive(
    'feConvolveMatrix',
    'order="3" kernelMatrix="1 0 0 0 1 0 0 0 -1" divisor="1" bias="0" edgeMode="duplicate"',
  ),
  feDisplacementMap: primitive(
    'feDisplacementMap',
    'in="SourceGraphic" in2="n" scale="20" xChannelSelector="R" yChannelSelector="G"',
    {
      before: '<feTurbulence baseFrequency=".05" result="n"/>',
    },
  ),
  feFuncTable: transfer('type="table" tableValues="1 0"'),
  feFuncGamma: transfer('type="gamma" amplitude="1" exponent="2" offset=".1"'),
  feFuncLinear: transfer('type="linear" slope=".5" intercept=".2"'),
  feTile: primitive('feTile', '', { before: '<feOffset x="20" y="20" width="15" height="15"/>' }),
  feImage: primitive('feImage', `href="${PICTURE}" x="10" y="10" width="40" height="40"`),
  feDiffuseLighting: primitive(
    'feDiffuseLighting',
    'surfaceScale="4" diffuseConstant="1" kernelUnitLength="1"',
    {
      content: '<feDistantLight azimuth="45" elevation="30"/>',
      before: '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/>',
    },
  ),
  feSpecularLighting: primitive(
    'feSpecularLighting',
    'surfaceScale="4" specularConstant="1" specularExponent="10"',
    {
      content: '<fePointLight x="30" y="30" z="40"/>',
      before: '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/>',
    },
  ),
  feDistantLight: light('feDistantLight', 'azimuth="45" elevation="30"'),
  fePointLight: light('fePointLight', 'x="30" y="30" z="40"'),
  feSpotLight: light(
    'feSpotLight',
    'x="10" y="10" z="60" pointsAtX="60" pointsAtY="60" pointsAtZ="0" limitingConeAngle="30" specularExponent="2"',
  ),
  // Animations, which the pictures show at their start.
  animate: {
    target: ['animate', 'attributeName="x" from="40" to="10" begin="0s" dur="10s" fill="freeze"'],
    around: (target) => `<rect x="10" y="15" width="50" height="50" ${PAINT}>${target}</rect>`,
  },
  set: {
    target: ['set', 'attributeName="fill" to="#3a3" begin="0s"'],
    around: (target) => `<rect x="10" y="15" width="50" height="50" ${PAINT}>${target}</rect>`,
  },
  animateTransform: {
    target: [
      'animateTransform',
      'attributeName="transform" type="rotate" from="20 50 50" to="90 50 50" dur="10s" fill="freeze"',
    ],
    around: (target) => `<rect x="10" y="15" width="50" height="50" ${PAINT}>${target}</rect>`,
  },
  animateMotion: {
    target: ['animateMotion', `path="M20 20 L80 80" dur="10s" rotate="auto" fill="freeze"`],
    around: (target) => `<path d="M-10 -5 L10 0 L-10 5 Z" ${PAINT}>${target}</path>`,
  },
  style: {
    target: ['style', '', 'rect { fill: #3a3 }'],
    around: (target) => `${target}<rect x="10" y="15" width="50" height="50"/>`,
  },
  script: {
    target: ['script', '', ''],
    around: (target) => `${target}<rect x="10" y="15" width="50" height="50"/>`,
  },
  // Elements that Chromium does not draw, beside a shape: their attributes must not harm it.
  fontFace: {
    target: ['font-face', 'font-family="F" units-per-em="1000"'],
    around: (target) =>
      `<font horiz-adv-x="500">${target}<glyph unicode="A" d="M0 0 L500 700 Z"/></font>` +
      `<text x="10" y="50" font-family="F" font-size="20">AAA</text>`,
  },
  font: {
    target: [
      'font',
      'horiz-adv-x="500"',
      '<font-face font-family="F"/><glyph unicode="A" d="M0 0 L500 700 Z"/>',
    ],
    around: (target) => `${target}<text x="10" y="50" font-family="F" font-size="20">AAA</text>`,
  },
  glyphRef: {
    target: ['glyphRef', 'glyphRef="A"'],
    around: (target) =>
      `<text x="10" y="50" font-size="20"><altGlyph>${target}A</altGlyph>B</text>`,
  },
  altGlyph: { target: ['altGlyph', '', 'Ag'], around: inText },
  tref: {
    target: ['tref', 'href="#w"'],
    around: (target) => `<defs><text id="w">Wy</text></defs>${inText(target)}`,
  },
  cursor: {
    target: ['cursor', `href="${PICTURE}" x="0" y="0"`],
    around: (target) => `${target}<rect x="10" y="15" width="50" height="50" cursor="url(#c)"/>`,
  },
  hatch: {
    target: ['hatch', 'id="h" pitch="5" rotate="30"', '<hatchpath stroke="#c63" offset="2"/>'],
    around: (target) => target + filled('h'),
  },
  hatchpath: {
    target: ['hatchpath', 'stroke="#c63" offset="2"'],
    around: (target) => `<hatch id="h" pitch="5">${target}</hatch>${filled('h')}`,
  },
  solidcolor: {
    target: ['solidcolor', 'id="o" solid-color="#3a3"'],
    around: (target) => target + filled('o'),
  },
  colorProfile: {
    target: ['color-profile', 'name="p" href="#x"'],
    around: (target) => `${target}<rect x="10" y="15" width="50" height="50" fill="#36c"/>`,
  },
  view: {
    target: ['view', 'id="v" viewBox="0 0 50 50"'],
    around: (target) => `${target}<rect x="10" y="15" width="50" height="50"/>`,
  },
};

const ROOT =
  '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ' +
  'width="100" height="100" viewBox="0 0 100 100">';

/** Where `text` stands for an attribute named `name` in a start tag, or -1. */
function attributeAt(text, name) {
  const match = new RegExp(`(^|\\s)${name.replace(':', '\\:')}="`).exec(text);
  return match ? match.index + match[1].length : -1;
}

/** An attribute as a start tag spells it, with its value escaped. */
function attributeText(name, value) {
  const escaped = value
    .replace(/&/g, '&amp;')
    .replace(/"/g, '&quot;')
    .replace(/</g, '&lt;')
    .replace(/\t/g, '&#9;')
    .replace(/\n/g, '&#10;');
  return `${name}="${escaped}"`;
}

/** The attributes `text` with `name` set to `value`, or removed. */
function withAttribute(text, name, value) {
  const own = attributeAt(text, name);
  const rest =
    own < 0
      ? text
      : text.slice(0, own) + text.slice(text.indexOf('"', text.indexOf('"', own) + 1) + 1);
  const kept = rest.trim().replace(/\s+/g, ' ');
  return value === undefined ? kept : `${kept} ${attributeText(name, value)}`.trim();
}

/** The text of a `<style>` element, escaped. */
const sheetText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');

/**
 * How a declaration reaches the target: in its `style` attribute, or by a rule of a sheet whose
 * selector is its type, a class or its id.
 */
const DECLARATION_FORMS = ['style', 'type', 'class', 'id'];

/**
 * The target's own attributes and the sheet before the context, for a value written as the CSS
 * declaration `name:value` in `css.form`, or none for an undefined value. With `css.over`, the target
 * also sets the attribute, to its context's value if it has one, or else to `css.over`; without, it
 * sets none.
 */
function declared(tag, attributes, name, value, { form, over }) {
  const own =
    attributeAt(attributes, name) >= 0 ? attributes : withAttribute(attributes, name, over);
  let text = over === undefined ? withAttribute(attributes, name) : own;
  if (value === undefined) return { attributes: text };
  const declaration = `${name}:${value}`;
  if (form === 'style') return { attributes: `${text} ${attributeText('style', declaration)}` };
  let selector = tag;
  if (form === 'class') {
    text += ' class="judged"';
    selector = '.judged';
  } else if (form === 'id') {
    const id = /(?:^|\s)id="([^"]*)"/.exec(text)?.[1];
    if (id === undefined) text += ' id="judged"';
    selector = `#${id ?? 'judged'}`;
  }
  return { attributes: text, sheet: `<style>${sheetText(`${selector}{${declaration}}`)}</style>` };
}

/**
 * The document of a context with the target's attribute `name` set to `value`, or without it if
 * `value` is undefined. `other` is what a surrounding group sets, where the context has one.
 * `mark` adds an attribute by which a probe finds the target. With `css`, the value is written as
 * a declaration instead (see `declared`).
 */
function documentOf(context, name, value, { other, mark = '', css } = {}) {
  const { target, around = (text) => text } = contexts[context];
  const [tag, attributes, content = ''] = target;
  const { attributes: written, sheet = '' } = css
    ? declared(tag, attributes, name, value, css)
    : { attributes: withAttribute(attributes, name, value) };
  const own = [written.trim(), mark].filter(Boolean).join(' ');
  const start = own ? `<${tag} ${own}` : `<${tag}`;
  const element = content ? `${start}>${content}</${tag}>` : `${start}/>`;
  return `${ROOT}${sheet}${around(element, name, other)}</svg>`;
}

module.exports = { contexts, documentOf, attributeText, sheetText, DECLARATION_FORMS, ROOT };
