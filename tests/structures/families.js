'use strict';

// The families of generated documents. Each composes tiles, pieces, wrappers, a sheet from one of
// the places CSS comes from and a namespace layout, stressing one of them:
//
//   const { families, documentOf } = require('./families');
//   const document = documentOf('namespaces', '1/namespaces/7');   // a tree of document.js

const { NAMESPACES, element: e } = require('./document');
const { Random } = require('./random');
const { layOut } = require('./layouts');
const { pieces, wrappers, tile, textTile, styleOf, place, SIZE, COLOURS } = require('./pieces');
const { rulesOf, BROKEN_TAILS } = require('./rules');

const HREF = 's.css';

/** Where a sheet's rules come from: each puts them into the document. */
const SOURCES = {
  style: (context, document, rules) => insert(context, document.root, styleOf(context, rules), 0.7),
  media: ({ random }, document, rules) =>
    document.root.children.unshift(
      e(
        'style',
        { media: random.pick(['screen', 'print', 'all and (min-width:1px)', 'not all']) },
        [{ rules }],
      ),
    ),
  several: (context, document, rules) => {
    const cut = context.random.below(rules.length + 1);
    insert(context, document.root, styleOf(context, rules.slice(0, cut)), 0.5);
    insert(context, document.root, styleOf(context, rules.slice(cut)), 0.5);
  },
  empty: (context, document, rules) => {
    insert(context, document.root, e('style', {}, context.random.pick(['', ' ', '\n'])), 0.5);
    insert(context, document.root, styleOf(context, rules), 0.7);
  },
  import: ({ random }, document, rules) => {
    document.sheet = { href: HREF, rules };
    const statement = random.pick([
      `@import url(${HREF});`,
      `@import "${HREF}";`,
      `@import url("${HREF}") screen;`,
    ]);
    document.root.children.unshift(e('style', {}, [{ rules: [statement] }]));
  },
  instruction: (_, document, rules) => {
    document.sheet = { href: HREF, rules };
    document.prolog.push(`<?xml-stylesheet href="${HREF}" type="text/css"?>`);
  },
  xhtmlLink: (context, document, rules) => {
    document.sheet = { href: HREF, rules };
    insert(
      context,
      document.root,
      e('link', { xmlns: NAMESPACES.xhtml, rel: 'stylesheet', href: HREF }),
      0.7,
    );
  },
  xhtmlStyle: (context, document, rules) =>
    insert(context, document.root, e('style', { xmlns: NAMESPACES.xhtml }, [{ rules }]), 0.7),
  broken: (context, document, rules) => {
    const tail = context.random.pick(BROKEN_TAILS);
    const holder = context.random.chance(0.7)
      ? styleOf(context, [...rules, tail])
      : e('style', { xmlns: NAMESPACES.xhtml }, [{ rules: [...rules, tail] }]);
    insert(context, document.root, holder, 0.6);
  },
};

/**
 * The sources whose sheet zuph does not see. It takes such a sheet to select by name, id, class or
 * ancestry alone, as the sheets that real documents import do, and their rules keep to that.
 */
const IMPORTS = ['import', 'instruction', 'xhtmlLink'];

/** Puts `node` among the children of `parent`: first with probability `front`, else anywhere. */
function insert({ random }, parent, node, front = 0) {
  const at = random.chance(front) ? 0 : random.below(parent.children.length + 1);
  parent.children.splice(at, 0, node);
}

/** The elements of a subtree, the root aside. */
function elementsOf(node, found = []) {
  for (const child of node.children ?? [])
    if ('attributes' in child) {
      found.push(child);
      elementsOf(child, found);
    }
  return found;
}

const localName = (name) => name.split(':').at(-1);

function contextOf(random) {
  let count = 0;
  return { random, id: (prefix) => `${prefix}${++count}` };
}

/**
 * A document of tiles (from `makeTile`), with pieces of `pool` beside them, some in `wrappers`,
 * rules of selector `kinds` from one of `sources` (with probability `sheetChance`), a layout,
 * and `finish(context, document)` for what a family adds last.
 */
function compose(random, spec) {
  const context = contextOf(random);
  const {
    makeTile = tile,
    tiles = [3, 7],
    pool = Object.keys(pieces),
    pieceCount = [1, 4],
    wrapperPool = Object.keys(wrappers),
    kinds = ['siblings', 'empty', 'has', 'not', 'ancestry', 'attributes'],
    sources = ['style'],
    sheetChance = 0.8,
    layout = () => ({}),
    declarations,
    finish = () => {},
  } = spec;
  const items = random.some(tiles[0], tiles[1], (_, index) => makeTile(context, index));
  for (let wraps = spec.wraps ?? random.below(3); wraps > 0; wraps--) {
    const at = random.below(items.length + 1);
    const taken = items.splice(at, random.below(3));
    items.splice(at, 0, wrappers[random.pick(wrapperPool)](context, taken));
  }
  const root = e('svg', { width: 100, height: 100, viewBox: '0 0 100 100' }, items);
  if (random.chance(0.2))
    root.attributes.push(['sodipodi:docname', 'a.svg'], ['inkscape:version', '1.3']);
  const containers = () => [
    root,
    ...elementsOf(root).filter((node) => ['g', 'a', 'switch', 'defs'].includes(node.name)),
  ];
  for (const _ of random.some(pieceCount[0], pieceCount[1], () => 0)) {
    const piece = pieces[random.pick(pool)](context, 8);
    insert(context, random.pick(containers()), piece);
  }
  const document = { prolog: [], root, sheet: undefined };
  const tileNames = new Set(
    items
      .flatMap((item) => [item, ...elementsOf(item)])
      .map(({ name }) => name)
      .filter((name) => name in SHAPES_OR_TEXT),
  );
  const present = [...new Set(elementsOf(root).map(({ name }) => localName(name)))].filter(
    (name) => !(name in SHAPES_OR_TEXT),
  );
  finish(context, document);
  if (random.chance(sheetChance)) {
    const subjects = [...tileNames, '*', '.t', '.k', '.p'];
    const source = random.pick(sources);
    const kindsHere = IMPORTS.includes(source) ? ['named', 'ancestry'] : kinds;
    const rules = rulesOf(random, { kinds: kindsHere, present, subjects, declarations });
    SOURCES[source](context, document, rules);
  }
  if (random.chance(0.3)) spaceOut(random, root);
  layOut(random, root, layout(random));
  return document;
}

const SHAPES_OR_TEXT = { rect: 1, circle: 1, ellipse: 1, path: 1, polygon: 1, text: 1, use: 1 };

/** White space between the children of the root and of its groups. */
function spaceOut(random, node) {
  if (
    !('attributes' in node) ||
    ['text', 'style', 'script', 'title', 'desc'].includes(localName(node.name))
  )
    return;
  const children = node.children;
  node.children = children.flatMap((child) =>
    random.chance(0.6) ? [{ text: random.pick(['\n  ', ' ', '\n\t']) }, child] : [child],
  );
  children.forEach((child) => spaceOut(random, child));
}

/** Attributes in the SVG namespace under a prefix, beside or in place of the plain ones. */
const PREFIXED = [
  ['svg:fill', '#e00'],
  ['svg:x', '60'],
  ['svg:class', 'k'],
  ['svg:transform', 'translate(30)'],
  ['svg:d', 'M0 0h60v60z'],
  ['svg:visibility', 'hidden'],
  ['svg:style', 'fill:#e00'],
  ['svg:opacity', '0'],
  ['svg:display', 'none'],
  ['svg:width', '5'],
];

function sprinkle(random, root) {
  for (const node of elementsOf(root))
    if (
      ['g', 'rect', 'circle', 'path', 'ellipse', 'polygon', 'a'].includes(node.name) &&
      random.chance(0.5)
    ) {
      const [name, value] = random.pick(PREFIXED);
      if (!node.attributes.some(([key]) => key === name)) node.attributes.push([name, value]);
    }
}

/** A group whose two tiles share a prefixed attribute, which a job may take for the plain one. */
function sharedPrefixed(context, index) {
  const [name, value] = context.random.pick(PREFIXED);
  const { random } = context;
  const fill = random.chance(0.5) ? { fill: '#3a3' } : {};
  // The children's fills: none, one that they share, which a job may hoist, or their own.
  const fills = random.pick([undefined, COLOURS[index % COLOURS.length], 'own']);
  const children = [
    tile(context, index, { kind: 'circle' }),
    tile(context, index + 1, { kind: 'rect' }),
  ];
  for (const child of children) {
    if (fills !== 'own') child.attributes = child.attributes.filter(([key]) => key !== 'fill');
    if (fills !== 'own' && fills !== undefined) child.attributes.push(['fill', fills]);
    if (random.chance(0.7)) child.attributes.push([name, value]);
  }
  return e('g', random.chance(0.6) ? { [name]: value, ...fill } : fill, children);
}

/** Tiles that read another element. */
const READERS = {
  inherit: (context, index) => {
    const { random } = context;
    const inheritedOne = random.chance(0.6);
    const [property, value] = inheritedOne
      ? ['fill', COLOURS[(index + 4) % COLOURS.length]]
      : ['opacity', '.4'];
    const inner = tile(context, index);
    inner.attributes = inner.attributes.filter(([key]) => key !== property || inheritedOne);
    inner.attributes.push(
      random.chance(0.5) ? [property, 'inherit'] : ['style', `${property}:inherit`],
    );
    inner.attributes = dedupe(inner.attributes);
    let node = inner;
    const depth = 1 + random.below(3);
    for (let level = 0; level < depth; level++) {
      const top = level === depth - 1;
      const attributes = top
        ? { [property]: value }
        : random.chance(0.5)
          ? { [property]: 'inherit' }
          : {};
      node = e('g', attributes, [node]);
    }
    return node;
  },
  currentColor: (context, index) => {
    const inner = tile(context, index, { fill: 'currentColor' });
    if (context.random.chance(0.3)) inner.attributes.push(['color', '#c6f']);
    return e('g', { color: COLOURS[(index + 2) % COLOURS.length] }, [inner]);
  },
  gradient: (context, index) => {
    const id = context.id('g');
    const stops = [
      e('stop', { offset: 0, 'stop-color': COLOURS[index % COLOURS.length] }),
      e('stop', { offset: 1, 'stop-color': '#111' }),
    ];
    const chained = context.random.chance(0.4);
    const gradient = e('linearGradient', { id: chained ? `${id}b` : id }, stops);
    const holders = [gradient];
    if (chained)
      holders.push(
        e('linearGradient', { id, [context.random.pick(['href', 'xlink:href'])]: `#${id}b` }),
      );
    return e('g', {}, [e('defs', {}, holders), tile(context, index, { fill: `url(#${id})` })]);
  },
  use: (context, index) => {
    const id = context.id('u');
    const shape = tile(context, 0);
    shape.attributes = dedupe([...shape.attributes.filter(([key]) => key !== 'id'), ['id', id]]);
    const { x, y } = place(index);
    const href = context.random.pick(['href', 'xlink:href']);
    return e('g', {}, [e('defs', {}, [shape]), e('use', { [href]: `#${id}`, x: x - 4, y: y - 4 })]);
  },
  clip: (context, index) => {
    const id = context.id('c');
    const { x, y } = place(index);
    return e(
      'g',
      {},
      [
        e('clipPath', { id }, [e('circle', { cx: x + SIZE / 2, cy: y + SIZE / 2, r: 9 })]),
        tile(context, index, { kind: 'rect', fill: '#36c' }),
      ].map((node, at) =>
        at === 1 ? (node.attributes.push(['clip-path', `url(#${id})`]), node) : node,
      ),
    );
  },
  animated: (context, index) => {
    const shape = tile(context, index);
    if (context.random.chance(0.5)) {
      shape.children.push(e('set', { attributeName: 'fill', to: '#e00' }));
      return shape;
    }
    const id = context.id('a');
    shape.attributes = dedupe([...shape.attributes.filter(([key]) => key !== 'id'), ['id', id]]);
    const href = context.random.pick(['href', 'xlink:href']);
    return e('g', {}, [shape, e('set', { [href]: `#${id}`, attributeName: 'fill', to: '#e00' })]);
  },
};

/** The last value of each attribute name, in the place of its first. */
function dedupe(attributes) {
  const values = new Map(attributes);
  return [...new Set(attributes.map(([key]) => key))].map((key) => [key, values.get(key)]);
}

/** Texts whose white space shows: spaces inside, around tspans, newlines and tabs. */
const TEXTS = [
  '  Ag  Wy ',
  '\n Ag\tWy\n',
  'A  g',
  ' ',
  [e('tspan', {}, 'A'), '  ', e('tspan', {}, 'g')],
  [' ', e('tspan', { fill: '#e00' }, ' Wy '), ' '],
];

function textReader(context, index) {
  const content = structuredClone(context.random.pick(TEXTS));
  const text = textTile(context, index * 3, content);
  text.attributes.push(['font-family', 'DejaVu Sans']);
  const space = context.random.pick([undefined, 'xml:space', 'style', 'class']);
  if (space === 'xml:space')
    text.attributes.push(['xml:space', context.random.pick(['preserve', 'default'])]);
  if (space === 'style') text.attributes.push(['style', 'white-space:pre']);
  if (space === 'class') text.attributes.push(['class', 'p']);
  return context.random.chance(0.3) ? e('g', { 'xml:space': 'preserve' }, [text]) : text;
}

const ALL_SOURCES = Object.keys(SOURCES);
const NAMESPACE_LAYOUTS = [
  'prefixed',
  'rebound',
  'rebound',
  'rebound',
  'innerPrefix',
  'otherXlinkPrefix',
];

const families = {
  sheets: { sources: ALL_SOURCES },
  selectors: { sources: ['style', 'style', 'several', 'xhtmlStyle', 'broken'], tiles: [4, 8] },
  removals: { pieceCount: [2, 7], sheetChance: 0.6, sources: ALL_SOURCES },
  empty: {
    pool: ['emptyGroup', 'emptyText', 'script', 'emptyDefs', 'desc', 'title', 'metadata'],
    kinds: ['empty', 'empty', 'siblings'],
    sources: ['style', 'xhtmlStyle', 'import', 'broken'],
    sheetChance: 1,
  },
  namespaces: {
    pieceCount: [1, 5],
    wraps: 2,
    wrapperPool: ['link', 'link', 'group', 'group', 'switch', 'hiddenGroup'],
    pool: [...Object.keys(pieces), 'defsWithStyle', 'defsWithStyle', 'script'],
    sources: ALL_SOURCES,
    // Without a sheet, more jobs move and unwrap elements.
    sheetChance: 0.5,
    layout: (random) => ({
      kind: random.pick(NAMESPACE_LAYOUTS),
      declareInside: random.chance(0.4),
    }),
  },
  prefixedAttributes: {
    sources: ['style', 'style', 'xhtmlStyle', 'import'],
    kinds: ['attributes', 'siblings', 'ancestry'],
    sheetChance: 0.5,
    layout: (random) => ({
      kind: random.pick(['plain', 'prefixed', 'rebound']),
      extraSvgPrefix: true,
    }),
    finish: (context, document) => {
      if (context.random.chance(0.5)) document.root.children.push(sharedPrefixed(context, 6));
      sprinkle(context.random, document.root);
    },
  },
  references: {
    makeTile: (context, index) =>
      READERS[context.random.pick(Object.keys(READERS))](context, index),
    tiles: [2, 6],
    sources: ALL_SOURCES,
    sheetChance: 0.5,
    layout: (random) => ({ kind: random.pick(['plain', 'plain', ...NAMESPACE_LAYOUTS]) }),
  },
  text: {
    makeTile: textReader,
    tiles: [1, 3],
    pool: ['emptyText', 'desc', 'title', 'comment', 'emptyGroup', 'metadata'],
    wrapperPool: ['group', 'link'],
    sources: ALL_SOURCES,
    kinds: ['siblings', 'ancestry', 'attributes'],
    declarations: [
      () => 'white-space:pre',
      () => 'white-space:normal',
      () => 'white-space:pre-line',
      (random) => `fill:${random.pick(['#e00', '#111'])}`,
    ],
    sheetChance: 0.8,
  },
};

/** The document of a family for a seed. */
function documentOf(family, seed) {
  return compose(new Random(seed), families[family]);
}

module.exports = { families, documentOf, SOURCES };
