'use strict';

// The pieces that documents are made of. Tiles are the shapes that show: a grid of large shapes in
// colours of their own, so that a rule that stops or starts matching one changes a ninth of the
// picture. Pieces stand beside and around them: what jobs remove, empty, merge, unwrap or move.
// Each maker takes the context of a document (`context.random`, `context.id(prefix)`) and gives a
// node; a wrapper takes the nodes that it is to hold as well.

const { NAMESPACES, element: e } = require('./document');

const COLOURS = ['#36c', '#3a3', '#fc3', '#c6f', '#6cc', '#f93', '#999', '#369', '#9c3'];
/** What rules paint, none of which a tile has of its own. */
const MARKS = ['#e00', '#111', '#f0f'];
/** Red in the spellings that selectors given to zuph are to see alike. */
const REDS = ['red', '#f00', '#FF0000', 'rgb(255,0,0)', '#ff0000'];

/** The top left corner of a place of the 3 × 3 grid, in a view box of 100 × 100. */
const place = (index) => ({ x: 4 + (index % 3) * 32, y: 4 + (Math.floor(index / 3) % 3) * 32 });
const SIZE = 28;

/** The geometry of a shape of each kind at a place. */
const SHAPES = {
  rect: ({ x, y }) => ({ x, y, width: SIZE, height: SIZE }),
  circle: ({ x, y }) => ({ cx: x + SIZE / 2, cy: y + SIZE / 2, r: SIZE / 2 }),
  ellipse: ({ x, y }) => ({ cx: x + SIZE / 2, cy: y + SIZE / 2, rx: SIZE / 2, ry: 9 }),
  path: ({ x, y }) => ({ d: `M${x} ${y}h${SIZE}v${SIZE}h-${SIZE}z` }),
  polygon: ({ x, y }) => ({ points: `${x},${y} ${x + SIZE},${y} ${x},${y + SIZE}` }),
};

/** A shape that shows, at the `index`th place, with marks that selectors may test. */
function tile(context, index, { kind, fill } = {}) {
  const { random } = context;
  const name =
    kind ?? random.pick(['rect', 'rect', 'rect', 'circle', 'path', 'ellipse', 'polygon']);
  const attributes = {
    ...(random.chance(0.25) ? { id: context.id('t') } : {}),
    ...(random.chance(0.3) ? { class: random.pick(['t', 'k', 't k', 'gone']) } : {}),
    ...SHAPES[name](place(index)),
    fill: fill ?? (random.chance(0.1) ? random.pick(REDS) : COLOURS[index % COLOURS.length]),
    ...(random.chance(0.2) ? { 'data-q': random.pick(['1', 'a b', '']) } : {}),
  };
  return e(name, attributes);
}

/** A text that shows, large, at the `index`th place. */
function textTile(context, index, content) {
  const { x, y } = place(index);
  return e(
    'text',
    { x, y: y + 22, 'font-size': 20, fill: COLOURS[index % COLOURS.length] },
    content,
  );
}

const SCRIPT_TEXT = ['go()', 'var a = 1 < 2;', ''];
const BOILERPLATE = ['Created with Sketch.', 'Created with Inkscape', 'A drawing', ' ', ''];

/** What stands beside tiles: each maker gives a node. */
const pieces = {
  emptyDefs: ({ random }) => e('defs', {}, random.pick(['', ' ', '\n  '])),
  uselessDefs: () => e('defs', {}, [e('path', { d: 'M0 0h9v9z', fill: '#e00' })]),
  defsWithStyle: (context) =>
    e('defs', {}, [
      styleOf(context, [
        `${context.random.pick(['rect', 'circle', '.t'])}{stroke:#111;stroke-width:3px}`,
      ]),
    ]),
  defsWithScript: () => e('defs', {}, [e('script', {}, 'go()')]),
  defsWithGradient: (context) => {
    const id = context.id('g');
    return e('defs', {}, [
      e('linearGradient', { id }, [e('stop', { offset: 0, 'stop-color': '#e00' })]),
    ]);
  },
  title: ({ random }) => e('title', {}, random.pick(['Icon', '', ' '])),
  desc: ({ random }) => e('desc', {}, random.pick(BOILERPLATE)),
  metadata: ({ random }) =>
    random.chance(0.5)
      ? e('metadata', {}, random.pick(['notes', '', ' ']))
      : e('metadata', {}, [
          e('rdf:RDF', {}, [
            e('cc:Work', { 'rdf:about': '' }, [e('dc:format', {}, 'image/svg+xml')]),
          ]),
        ]),
  script: ({ random }) =>
    random.chance(0.3)
      ? e('script', { href: 'x.js' })
      : e(
          'script',
          random.chance(0.3) ? { type: 'text/javascript' } : {},
          random.pick(SCRIPT_TEXT),
        ),
  emptyGroup: ({ random }) =>
    e('g', random.chance(0.3) ? { id: 'gone' } : {}, random.pick(['', ' ', '\n'])),
  emptyText: ({ random }) =>
    e('text', random.chance(0.5) ? { x: 5, y: 50 } : {}, random.pick(['', ' ', '\n  '])),
  comment: ({ random }) => ({ markup: random.pick(['<!-- a note -->', '<!--! kept -->']) }),
  namedview: () =>
    e('sodipodi:namedview', { id: 'base', pagecolor: '#ffffff', 'inkscape:zoom': '1' }),
  hidden: ({ random }, index = 8) => {
    const hide = random.pick([
      { display: 'none' },
      { visibility: 'hidden' },
      { opacity: '0' },
      { style: 'display:none' },
    ]);
    return e('rect', { ...SHAPES.rect(place(index)), fill: '#e00', class: 'h', ...hide });
  },
  xhtmlStyle: (context) =>
    e('style', { xmlns: NAMESPACES.xhtml }, [{ rules: [`.k{stroke:#111;stroke-width:4px}`] }]),
};

/** What holds tiles: each maker gives an element around `children`. */
const wrappers = {
  group: ({ random }, children) =>
    e(
      'g',
      random.pick([
        {},
        { fill: '#e00' },
        { opacity: '1' },
        { class: 'k' },
        { 'inkscape:label': 'Layer', 'inkscape:groupmode': 'layer' },
      ]),
      children,
    ),
  link: ({ random }, children) =>
    e(
      'a',
      random.pick([
        { href: '#x' },
        { href: 'javascript:go()' },
        { 'xlink:href': 'javascript:go()' },
        {},
      ]),
      children,
    ),
  hiddenGroup: (_, children) => e('g', { display: 'none' }, children),
  switch: (_, children) => e('switch', {}, children),
  title: (_, children) => e('title', {}, children),
  metadata: (_, children) => e('metadata', {}, children),
};

/** A `<style>` of `rules`, in one of the forms that a document may type it. */
function styleOf({ random }, rules) {
  const type = random.pick([undefined, undefined, 'text/css', 'TEXT/CSS', '', 'text/plain']);
  return e('style', type === undefined ? {} : { type }, [{ rules, cdata: random.chance(0.3) }]);
}

module.exports = { COLOURS, MARKS, REDS, SIZE, place, tile, textTile, pieces, wrappers, styleOf };
