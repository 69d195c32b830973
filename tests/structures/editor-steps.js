'use strict';

// Sequences of the editor's members, as data: `{ member, args }`, which `take` runs on an actor.

/** The local names, classes and ids of a document's elements, for selectors that hit them. */
function namesOf(nodes) {
  const found = { locals: new Set(), classes: new Set(), ids: new Set(), count: 0 };
  const visit = (node) => {
    found.count++;
    if (typeof node === 'string' || !node.name) return;
    found.locals.add(node.name.split(':').pop());
    for (const [name, value] of node.attrs) {
      if (name === 'class') found.classes.add(value);
      if (name === 'id') found.ids.add(value);
    }
    node.children.forEach(visit);
  };
  nodes.forEach(visit);
  return {
    locals: [...found.locals],
    classes: [...found.classes],
    ids: [...found.ids],
    count: found.count,
  };
}

/** Selectors that hit the pieces, or test what they hold, or the places around them. */
const SELECTORS = [
  '*',
  ':root',
  ':root>*',
  'g',
  'g *',
  'g>:first-child',
  'metadata *',
  'metadata',
  'rdf|RDF',
  '*|Work',
  'defs>*',
  ':last-child',
  'rect:last-child',
  ':empty',
  'g:empty',
  ':not(g)',
  '[fill=red]',
  "[fill='#FF0000']",
  '[fill]',
  '[class~=a]',
  '[*|href]',
  '[href^="#"]',
  'text',
  'tspan',
  'style',
  'rect,circle',
  'path',
  'g+rect',
  'rect~*',
  ':nth-child(2)',
  ':only-child',
  'text,g',
  'use',
  '[xml|space]',
  'title,desc',
];

function query(random, names) {
  const roll = random.below(10);
  if (roll < 3) return random.pick(SELECTORS);
  if (roll < 5 && names.locals.length) return random.pick(names.locals);
  if (roll < 6 && names.classes.length) return `.${random.pick(names.classes)}`;
  if (roll < 7 && names.ids.length) return `#${random.pick(names.ids)}`;
  if (roll < 9) {
    // Node ids, which also reach texts and comments.
    const ids = random.some(1, 3, () => String(1 + random.below(names.count + 4)));
    return ids.join(' ');
  }
  return `${random.pick(names.locals)},${random.pick(SELECTORS)}`;
}

const NAVIGATION = [
  'firstChild',
  'lastChild',
  'previousSibling',
  'nextSibling',
  'parent',
  'deselect',
];

const NAMES = ['fill', 'stroke', 'class', 'id', 'transform', 'type', 'xml:space', 'd', 'x', 'href'];
const VALUES = {
  fill: ['red', '#FF0000', '#ff0000', 'url(#p)', 'none', 'green'],
  stroke: ['blue', 'red', '#0000ff'],
  class: ['a', 'b', ''],
  id: ['i1', 'p', 'z'],
  transform: ['rotate(9)', 'translate(1 2)', 'oops'],
  type: ['text/css', 'text/less', ''],
  'xml:space': ['preserve', 'default'],
  d: ['M0 0h4v4z', 'M1 1h9v9h-9z'],
  x: ['3', '1e2'],
  href: ['#i1', '#p'],
  'xlink:href': ['#i1'],
  style: ['fill:red'],
  xmlns: ['urn:other'],
};

const number = (random) => random.pick([0, 1, 2.5, -3, 45, 90, 0.1]);

/** Each member with its weight and a maker of its arguments. */
const MEMBERS = [
  [
    'attr',
    6,
    (random) => {
      const name = random.pick([...NAMES, 'xlink:href', 'style', 'xmlns', 'data-a']);
      return [name, random.pick(VALUES[name] ?? ['b'])];
    },
  ],
  ['class', 3, (random) => [random.pick(['a', 'b', 'x', 'a b', ''])]],
  [
    'style',
    3,
    (random) =>
      random.pick([
        ['fill', 'red'],
        ['stroke', 'blue'],
        ['white-space', 'pre'],
        ['display', 'none'],
        ['fill', 'red !important'],
      ]),
  ],
  [
    'translate',
    3,
    (random) => (random.chance(0.5) ? [number(random)] : [number(random), number(random)]),
  ],
  ['rotate', 2, (random) => (random.chance(0.5) ? [number(random)] : [number(random), [1, 2]])],
  ['scale', 2, (random) => (random.chance(0.5) ? [2] : [2, 0.5])],
  ['skewX', 1, (random) => [number(random)]],
  ['skewY', 1, (random) => [number(random)]],
  ['matrix', 1, () => [1, 0, 0, 1, 2, 3]],
  ['copy', 4, () => []],
  ['paste', 4, () => []],
  ['duplicate', 3, () => []],
  ['clone', 3, () => []],
  ['delete', 2, () => []],
  ['insert', 2, (random) => [random.pick(['rect', 'g', 'circle', 'text', 'svg:rect', 'title'])]],
  ['insertNS', 1, (random) => [random.pick(['rect', 'g'])]],
  [
    'dispatch',
    1,
    (random) => [
      {
        type: 'InsertNS',
        field0: random.pick([
          'urn:p',
          'http://www.w3.org/2000/svg',
          'http://purl.org/dc/elements/1.1/',
        ]),
        field1: random.pick(['p:a', 'g', 'dc:title']),
      },
    ],
  ],
  ['wrap', 2, (random) => [random.pick(['g', 'a', 'mask', 'symbol', 'svg:g', 'text'])]],
  ['group', 4, () => []],
  ['anchorLink', 1, () => ['#i1']],
  ['flatten', 5, () => []],
  ['front', 2, () => []],
  ['back', 2, () => []],
  ['push', 2, () => []],
  ['pull', 2, () => []],
  ['stepIn', 2, () => []],
  ['stepOut', 3, () => []],
  ['pathUnion', 1, () => []],
  ['pathIntersect', 1, () => []],
  ['pathSubtract', 1, () => []],
  ['pathXor', 1, () => []],
  ['forget', 1, () => []],
  ['about', 1, () => []],
  ...NAVIGATION.map((member) => [member, 1, () => []]),
];
const TOTAL = MEMBERS.reduce((sum, [, weight]) => sum + weight, 0);

function member(random) {
  let roll = random.below(TOTAL);
  for (const entry of MEMBERS) if ((roll -= entry[1]) < 0) return entry;
  return MEMBERS[0];
}

const step = (name, ...args) => ({ member: name, args });
const path = (name) => [step('select', 'path'), step(name)];

/**
 * Short scripts that reach what a family is made for, which a sequence takes now and then in
 * place of a step: moving SVG elements out of a group that rebinds the default namespace,
 * copying RDF, combining paths, editing beside a state.
 */
const MOTIFS = {
  'editor/prefixed-root': [
    [step('select', 'g'), step('flatten')],
    [step('select', 'g *'), step('stepOut')],
    [step('select', 'g>*'), step('copy'), step('select', ':root'), step('paste')],
    [step('select', 'g *'), step('clone')],
    [step('select', 'g'), step('duplicate'), step('group')],
  ],
  'editor/rdf': [
    [step('select', 'metadata *'), step('copy'), step('paste'), step('clone')],
    [step('select', 'metadata *'), step('clone')],
    [step('select', 'metadata *'), step('duplicate')],
    [step('select', '*|Work'), step('copy'), step('select', ':root'), step('paste')],
    [step('select', 'metadata *'), step('stepOut')],
    [step('select', 'metadata'), step('flatten')],
  ],
  'editor/paths': [path('pathUnion'), path('pathIntersect'), path('pathSubtract'), path('pathXor')],
  'editor/state': [
    [step('select', ':root>*'), step('copy'), step('paste')],
    [step('forget'), step('select', 'rect')],
    [step('select', ':root'), step('group')],
  ],
};
MOTIFS['editor/rebound-default'] = MOTIFS['editor/prefixed-root'];

/** A sequence of edits: a selection first, then members, with a new selection now and then. */
function editSteps(random, nodes, family) {
  const names = namesOf(nodes);
  const steps = [];
  const motifs = MOTIFS[family] ?? [];
  const length = 3 + random.below(10);
  for (let at = 0; at < length; at++) {
    if (motifs.length && random.chance(0.15)) {
      steps.push(...random.pick(motifs));
      continue;
    }
    if (at === 0 || random.chance(0.25)) {
      steps.push({
        member: random.chance(0.8) ? 'select' : 'selectMore',
        args: [query(random, names)],
      });
      continue;
    }
    const [name, , args] = member(random);
    steps.push({ member: name, args: args(random) });
  }
  return steps;
}

/** A sequence that only selects and moves the selection, whose saved text must draw as its input. */
function selectionSteps(random, nodes) {
  const names = namesOf(nodes);
  return random.some(1, 5, (each, index) =>
    index === 0 || each.chance(0.4)
      ? { member: each.chance(0.8) ? 'select' : 'selectMore', args: [query(each, names)] }
      : { member: each.pick(NAVIGATION), args: [] },
  );
}

/** Runs a step on an actor. */
function take(actor, { member: name, args }) {
  actor[name](...args);
}

/** A step as the line of a script that replays it. */
const show = ({ member: name, args }) =>
  `${name}(${args.map((arg) => JSON.stringify(arg)).join(', ')})`;

module.exports = { editSteps, selectionSteps, take, show, namesOf };
