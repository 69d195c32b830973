'use strict';

// Small documents for the editor's families, built as trees so that a fault can be shrunk by
// taking pieces out of them. A node is a text, `{ comment }`, `{ instruction }` or an element
// `{ name, attrs: [[name, value], …], children: […] }`.

const SVG = 'http://www.w3.org/2000/svg';
const XLINK = 'http://www.w3.org/1999/xlink';
const RDF = 'http://www.w3.org/1999/02/22-rdf-syntax-ns#';
const CC = 'http://creativecommons.org/ns#';
const DC = 'http://purl.org/dc/elements/1.1/';
const STATE = 'urn:zuph:state';

const element = (name, attrs = [], children = []) => ({ name, attrs, children });

const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
const escapeValue = (text) => escapeText(text).replace(/"/g, '&quot;');

function write(node) {
  if (typeof node === 'string') return escapeText(node);
  if (node.comment !== undefined) return `<!--${node.comment}-->`;
  if (node.instruction !== undefined) return `<?${node.instruction}?>`;
  const attrs = node.attrs.map(([name, value]) => ` ${name}="${escapeValue(value)}"`).join('');
  // A style sheet is written as it is, so that its selectors keep their `>` and `+`.
  const inner = node.sheet ?? node.children.map(write).join('');
  return inner ? `<${node.name}${attrs}>${inner}</${node.name}>` : `<${node.name}${attrs}/>`;
}

/** The text of a document: the nodes before the root, the root, and those after it. */
const writeDocument = (nodes) => nodes.map(write).join('');

/**
 * How the names of SVG are written in one part of the tree: `prefix` is '' or 'svg:', and
 * `inner` makes a group that rebinds the default namespace, for a part written without prefixes.
 */
class Layout {
  constructor(random, kind) {
    this.random = random;
    this.kind = kind;
    this.prefix = kind === 'prefixed' || kind === 'mixed' ? 'svg:' : '';
    this.xlink = random.pick(['xlink', 'l', 'xlink']);
    this.xlinkOnRoot = random.chance(0.6);
  }

  /** The name of an SVG element in the current part. */
  n(local) {
    return `${this.prefix}${local}`;
  }

  /** Runs `make` in a part written without prefixes, under a group that rebinds the default. */
  unprefixed(make) {
    const saved = this.prefix;
    this.prefix = '';
    try {
      return make();
    } finally {
      this.prefix = saved;
    }
  }

  rootAttrs() {
    const attrs = [];
    if (this.prefix === '' || this.kind === 'mixed') attrs.push(['xmlns', SVG]);
    if (this.prefix) attrs.push(['xmlns:svg', SVG]);
    if (this.xlinkOnRoot) attrs.push([`xmlns:${this.xlink}`, XLINK]);
    attrs.push(['viewBox', '0 0 40 40'], ['width', '40'], ['height', '40']);
    return attrs;
  }

  /** A reference to `id`, in `href` or in XLink's under this layout's prefix. */
  href(id) {
    if (this.random.chance(0.5)) return [['href', `#${id}`]];
    const declare = this.xlinkOnRoot ? [] : [[`xmlns:${this.xlink}`, XLINK]];
    return [...declare, [`${this.xlink}:href`, `#${id}`]];
  }
}

const COLOURS = ['red', 'green', 'blue', '#FF0000', '#ff0000', 'url(#p)', 'none', 'tan'];
const CLASSES = ['a', 'b', 'q'];

/** The attributes that a shape may carry besides its geometry. */
function paint(random, ids) {
  const attrs = [];
  if (random.chance(0.6)) attrs.push(['fill', random.pick(COLOURS)]);
  if (random.chance(0.2)) attrs.push(['stroke', random.pick(COLOURS)]);
  if (random.chance(0.3)) attrs.push(['class', random.pick(CLASSES)]);
  if (random.chance(0.2)) attrs.push(['id', ids.next()]);
  if (random.chance(0.15)) attrs.push(['transform', random.pick(['translate(2 3)', 'rotate(9)'])]);
  return attrs;
}

const at = (random) => String(2 + random.below(30));

function shape(random, layout, ids) {
  const kind = random.pick(['rect', 'rect', 'circle', 'path', 'path', 'ellipse']);
  const geometry = {
    rect: () => [
      ['x', at(random)],
      ['y', at(random)],
      ['width', '9'],
      ['height', '7'],
    ],
    circle: () => [
      ['cx', at(random)],
      ['cy', at(random)],
      ['r', '5'],
    ],
    ellipse: () => [
      ['cx', at(random)],
      ['cy', at(random)],
      ['rx', '6'],
      ['ry', '4'],
    ],
    path: () => [['d', `M${at(random)} ${at(random)}h9v8h-9z`]],
  }[kind]();
  const attrs = [...geometry, ...paint(random, ids)];
  // An attribute in the SVG namespace under a prefix is one of its own, which nothing draws.
  if (layout.kind !== 'plain' && random.chance(0.15))
    attrs.push([
      random.pick(['svg:fill', 'svg:x', 'svg:class', 'svg:transform']),
      random.pick(['red', '1', 'a', 'scale(2)']),
    ]);
  return element(layout.n(kind), attrs);
}

function text(random, layout) {
  const words = random.pick(['a b', 'word', 'two words', 'x']);
  const attrs = [
    ['x', at(random)],
    ['y', at(random)],
    ['font-size', '8'],
  ];
  if (random.chance(0.4)) attrs.push(['xml:space', random.pick(['preserve', 'default'])]);
  if (random.chance(0.3)) attrs.push(['fill', random.pick(COLOURS)]);
  // White space at the edge of a text, which only a preserving text needs.
  const preserving = attrs.some(([name, value]) => name === 'xml:space' && value === 'preserve');
  const children = [random.chance(preserving ? 0.5 : 0.05) ? ` ${words}  ` : words];
  if (random.chance(0.4)) children.push(element(layout.n('tspan'), [['fill', 'red']], ['t']));
  if (random.chance(0.2)) children.push(' z');
  return element(layout.n('text'), attrs, children);
}

function group(random, layout, ids, depth) {
  const attrs = random.chance(0.5) ? paint(random, ids) : [];
  const make = () => random.some(0, 3, () => piece(random, layout, ids, depth + 1));
  if (layout.prefix && random.chance(0.5)) {
    // A group that rebinds the default namespace, with its content written without prefixes.
    return element(layout.n('g'), [['xmlns', SVG], ...attrs], layout.unprefixed(make));
  }
  if (!layout.prefix && random.chance(0.15)) {
    // The same namespace again under a prefix of the group's own.
    const saved = layout.prefix;
    layout.prefix = 's:';
    try {
      return element('s:g', [['xmlns:s', SVG], ...attrs], make());
    } finally {
      layout.prefix = saved;
    }
  }
  return element(layout.n('g'), attrs, make());
}

function references(random, layout, ids) {
  const id = ids.next();
  const target = random.pick([
    () =>
      element(layout.n('rect'), [
        ['id', id],
        ['width', '6'],
        ['height', '6'],
        ['fill', 'green'],
      ]),
    () =>
      element(
        layout.n('linearGradient'),
        [['id', 'p']],
        [
          element(layout.n('stop'), [
            ['offset', '0'],
            ['stop-color', 'green'],
          ]),
        ],
      ),
    () =>
      element(layout.n('path'), [
        ['id', id],
        ['d', 'M0 0h5v5z'],
      ]),
  ])();
  const defs = element(layout.n('defs'), [], [target]);
  const targetId = target.attrs[0][1];
  const use = element(layout.n('use'), [
    ...layout.href(targetId),
    ['x', at(random)],
    ['y', at(random)],
  ]);
  return random.chance(0.7) ? [defs, use] : [defs];
}

/** RDF metadata, with its declarations on the root, on `metadata`, on `rdf:RDF` or on each name. */
function metadata(random, layout, rootAttrs) {
  const where = random.pick(['root', 'metadata', 'rdf', 'each']);
  const uris = { rdf: RDF, cc: CC, dc: DC };
  const all = Object.entries(uris).map(([prefix, uri]) => [`xmlns:${prefix}`, uri]);
  if (where === 'root') rootAttrs.push(...all);
  // Each element declares its own prefix where the layout puts declarations on each name.
  const named = (name, attrs, children) => {
    const prefix = name.split(':')[0];
    const own = where === 'each' && prefix !== 'rdf' ? [[`xmlns:${prefix}`, uris[prefix]]] : [];
    return element(name, [...own, ...attrs], children);
  };
  const work = named(
    'cc:Work',
    [['rdf:about', '']],
    [
      named('dc:format', [], ['image/svg+xml']),
      named('dc:type', [['rdf:resource', 'http://purl.org/dc/dcmitype/StillImage']]),
      ...(random.chance(0.5) ? [named('dc:title', [], ['drawing'])] : []),
    ],
  );
  const rdfAttrs = where === 'rdf' ? all : where === 'each' ? [['xmlns:rdf', RDF]] : [];
  const rdf = element('rdf:RDF', rdfAttrs, [work]);
  return element(layout.n('metadata'), where === 'metadata' ? all : [], [rdf]);
}

/** Rules that count siblings, test attributes or test `:empty`; each colours what it matches. */
const RULES = [
  'rect:last-child{fill:red}',
  ':root>:last-child{opacity:.5}',
  'svg>:last-child{stroke:red;stroke-width:3}',
  '*:has(+*){stroke:blue}',
  'rect:nth-last-child(2){fill:orange}',
  ':only-child{fill:purple}',
  'g:empty+rect{fill:red}',
  'text:empty{fill:red}',
  'rect:first-child{fill:teal}',
  'rect+circle{fill:red}',
  'g~path{stroke:green}',
  '[fill=red]{stroke:blue;stroke-width:2}',
  '[fill="#FF0000"]{fill:green}',
  '[class~=a]{fill:olive}',
  '.b{fill:navy}',
  'text{white-space:pre}',
  ':not(g)>rect{opacity:.8}',
  'g>:first-child{fill:gold}',
];

function sheet(random, layout) {
  const rules = random
    .shuffled(RULES)
    .slice(0, 1 + random.below(3))
    .join('');
  const attrs = random.chance(0.2) ? [['type', 'text/css']] : [];
  return { ...element(layout.n('style'), attrs, []), sheet: rules };
}

/** A state that an editor saved before, under `zuph` or another prefix, in the root's children. */
function state(random, prefix) {
  const p = (local) => `${prefix}:${local}`;
  const action = random.pick([
    element(p('action'), [[p('id'), 'Select']], [element(p('arg'), [], ['g'])]),
    element(p('action'), [[p('id'), 'Deselect']]),
  ]);
  const children = [element(p('history'), [], [action])];
  if (random.chance(0.5)) children.push(element(p('selection'), [[p('ids'), '1']]));
  return element(p('state'), [], children);
}

function piece(random, layout, ids, depth = 0) {
  const choices = [
    () => shape(random, layout, ids),
    () => shape(random, layout, ids),
    () => text(random, layout),
    ...(depth < 2 ? [() => group(random, layout, ids, depth)] : []),
    () => element(layout.n(random.pick(['title', 'desc'])), [], [random.pick(['t', 'a drawing'])]),
    () => element(layout.n('g'), paint(random, ids)),
    () => ({ comment: 'c' }),
  ];
  return random.pick(choices)();
}

class Ids {
  count = 0;
  next() {
    return `i${++this.count}`;
  }
}

/**
 * The families, each a maker of a document from a source of choices. Each document is a list of
 * nodes: what stands before the root element, the root, and what stands after it.
 */
function make(random, { layoutKinds, extras }) {
  const layout = new Layout(random, random.pick(layoutKinds));
  const ids = new Ids();
  const rootAttrs = layout.rootAttrs();
  const children = random.some(1, 4, () => piece(random, layout, ids));
  for (const extra of extras) {
    const made = extra(random, layout, ids, rootAttrs);
    for (const node of [made].flat()) children.splice(random.below(children.length + 1), 0, node);
  }
  // Half the documents end in a rect, which rules that count from the end colour.
  if (random.chance(0.5)) children.push(shape(random, layout, ids));
  // A saved state stands at the end of the root element, where the editor puts it.
  const states = children.filter((node) => node.name?.endsWith(':state'));
  if (random.chance(0.8))
    for (const node of states) children.push(...children.splice(children.indexOf(node), 1));
  const before = random.chance(0.2) ? [{ instruction: 'xml version="1.0"' }] : [];
  return [...before, element(layout.n('svg'), rootAttrs, children)];
}

const withSheet = (random, layout) => sheet(random, layout);

const FAMILIES = {
  'editor/prefixed-root': { layoutKinds: ['prefixed', 'mixed'], extras: [] },
  'editor/rebound-default': {
    layoutKinds: ['prefixed', 'prefixed', 'plain'],
    extras: [(random, layout, ids) => group(random, layout, ids, 0)],
  },
  'editor/rdf': {
    layoutKinds: ['plain', 'prefixed'],
    extras: [(random, layout, ids, rootAttrs) => metadata(random, layout, rootAttrs)],
  },
  'editor/sheets': { layoutKinds: ['plain', 'plain', 'prefixed'], extras: [withSheet] },
  'editor/text': {
    layoutKinds: ['plain', 'prefixed'],
    extras: [(random, layout) => text(random, layout), (random, layout) => text(random, layout)],
  },
  'editor/references': {
    layoutKinds: ['plain', 'prefixed', 'mixed'],
    extras: [(random, layout, ids) => references(random, layout, ids)],
  },
  'editor/state': {
    layoutKinds: ['plain', 'prefixed'],
    extras: [
      (random, layout, ids, rootAttrs) => {
        const kind = random.pick(['state', 'other-state-prefix', 'zuph-taken', 'both']);
        if (kind === 'zuph-taken' || kind === 'both') {
          rootAttrs.push(['xmlns:zuph', 'urn:mine']);
          const note = element('zuph:note', [['zuph:x', '1']]);
          if (kind === 'zuph-taken') return note;
          rootAttrs.push(['xmlns:st', STATE]);
          return [note, state(random, 'st')];
        }
        const prefix = kind === 'state' ? 'zuph' : 'st';
        rootAttrs.push([`xmlns:${prefix}`, STATE]);
        return state(random, prefix);
      },
    ],
  },
  'editor/paths': {
    layoutKinds: ['plain', 'prefixed'],
    extras: [
      (random, layout, ids) =>
        random.some(2, 3, () =>
          element(layout.n('path'), [
            ['d', `M${at(random)} ${at(random)}h9v8h-9z`],
            ...(random.chance(0.3) ? [['fill-rule', 'evenodd']] : []),
            ...paint(random, ids),
          ]),
        ),
    ],
  },
  'editor/last-child': {
    // The documents whose sheet sees the root's last child, which the state then becomes.
    layoutKinds: ['plain', 'prefixed'],
    extras: [
      (random, layout) => ({
        ...element(layout.n('style')),
        sheet: random.pick(RULES.slice(0, 5)),
      }),
    ],
  },
};

/** A document of a family, as a list of nodes. */
function documentOf(family, random) {
  return make(random, FAMILIES[family]);
}

module.exports = { FAMILIES, documentOf, writeDocument, element, SVG };
