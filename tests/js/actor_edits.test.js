'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Actor } = require('../..');

/** Runs a step: the name of a method, or an array of that and its arguments. */
function call(actor, step) {
  const [method, ...args] = [step].flat();
  actor[method](...args);
}

/** Each case is the source, a query, the steps, and the text after them (unset: the source). */
function expectEdits(cases, frame = (content) => `<svg>${content}</svg>`) {
  for (const [source, query, steps, expected = source] of cases) {
    const actor = new Actor(frame(source));
    for (const step of [['select', query], ...steps, 'forget']) call(actor, step);
    assert.equal(actor.document(), frame(expected), JSON.stringify([source, query, steps]));
  }
}

// prettier-ignore
test('structural actions', () => expectEdits([
  ['<a/><b/>', 'a,b', ['duplicate', ['class', 'x']], '<a/><a class="x"/><b/><b class="x"/>'],
  // Selected deepest first, each copy would double the ones within it.
  ['<g><g><g/></g></g>', '4 3 2', ['duplicate'], '<g><g><g/><g/></g><g><g/></g></g><g><g><g/></g></g>'],
  ['<a/><!--c--><b/><c/><d/>', 'a,b,d', ['group'], '<g><a/><b/></g><!--c--><c/><g><d/></g>'],
  ['<a/><b/>', '3 2', [['wrap', 'mask']], '<mask><a/></mask><mask><b/></mask>'],
  ['<g/>', 'g', [['anchorLink', 'a&b']], '<a href="a&amp;b"><g/></a>'],
  ['<g/>t', '0 2 3', [['insert', 'rect'], ['attr', 'x', '1']], '<g><rect x="1"/></g>t'],
  ['<a><b/></a><g/>', 'a', ['copy', 'delete', ['select', 'g'], 'paste'], '<g><a><b/></a></g>'],
  ['<g><a/>t</g><g/>', 'g', ['flatten', ['class', 'x']], '<a class="x"/>t'],
  ['<a/><b/><c/>', 'b,c', ['front'], '<b/><c/><a/>'],
  ['<a/><b/><c/>', 'a,b', ['back'], '<c/><a/><b/>'],
  ['<a/><b/><c/><d/>', 'a,b', ['push'], '<c/><a/><b/><d/>'],
  ['<a/><b/><c/><d/>', 'c,d', ['pull'], '<a/><c/><d/><b/>'],
  ['<a/><g><b/></g>', 'a', ['stepIn'], '<g><a/><b/></g>'],
  ['<g><a/><b/></g>', 'b', ['stepOut'], '<b/><g><a/></g>'],
  ['<a/><g><b/><c/></g>', 'a', ['nextSibling', 'lastChild', 'previousSibling', 'delete'], '<a/><g><c/></g>'],
  ['<a/><style>a{fill:red}</style>', 'a', ['stepIn']],
  ['<style>a{fill:red}</style>', 'style', [['insert', 'g']]],
  ['<style>a{fill:red}</style>', 'style', ['firstChild', 'group']],
  // The import keeps nothing of a style element but its sheet.
  ['t<style>a{fill:red}</style>', '2', ['stepIn']],
  ['<style xmlns="http://www.w3.org/1999/xhtml">a{fill:red}</style>', '2', [['insert', 'g']]],
  ['<style type="text/less">a</style>', '2', [['insert', 'g']], '<style type="text/less">a<g/></style>'],
  // The state element is nobody's sibling, and its nodes cannot be edited.
  ['<a/>', 'a', ['stepIn', 'push', 'nextSibling', ['class', 'x']], '<a class="x"/>'],
  ['<a/>', 'a', ['front', ['select', '3 4 5 6'], 'copy', ['select', 'a'], 'paste']],
  // Two siblings name their parent twice.
  ['<g><a/><b/></g>', 'a,b', ['parent', ['translate', 5]], '<g transform="translate(5)"><a/><b/></g>'],
  ['<g xmlns:p="urn:p"><p:a/></g>', '3', [['insert', 'p:b'], 'parent', 'stepOut'], '<p:a xmlns:p="urn:p"><p:b/></p:a><g xmlns:p="urn:p"/>'],
  ['', 'svg', [['dispatch', { type: 'InsertNS', field0: 'urn:p', field1: 'p:a' }], ['insert', 'p:b']], '<p:a xmlns:p="urn:p"><p:b/></p:a>'],
]));

// prettier-ignore
test('what an action takes out of a default namespace stays in it', () => {
  const SVG = 'http://www.w3.org/2000/svg';
  const inSvg = `xmlns="${SVG}"`;
  expectEdits([
    [`<svg:g ${inSvg}><g><rect/></g></svg:g>`, 'g', ['flatten'], `<rect ${inSvg}/>`],
    [`<svg:g ${inSvg}><rect/></svg:g>`, 'rect', ['stepOut'], `<rect ${inSvg}/><g ${inSvg}/>`],
    [`<svg:g ${inSvg}><rect/></svg:g><svg:g class="t"/>`, 'rect', ['copy', ['select', '.t'], 'paste'],
     `<g ${inSvg}><rect/></g><svg:g class="t"><rect ${inSvg}/></svg:g>`],
  ], (content) => `<svg:svg xmlns:svg="${SVG}">${content}</svg:svg>`);
});

// prettier-ignore
test('a document keeps one root element, and its declaration first', () => expectEdits([
  ...['duplicate', 'flatten', 'clone', 'front'].map((step) => ['<?xml version="1.0"?><svg/>', '0 1 2', [step]]),
  ['<svg/><!--c-->', '0 1 2', ['delete'], '<svg/>'],
  ['<svg><a/>t</svg>', '2 3', ['stepOut']],
  ['<svg><a/></svg>', 'a', ['copy', ['select', '0'], 'paste']],
  ['<!--c--><svg/>', '1', ['group']],
  ['<?xml version="1.0"?><svg/>', 'svg', ['pull', 'group'], '<?xml version="1.0"?><g><svg/></g>'],
  ['<svg> <svg/> </svg>', ':root', ['flatten'], '<svg/>'],
  ['<svg><style>a{fill:red}</style></svg>', ':root', ['flatten']],
  // A style element would keep nothing of what it wrapped.
  ['<svg><a/></svg>', 'svg,a', [['wrap', 'style']]],
], (source) => source));

// prettier-ignore
test('attributes, classes, styles and transforms', () => expectEdits([
  ['<g fill="red" id="a"/>', 'g', [['attr', 'fill', '?'], ['attr', 'data-a', 'b']], '<g fill="?" id="a"/>'],
  ['<g class="a"/><g class="b"/>', 'g', [['class', 'a']], '<g/><g class="b a"/>'],
  // A class list kept as it was written is toggled in its text.
  ['<g class="a\\ x"/>', 'g', [['class', 'y'], ['class', 'x']], '<g class="a\\ y"/>'],
  ['<g/>', 'g', [['style', ' fill ', 'red !important  '], ['style', 'fill', 'tan']], '<g style="fill:tan;fill:red!important"/>'],
  ['<g style="fill:red;oops"/>', 'g', [['style', 'a', 'b']], '<g style="fill:red;oops;a:b"/>'],
  // What the text leaves open is closed first, as CSS would take the declaration into it.
  ['<g style="[("/>', 'g', [['style', 'fill', 'red']], '<g style="[()];fill:red"/>'],
  ['<g style="oops; "/>', 'g', [['style', 'fill', 'red']], '<g style="oops;fill:red"/>'],
  ['<g style=\'a{b:"c\\\'/>', 'g', [['style', 'fill', 'red']], '<g style="a{b:&quot;c\\&#10;&quot;};fill:red"/>'],
  ['<g style="--x:url(a\\"/>', 'g', [['style', 'fill', 'red']], '<g style="--x:url(a\\\ufffd);fill:red"/>'],
  ['<g style="x:\'y&#10;"/>', 'g', [['style', 'fill', 'red']], '<g style="x:\'y&#10;;fill:red"/>'],
  ['<g/><x/>', 'g,x', [['scale', 2], ['rotate', 9, [1, 2]], ['skewX', 3], ['skewY', 4], ['matrix', 1, 2, 3, 4, 5, 6]], '<g transform="scale(2)rotate(9 1 2)skewX(3)skewY(4)matrix(1 2 3 4 5 6)"/><x/>'],
  ['<g transform="oops"/>', 'g', [['translate', 1, 2]], '<g transform="translate(1 2)"/>'],
  // Renderers ignore a transform in CSS syntax, which then gives way to the new one.
  ['<g transform="translate(1em)"/>', 'g', [['rotate', 9]], '<g transform="rotate(9)"/>'],
  ['<g transform="rotate(1turn) scale(2)"/>', 'g', [['translate', 1]], '<g transform="translate(1)"/>'],
  // They read one that is held as written, for its angle or for a selector, and it keeps its text.
  ['<g transform="rotate(99999999999999999999)"/>', 'g', [['scale', 2]], '<g transform="rotate(99999999999999999999) scale(2)"/>'],
  ['<style>[transform^="translate(1,"]{fill:red}</style><g transform="translate(1, 2)"/>', 'g', [['scale', 2]], '<style>[transform^="translate(1,"]{fill:red}</style><g transform="translate(1, 2) scale(2)"/>'],
]));

// An attribute under a prefix bound to SVG's namespace is one of its own, which no edit takes for
// the plain one; `attr` passes over it, as SVG has no such attribute. XLink's is XLink's under any.
// prettier-ignore
test('edits tell attributes apart by namespace', () => expectEdits([
  ['<rect fill="red" svg:fill="blue"/>', 'rect', [['attr', 'svg:fill', 'tan']]],
  ['<rect svg:fill="blue"/>', 'rect', [['attr', 'fill', 'tan']], '<rect fill="tan" svg:fill="blue"/>'],
  ['<use svg:href="#a"/>', 'use', [['attr', 'x:href', '#b']], '<use svg:href="#a" x:href="#b"/>'],
  ['<rect svg:class="q"/>', 'rect', [['class', 'q']], '<rect class="q" svg:class="q"/>'],
  ['<rect svg:style="fill:red"/>', 'rect', [['style', 'fill', 'tan']], '<rect style="fill:tan" svg:style="fill:red"/>'],
  ['<rect svg:transform="scale(2)"/>', 'rect', [['translate', 1]], '<rect transform="translate(1)" svg:transform="scale(2)"/>'],
  // `[fill]` is the plain one, `[*|fill]` either.
  ['<rect svg:fill="a"/><rect fill="b"/>', '[fill]', [['class', 'p']], '<rect svg:fill="a"/><rect fill="b" class="p"/>'],
  ['<rect svg:fill="a"/><rect fill="b"/>', '[*|fill]', [['class', 'p']], '<rect svg:fill="a" class="p"/><rect fill="b" class="p"/>'],
  ['<rect svg:id="a"/><rect svg:class="a"/>', '#a,.a', [['class', 'p']]],
], (content) =>
  '<svg xmlns="http://www.w3.org/2000/svg" xmlns:svg="http://www.w3.org/2000/svg" ' +
  `xmlns:x="http://www.w3.org/1999/xlink">${content}</svg>`));

test('clone shows each node through a symbol', () => {
  const actor = new Actor('<svg><a/><b/></svg>');
  for (const step of [['select', 'a,b'], 'clone']) call(actor, step);
  assert.deepEqual(actor.deriveState().selection, [7, 6]);
  assert.match(
    actor.document(),
    /><symbol id="(clone\d+)"><a\/><\/symbol><symbol id="(clone\d+)"><b\/><\/symbol><use href="#\1"\/><use href="#\2"\/>/,
  );
});

const SQUARES = '<path d="M0 0h2v2H0z"/><path id="b" d="M1 0h2v2H1z"/>';
const combined = (d) => `<path id="b" d="${d}" fill-rule="evenodd"/>`;

// prettier-ignore
test('boolean path operations', () => expectEdits([
  [SQUARES, 'path', ['pathUnion'], combined('M0 0h3v2H0Z')],
  [SQUARES, 'path', ['pathIntersect'], combined('M2 2H1V0h1Z')],
  [SQUARES, '2 3 3', ['pathSubtract'], combined('M1 2H0V0h1Z')],
  [SQUARES, 'path', ['pathXor'], combined('M1 2H0V0h1ZM2 0h1v2H2Z')],
  // The curve of the first half disc, once rebuilt, must cancel the third's exactly.
  ['<path d="M5 0a4 4 0 1 1 0 8Z"/><path d="M0 0h9v9Z"/><path id="b" d="M5 0a4 4 0 1 1 0 8Z"/>', 'path', ['pathXor'], combined('M9 0v9L0 0Z')],
  // Each operand fills by its own rule, and all meet at once.
  ['<path d="M0 0h6v6H0z"/><path d="M1 1h4v4H1z" fill-rule="evenodd"/><path id="b" d="M2 2h2v2H2z"/>', 'path', ['pathXor'], combined('M6 6H0V0h6ZM1 1v4h4V1ZM4 4H2V2h2Z')],
  ['<path d="M0 0h6v6H0zM1 1v4h4V1z"/><path d="M2 2h2v2H2z"/><path id="b" d="M5 0h3v3H5z"/>', 'path', ['pathUnion'], combined('M8 3H6v3H0V0h8ZM1 1v4h4V1ZM4 4H2V2h2Z')],
  ['<path d="M0 0h6v6H0z"/><path d="M1 1h4v4H1zM2 2h2v2H2z" fill-rule="evenodd"/><path id="b" d="M5 5h3v3H5z"/>', 'path', ['pathSubtract'], combined('M6 5H5v1H0V0h6ZM1 1v4h4V1ZM4 4H2V2h2Z')],
  ['<path d="M0 0h6v6H0z"/><path d="M1 1h6v6H1z"/><path id="b" d="M2 2h6v6H2z"/>', 'path', ['pathIntersect'], combined('M6 6H2V2h4Z')],
  [`${'<path d="M0 0C5 9 9-3 10 4S3 8 0 0Z"/>'.repeat(3)}<path id="b" d="M0 0C5 9 9-3 10 4S3 8 0 0Z"/>`, 'path', ['pathXor'], combined('')],
  ['<path d="M0 0h2v2Z"/>', 'path', ['pathUnion']],
  ['<g fill-rule="evenodd"><path d="M0 0h2v2Z"/></g>', 'path', ['pathXor'], '<g fill-rule="evenodd"><path d="M0 0h2v2Z" fill-rule="evenodd"/></g>'],
]));

test('paths whose fill rule a sheet may set but we cannot match stay as they are', () => {
  const source = `<svg><style>:host{fill-rule:evenodd}</style>${SQUARES}</svg>`;
  const actor = new Actor(source);
  actor.select('path');
  assert.throws(() => actor.pathUnion(), {
    code: 'GenericFailure',
    message: 'UnsupportedPseudoClassOrElement(":host") for ":host"',
  });
  actor.forget();
  assert.equal(actor.document(), new Actor(source).document());
});

test('an argument that the document could not hold changes nothing', () => {
  const actor = new Actor('<svg><g/></svg>');
  for (const step of [['select', 'g'], 'copy']) call(actor, step);
  const before = actor.document();
  for (const step of [
    ['insert', 'g><x'],
    ['wrap', 'p:g'],
    ['attr', 'p:fill', 'red'],
    ['attr', 'a:b:c', ''],
    ['class', '\0'],
    ['class', 'a b'],
    ['translate', NaN],
    ['scale', 1, 1e39],
    ['dispatch', { type: 'InsertNS', field0: '', field1: 'p:a' }],
    ['dispatch', { type: 'InsertNS', field0: 'urn:zuph:state', field1: 'state' }],
  ]) {
    const refusal = { code: 'GenericFailure', message: /^Could not parse item: / };
    assert.throws(() => call(actor, step), refusal);
    assert.equal(actor.document(), before);
  }
});

/** Takes a step that may be refused, and checks that a refusal leaves everything as it was. */
function attempt(actor, step) {
  const before = [actor.document(), stateOrError(actor)];
  try {
    call(actor, step);
  } catch (error) {
    assert.ok(error instanceof Error && error.code, error);
    assert.deepEqual([actor.document(), stateOrError(actor)], before, JSON.stringify(step));
    return error;
  }
  return null;
}

function stateOrError(actor) {
  try {
    return actor.deriveState();
  } catch (error) {
    return error.message;
  }
}

test('a refused action changes nothing, not even the notice', () => {
  // `a` and `b` are as deep as a document may nest.
  let deep = '<a/><b/>';
  for (let depth = 2; depth < 1025; depth++) deep = `<g>${deep}</g>`;
  const tall = `<svg><c/><d/>${deep}</svg>`;
  const unreadable =
    '<svg xmlns:s="urn:zuph:state"><s:state><s:selection s:ids="1 x"/></s:state></svg>';
  // prettier-ignore
  for (const [source, query, step] of [
    // Each edits `c` or `d` first, and would then nest too deeply.
    ...['group', ['wrap', 'mask'], ['anchorLink', '#a'], ['insert', 'g'], 'stepIn', 'paste'].map(
      (step) => [tall, 'c, a', step]),
    [tall, '4 3', 'clone'],
    [tall, 'c', ['select', ':::']],
    [tall, 'c', ['selectMore', '1.5']],
    [tall, 'c', ['style', 'fill', 'red;x:y']],
    // The sheet would keep nothing of the rect.
    ['<svg><style type="text/less"><rect/>a{}</style></svg>', 'style', ['attr', 'type', 'text/css']],
    ['<svg><style type="text/less"><!--a-->b{}</style></svg>', 'style', ['attr', 'type', '']],
    ...['delete', ['translate', 1], ['selectMore', 'svg'], 'firstChild', 'copy'].map(
      (step) => [unreadable, null, step]),
  ]) {
    const actor = new Actor(source);
    const setup = query === null ? [] : [['select', 'c'], 'copy', ['select', query]];
    for (const before of [...setup, 'about']) call(actor, before);
    assert.ok(attempt(actor, step), JSON.stringify([source.slice(0, 40), step]));
  }
});

// prettier-ignore
test('a type that keeps what a style element holds is set', () => expectEdits([
  // A sheet keeps texts alone, which may become one and stop being one; a rule-less text keeps
  // its rect.
  ['<style type="text/less">a{}</style>', 'style', [['attr', 'type', 'text/css']], '<style type="text/css">a{}</style>'],
  ['<style><rect/></style>', 'style', [['attr', 'type', 'text/css']], '<style type="text/css"><rect/></style>'],
  ['<style>a{fill:red}</style>', 'style', [['attr', 'type', 'text/less']], '<style type="text/less">a{fill:red}</style>'],
  ['<style type="text/less"><rect/></style><g/>', 'style,g', [['attr', 'type', 'text/less+']], '<style type="text/less+"><rect/></style><g/>'],
]));

const SVG = 'xmlns="http://www.w3.org/2000/svg"';
const STATE = 'xmlns:zuph="urn:zuph:state"';

/**
 * The state element of a history, each entry a type and its arguments, and of a selection, with
 * its names under `p`.
 */
function stateOf(history, ids, p = 'zuph') {
  const args = (list) => list.map((arg) => `<${p}:arg>${arg}</${p}:arg>`).join('');
  const entries = history.map(([type, ...list]) =>
    list.length
      ? `<${p}:action ${p}:id="${type}">${args(list)}</${p}:action>`
      : `<${p}:action ${p}:id="${type}"/>`,
  );
  const selection = ids ? `<${p}:selection ${p}:ids="${ids}"/>` : '';
  return `<${p}:state><${p}:history>${entries.join('')}</${p}:history>${selection}</${p}:state>`;
}

/** Whether a saved text holds the state, under whatever prefix: only `forget` leaves it out. */
const holdsState = (text) => text.includes('="urn:zuph:state"');

// prettier-ignore
test('what is saved loads, and is saved again as it was', () => {
  const rect = `<svg ${SVG}><rect/></svg>`;
  for (const [source, steps, expected] of [
    // The state of a loaded document is saved again, also after a select that finds none. One that
    // fails changes nothing.
    [rect, [['select', 'rect'], 'reload', ['attr', 'fill', 'red'], 'reload'],
      `<svg ${SVG} ${STATE}><rect fill="red"/>${stateOf([['Select', 'rect'], ['Attr', 'fill', 'red']], 2)}</svg>`],
    [rect, [['select', 'rect'], 'reload', ['select?', '[['], ['select', 'circle']],
      `<svg ${SVG} ${STATE}><rect/>${stateOf([['Select', 'rect'], ['Select', 'circle']])}</svg>`],
    // An edit that reads no selection saves none.
    [rect, [['translate', 1], 'reload'], `<svg ${SVG} ${STATE}><rect/>${stateOf([['Translate', 1]])}</svg>`],
    // A new root element takes over the declarations of the old one, and gives them back.
    [rect, [['select', 'svg'], 'group'],
      `<g ${SVG} ${STATE}><svg><rect/></svg>${stateOf([['Select', 'svg'], ['Group']], 1)}</g>`],
    [rect, [['select', 'svg'], ['anchorLink', '#a'], 'flatten', 'forget'], rect],
    // A root element in another namespace keeps it, and a new one declares SVG's.
    ['<x xmlns="urn:x"><y/></x>', [['select', '1'], 'group', 'forget'], `<g ${SVG}><x xmlns="urn:x"><y/></x></g>`],
    ['<html xmlns="http://www.w3.org/1999/xhtml"/>', [['select', ':root'], ['anchorLink', '#a'], 'forget'], `<a ${SVG} href="#a"><html xmlns="http://www.w3.org/1999/xhtml"/></a>`],
    // Declarations are not set, so the names keep their meaning.
    [rect, [['select', 'svg'], ['attr', 'xmlns', 'urn:other'], ['select', 'rect'], ['attr', 'xmlns', ' '], 'forget'], rect],
    // A style attribute that did not parse is closed before the new declaration.
    ['<svg><rect style="{{{"/></svg>', [['select', 'rect'], ['style', 'fill', 'red'], 'forget'],
      '<svg><rect style="{{{}}};fill:red"/></svg>'],
    // White space that an element's content would lose is kept in an attribute.
    [rect, [['select', 'rect,  svg'], 'forget', ['select', '1']],
      `<svg ${SVG} ${STATE}><rect/><zuph:state><zuph:history><zuph:action zuph:id="Select"><zuph:arg zuph:text="rect,  svg"/></zuph:action><zuph:action zuph:id="Forget"/><zuph:action zuph:id="Select"><zuph:arg>1</zuph:arg></zuph:action></zuph:history><zuph:selection zuph:ids="1"/></zuph:state></svg>`],
    // A copy of the root element does not declare again what the root declares.
    [rect, [['select', 'svg'], 'copy', 'reload', 'deselect'],
      `<svg ${SVG} ${STATE}><rect/><zuph:state><zuph:history><zuph:action zuph:id="Select"><zuph:arg>svg</zuph:arg></zuph:action><zuph:action zuph:id="Copy"/><zuph:action zuph:id="Deselect"/></zuph:history><zuph:clipboard><svg><rect/></svg></zuph:clipboard></zuph:state></svg>`],
    // Declarations come first, as loading puts them, and a prefix for the default namespace goes.
    ['<svg><g xmlns:xlink="http://www.w3.org/1999/xlink"><use x="1" xlink:href="#a"/></g></svg>', [['select', 'g'], 'flatten', 'forget'],
      '<svg><use xmlns:xlink="http://www.w3.org/1999/xlink" x="1" xlink:href="#a"/></svg>'],
    // Of two prefixes that stand for one namespace, an element keeps the one that it is written with.
    [`<svg ${SVG}><q:r xmlns:q="urn:p" xmlns:s="urn:p" s:t="1"/></svg>`, ['reload', 'reload'],
      `<svg ${SVG}><q:r xmlns:q="urn:p" xmlns:s="urn:p" s:t="1"/></svg>`],
    [rect, [['select', 'rect'], ['dispatch', { type: 'InsertNS', field0: 'http://www.w3.org/2000/svg', field1: 'p:g' }], 'forget'],
      `<svg ${SVG}><rect><g xmlns:p="http://www.w3.org/2000/svg"/></rect></svg>`],
    // A text and its copy are one text, as they are once loaded.
    ['<svg><g>ab</g></svg>', [['select', '3'], 'duplicate', 'reload', 'stepOut', 'forget'], '<svg>abab<g/></svg>'],
    // What an edit writes out, and a value held for a sheet that is gone, are what loading gives.
    ['<svg><circle style="fill:tan;stroke:rgb(1,2,3"/></svg>', [['select', 'circle'], ['style', 'fill', '1px'], 'reload', 'forget'],
      '<svg><circle style="fill:tan;stroke:#010203;fill:1px"/></svg>'],
    ['<svg><style>[fill="#ff0000"]{stroke:red}</style><rect fill="#ff0000"/></svg>', [['select', 'style'], 'delete', 'reload', 'forget'],
      '<svg><rect fill="red"/></svg>'],
    // A value that the editor sets keeps the spelling that a selector tests, as the import does.
    ['<svg><style>[fill="#ff0000"]{stroke:red}</style><rect/></svg>', [['select', 'rect'], ['attr', 'fill', '#ff0000'], 'reload', 'forget'],
      '<svg><style>[fill="#ff0000"]{stroke:red}</style><rect fill="#ff0000"/></svg>'],
    // A sheet retyped to another language is no sheet, and holds no value as written.
    ['<svg><style>[fill="blue"]{stroke:red}</style><rect/></svg>', [['select', 'style'], 'reload', ['attr', 'type', 'text/less'], 'reload', ['select', 'rect'], 'reload', ['attr', 'fill', 'blue'], 'reload', 'forget'],
      '<svg><style type="text/less">[fill=blue]{stroke:red}</style><rect fill="#00f"/></svg>'],
    // CSS out of sight tests no attribute but `id` and `class`, and a held text with a `[` any.
    ['<svg><style>@import url(x.css);</style><rect/></svg>', [['select', 'rect'], ['attr', 'fill', '#ff0000'], 'reload', 'forget'],
      '<svg><style>@import "x.css";</style><rect fill="red"/></svg>'],
    ['<svg><style>[x]{</style><rect/></svg>', [['select', 'rect'], ['attr', 'fill', '#ff0000'], 'reload', 'forget'],
      '<svg><style>[x]{</style><rect fill="#ff0000"/></svg>'],
    // A text keeps the white space that a held `xml:space` preserves, on loading as after an
    // action, and all of it where CSS out of sight may set `white-space`.
    ...[[], [['select', 'text'], 'reload', 'forget']].flatMap((steps) => [
      ['<svg><style>[space]{fill:red}</style><text xml:space="preserve">  t</text><text> a</text></svg>', steps,
        '<svg><style>[space]{fill:red}</style><text xml:space="preserve">  t</text><text>a</text></svg>'],
      ['<svg><style>@import "x.css";</style><text xml:space="preserve">  t</text><text> a</text></svg>', steps,
        '<svg><style>@import "x.css";</style><text xml:space="preserve">  t</text><text> a</text></svg>'],
      ['<svg><style>[x]{</style><text xml:space="preserve">  t</text><text> a</text></svg>', steps,
        '<svg><style>[x]{</style><text xml:space="preserve">  t</text><text> a</text></svg>'],
    ]),
    // A value edited where it is held, as a selector or CSS out of sight may test it, is written
    // as it is once loaded.
    ['<svg><style>[transform]{opacity:.5}</style><g/></svg>', [['select', 'g'], ['translate', 1], 'reload', ['translate', 2], 'forget'],
      '<svg><style>[transform]{opacity:.5}</style><g transform="translate(1) translate(2)"/></svg>'],
    ['<svg><style>@import url(x.css);</style><g/></svg>', [['select', 'g'], ['style', 'fill', 'red !important'], 'reload', ['style', 'stroke', 'blue'], ['class', 'b'], 'reload', ['class', 'a'], ['rotate', 9], 'reload', ['scale', 2], 'forget'],
      '<svg><style>@import "x.css";</style><g style="stroke:#00f;fill:red!important" class="b a" transform="rotate(9)scale(2)"/></svg>'],
    ['<svg><style type="text/less">[transform]{}</style><g/></svg>', [['select', 'g'], ['translate', 1], ['select', 'style'], ['attr', 'type', 'text/css'], 'reload', ['select', 'g'], ['translate', 2], 'forget'],
      '<svg><style type="text/css">[transform]{}</style><g transform="translate(1) translate(2)"/></svg>'],
    // A sheet that a type makes none is the text that it is saved as, and stays selected.
    ['<svg><style>a{}</style></svg>', [['select', '2 3'], ['attr', 'type', 'text/less'], 'reload', 'duplicate'],
      `<svg ${STATE}><style type="text/less">a{}a{}</style><style type="text/less">a{}</style>${stateOf([['Select', '2 3'], ['Attr', 'type', 'text/less'], ['Duplicate']], '4 3')}</svg>`],
    ['<svg><style>@media print{}</style><g/></svg>', [['select', '2 3'], ['attr', 'type', 'text/less'], 'reload', ['selectMore', 'g'], 'copy', 'paste', 'forget'],
      '<svg><style type="text/less">@media print{}<style type="text/less">@media print{}</style>@media print{}<g/></style><g><style type="text/less">@media print{}</style>@media print{}<g/></g></svg>'],
    // A declaration that the writer adds stands where the tree, loaded, has it.
    ['<svg><g xmlns:rdf="urn:rdf"><g xmlns:dc="urn:dc"><dc:type rdf:resource="r"/></g></g></svg>', [['select', '4'], 'stepOut', 'reload', 'stepOut', 'forget'],
      '<svg><dc:type xmlns:dc="urn:dc" xmlns:rdf="urn:rdf" rdf:resource="r"/><g xmlns:rdf="urn:rdf"><g xmlns:dc="urn:dc"/></g></svg>'],
    ['<svg><g xmlns:q="urn:q"><g xmlns:p="urn:p"><rect q:x="1" p:y="2"/></g></g></svg>', [['select', 'rect'], 'stepOut', 'reload', 'stepOut', 'forget'],
      '<svg><rect xmlns:q="urn:q" xmlns:p="urn:p" q:x="1" p:y="2"/><g xmlns:q="urn:q"><g xmlns:p="urn:p"/></g></svg>'],
    // Texts that a type makes a sheet are read, and numbered, as one at once, as loading does.
    ['<svg><style type="text/less">a > b{}</style></svg>', [['select', 'style'], ['attr', 'type', 'text/css'], ['select', '3'], 'reload'],
      `<svg ${STATE}><style type="text/css">a&gt;b{}</style>${stateOf([['Select', 'style'], ['Attr', 'type', 'text/css'], ['Select', 3]], 3)}</svg>`],
    // A sheet stays in its style element.
    ['<svg><style>a{fill:red}</style><g/></svg>', [['select', 'style'], 'flatten', ['select', '3'], 'stepOut', 'copy', ['select', 'g'], 'paste', 'forget'],
      '<svg><style>a{fill:red}</style><g/></svg>'],
    // The document's own prefix keeps its namespace, and its `zuph:state` is one of its elements.
    ['<svg xmlns:zuph="urn:mine"><zuph:note zuph:x="1"/></svg>', [['select', 'svg'], 'reload'],
      '<svg xmlns:zuph="urn:mine" xmlns:zuph1="urn:zuph:state"><zuph:note zuph:x="1"/><zuph1:state><zuph1:history><zuph1:action zuph1:id="Select"><zuph1:arg>svg</zuph1:arg></zuph1:action></zuph1:history><zuph1:selection zuph1:ids="1"/></zuph1:state></svg>'],
    ['<svg xmlns:zuph="urn:mine"><zuph:note zuph:x="1"/></svg>', [['select', 'svg'], 'reload', 'forget'],
      '<svg xmlns:zuph="urn:mine"><zuph:note zuph:x="1"/></svg>'],
    ['<svg xmlns:zuph="urn:mine"><zuph:state/></svg>', [['select', '2'], 'reload', ['class', 'x'], 'forget'],
      '<svg xmlns:zuph="urn:mine"><zuph:state class="x"/></svg>'],
    // A state of the document's own that a text follows stays one of its elements, also once
    // `forget` leaves it the last.
    ['<svg xmlns:st="urn:zuph:state"><st:state/>t<path/></svg>', [['select', 'path'], 'delete', 'forget'],
      '<svg><st:state xmlns:st="urn:zuph:state"/>t</svg>'],
    // A state under a prefix of its own has all its names written under that one, and so does
    // one whose names take several.
    ['<svg xmlns:st="urn:zuph:state"><st:state><st:selection/></st:state></svg>', [['select', '15'], 'reload', ['select', 'svg:first-child']],
      `<svg xmlns:st="urn:zuph:state">${stateOf([['Select', 15], ['Select', 'svg:first-child']], 1, 'st')}</svg>`],
    ['<svg xmlns:st="urn:zuph:state" xmlns:q="urn:zuph:state"><st:state><q:history><st:action q:id="Select"><q:arg>svg</q:arg></st:action></q:history><q:selection st:ids="1"/></st:state></svg>', ['deselect', 'reload', ['select', 'svg']],
      `<svg xmlns:st="urn:zuph:state" xmlns:q="urn:zuph:state">${stateOf([['Select', 'svg'], ['Deselect'], ['Select', 'svg']], 1, 'st')}</svg>`],
    // Where the state declares its prefix, the root takes none, whatever it declares.
    ['<svg xmlns:st="urn:other"><st:state xmlns:st="urn:zuph:state"/></svg>', [['select', 'svg'], 'reload', ['translate', 1]],
      `<svg xmlns:st="urn:other" transform="translate(1)">${stateOf([['Select', 'svg'], ['Translate', 1]], 1, 'st').replace('<st:state>', '<st:state xmlns:st="urn:zuph:state">')}</svg>`],
    // The state is written in one order, with no trace of an earlier notice, and numbered after
    // the nodes after the root element.
    ['<svg><g/></svg>', [['select', 'g'], 'about', ['translate', 1], 'reload', 'copy'],
      `<svg ${STATE}><g transform="translate(1)"/><zuph:state><zuph:history><zuph:action zuph:id="Select"><zuph:arg>g</zuph:arg></zuph:action><zuph:action zuph:id="Translate"><zuph:arg>1</zuph:arg></zuph:action><zuph:action zuph:id="Copy"/></zuph:history><zuph:selection zuph:ids="2"/><zuph:clipboard><g transform="translate(1)"/></zuph:clipboard><zuph:ui zuph:action="copy"/></zuph:state></svg>`],
    ['<svg><g/></svg>', [['select', 'g'], 'about', ['translate', 1], 'reload', 'copy', 'deselect', 'reload', ['select', 'g']],
      `<svg ${STATE}><g transform="translate(1)"/><zuph:state><zuph:history><zuph:action zuph:id="Select"><zuph:arg>g</zuph:arg></zuph:action><zuph:action zuph:id="Translate"><zuph:arg>1</zuph:arg></zuph:action><zuph:action zuph:id="Copy"/><zuph:action zuph:id="Deselect"/><zuph:action zuph:id="Select"><zuph:arg>g</zuph:arg></zuph:action></zuph:history><zuph:selection zuph:ids="2"/><zuph:clipboard><g transform="translate(1)"/></zuph:clipboard></zuph:state></svg>`],
    ['<svg><g/></svg><!--c-->', [['select', 'g'], 'reload', ['selectMore', '3'], 'copy', 'reload', 'paste', 'forget'],
      '<svg><g><g/><!--c--></g></svg><!--c-->'],
  ]) {
    // One that never reloads goes the same way.
    for (const reloads of [true, false]) {
      let actor = new Actor(source);
      for (const step of steps) {
        if (step === 'reload') {
          if (reloads) actor = new Actor(actor.document());
        } else if (step[0].endsWith('?')) {
          assert.throws(() => call(actor, [step[0].slice(0, -1), ...step.slice(1)]));
        } else {
          call(actor, step);
        }
      }
      assert.equal(actor.document(), expected, JSON.stringify([steps, reloads]));
    }
    assert.equal(new Actor(expected).document(), expected);
  }
});

/**
 * What the derived state tells of the selected elements, but for their namespace declarations,
 * which the saved text holds where its names need them.
 */
function attributesOf(info) {
  const declares = ({ type, field0 }) => type === 'XMLNS' || field0?.prefix?.type === 'XMLNS';
  const values = info?.attributes.values.filter(([name]) => !declares(name));
  return info && { ...info, attributes: { ...info.attributes, values } };
}

/** Loads what `actor` saves, and checks that the new one goes on as the old one would. */
function reload(actor) {
  const saved = actor.document();
  const loaded = new Actor(saved);
  assert.equal(loaded.document(), saved);
  // Only `forget` leaves the state out, and then it is gone.
  if (!holdsState(saved)) {
    assert.deepEqual(loaded.deriveState().history, []);
    return loaded;
  }
  const before = actor.deriveState();
  const after = loaded.deriveState();
  assert.deepEqual(after.history, before.history);
  // The selection and the clipboard are told by what an edit of them does. The ids may differ, and
  // some go: the saved text holds no indentation and no node that was taken out of the tree.
  if (after.selection.length !== before.selection.length) return loaded;
  assert.deepEqual(attributesOf(after.info), attributesOf(before.info), saved);
  const probe = (editor) => {
    for (const step of [['class', 'probe'], 'paste']) call(editor, step);
    // Adjacent texts are saved as one, whose id the selection then holds as often as they were.
    const ids = (_, list) => `zuph:ids="${[...new Set(list.split(' '))].join(' ')}"`;
    return [
      editor.document().replace(/zuph:ids="([^"]*)"/, ids),
      attributesOf(editor.deriveState().info),
    ];
  };
  assert.deepEqual(probe(loaded), probe(actor), saved);
  return new Actor(saved);
}

test('after any calls, the saved text loads with the same history, selection and clipboard', () => {
  // White space that is not written, or written trimmed, could come to matter once moved.
  const source = `<?xml version="1.0"?><!--a--><svg xmlns="http://www.w3.org/2000/svg"><g
    xmlns:p="urn:p"><p:q p:r="s"/>${SQUARES}</g><text style="a;b">c<tspan>d e</tspan></text></svg
    ><?e f?>`;
  const words = `* svg g path text 0 1 2 3 5,6,7 p:q xmlns xlink:href fill transform urn:p
    zuph:state "<&]]> \u0001 \ud800 {{{`.split(/\s+/);
  const others = ['', 0, 1.5, -90, 1e38, NaN, null, [1, 2], {}, ' ', 'a  b', ' 1\t2\n'];
  const methods = Object.keys(Actor.prototype);
  let seed = 1;
  const pick = (list) => list[(seed = (seed * 48271) % 0x7fffffff) % list.length];

  for (let round = 0; round < 300; round++) {
    let actor = new Actor(source);
    for (let step = 0; step < 24; step++) {
      const pool = pick([words, words, others]);
      const method = step % 4 ? pick(methods) : 'select';
      attempt(actor, [method, ...Array.from('abcdef', () => pick(pool))]);
      if (pick([0, 0, 0, 0, 1])) actor = reload(actor);
    }
    reload(actor);
  }
});

/**
 * Whether an editor of `text` holds nothing that its saved text would lose: no white space at the
 * edge of a text, in a run or other than a space, which the text may be written without once an
 * action has moved it. Only then can an editor that reloads go on as one that never does.
 */
const holdsWhatItWrites = (text) => !/>\s|\s<|\s\s|[\t\n\r]/.test(text);

const RDF =
  '<metadata><rdf:RDF xmlns:cc="http://web.resource.org/cc/" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><cc:Work rdf:about=""><dc:type rdf:resource="http://purl.org/dc/dcmitype/StillImage"/></cc:Work></rdf:RDF></metadata>';

/** Real drawings, as an editor saves them, and a few made to reach what they do not. */
function twinSources() {
  const { corpusFiles, readSvg } = require('../../scripts/lib/corpus');
  const files = corpusFiles();
  const drawings = [];
  for (let at = 0; at < files.length && drawings.length < 80; at += 97) {
    try {
      const text = new Actor(readSvg(files[at])).document();
      if (text.length < 6000 && holdsWhatItWrites(text)) drawings.push(text);
    } catch {
      // Refused by the import, as it should be.
    }
  }
  return [
    `<?xml version="1.0"?><!--a--><svg xmlns="http://www.w3.org/2000/svg" xmlns:zuph="urn:mine"><g xmlns:p="urn:p"><p:q p:r="s"/>${SQUARES}</g><text style="a;b">c<tspan>d e</tspan>f</text><zuph:note zuph:x="1"/></svg><?e f?>`,
    '<svg><style>[fill="#ff0000"]{stroke:red}</style><rect fill="#ff0000" style="fill:tan;stroke:rgb(1,2,3"/><text>a<a>b</a>c</text></svg><!--z-->',
    // Values held for a selector or for CSS out of sight, a sheet that a type may make none, and
    // names whose declarations stand apart from them.
    '<svg><style>[transform]{opacity:.5}</style><style type="text/less">a{fill:red}</style><g transform="translate(1)"><rect class="a" style="fill:tan"/></g></svg>',
    `<svg><style>@import url(x.css);</style><style>[transform]{opacity:.5}</style><g/>${RDF}</svg>`,
    `<svg>${RDF}<style>a{}</style><g><path d="M0 0h2"/></g></svg>`,
    // A state under other prefixes, as another editor may have saved it.
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:st="urn:zuph:state" xmlns:q="urn:zuph:state"><g><rect/>${SQUARES}</g><text>a</text><st:state><q:history><st:action q:id="Select"><st:arg>g</st:arg></st:action></q:history><q:selection st:ids="2"/></st:state></svg>`,
    ...drawings,
  ];
}

/** Loads what `actor` saves, which must be saved again as it was. */
function reloaded(actor) {
  const saved = actor.document();
  const loaded = new Actor(saved);
  assert.equal(loaded.document(), saved);
  return loaded;
}

/** The text of `actor`, with the ids that `clone` draws at random numbered in order instead. */
function textOf(actor) {
  const names = new Map();
  return actor.document().replace(/clone\d+/g, (id) => {
    if (!names.has(id)) names.set(id, `clone${names.size}`);
    return names.get(id);
  });
}

test('an editor that reloads its text goes on as one that never does', () => {
  const words = `* svg g path text rect tspan style a 0 1 2 3 4 5 6 7 9 12 3,5 1 2 3 p:q xmlns
    fill transform class style type text/less text/css urn:p zuph:note xml:space :not(radialGradient)
    "<&]]> {{{`.split(/\s+/);
  const others = ['', 0, 1.5, -90, 1e38, null, [1, 2], ' ', 'a  b', 'rgb(1,2,3', '#ff0000'];
  const methods = Object.keys(Actor.prototype).filter(
    (name) => !['document', 'deriveState'].includes(name),
  );
  let seed = 7;
  const pick = (list) => list[(seed = (seed * 48271) % 0x7fffffff) % list.length];

  for (const source of twinSources()) {
    for (let round = 0; round < 3; round++) {
      let still = new Actor(source);
      let reloading = new Actor(source);
      for (let step = 0; step < 30; step++) {
        const method = step % 3 ? pick(methods) : pick(['select', 'selectMore']);
        const pool = pick([words, words, others]);
        const args = Array.from('abcdef', () => pick(pool));
        const steps = JSON.stringify([source.slice(0, 300), round, step, method, args]);
        const taken = [method, ...args];
        assert.equal(attempt(reloading, taken)?.message, attempt(still, taken)?.message, steps);
        if (pick([0, 0, 1])) {
          reloading = reloaded(reloading);
          // Only `forget` leaves the state out, and then it is gone for both.
          if (!holdsState(reloading.document())) still = reloaded(still);
        }
        assert.equal(textOf(reloading), textOf(still), steps);
      }
    }
  }
});

/**
 * Takes the steps on an editor that keeps its tree and on a twin that loads its saved text again
 * after each, whose texts and derived states must agree after each step. Gives the first.
 */
function expectTwins(source, steps) {
  const still = new Actor(source);
  let reloading = new Actor(source);
  const stateOf = (actor) => JSON.stringify(actor.deriveState().info);
  for (const step of steps) {
    call(still, step);
    call(reloading, step);
    reloading = reloaded(reloading);
    const at = JSON.stringify([source, step]);
    assert.equal(textOf(reloading), textOf(still), at);
    assert.equal(stateOf(reloading), stateOf(still), at);
  }
  return still;
}

// prettier-ignore
test('a declaration stands where it would once loaded, whatever a copy carries or leaves', () => {
  const cases = [
    // Pasted where the same declarations are in scope, a copy holds none of them once loaded.
    [`<svg>${RDF}</svg>`, [['select', 'metadata *'], 'copy', 'paste', 'clone']],
    [`<svg>${RDF}<g/></svg>`, [['select', 'metadata *'], 'copy', ['select', 'g'], 'paste', 'duplicate']],
    ['<svg><g class="m" xmlns:q="urn:p"><q:c/></g><g xmlns:q="urn:p"/></svg>', [['select', '.m'], 'stepIn', 'stepOut'],
     '<svg><g class="m"><q:c xmlns:q="urn:p"/></g><g xmlns:q="urn:p"/></svg>'],
  ];
  for (const [source, steps, expected] of cases) {
    const still = expectTwins(source, steps);
    still.forget();
    if (expected) assert.equal(still.document(), expected);
  }
  const copies = new Actor(`<svg>${RDF}</svg>`);
  for (const step of cases[0][1]) call(copies, step);
  assert.match(copies.document(), /<symbol id="clone\d+"><rdf:RDF xmlns:rdf="[^"]*"><cc:Work xmlns:cc=/);
});

// prettier-ignore
test('a name takes the prefix that its text is loaded with, wherever an action puts it', () => {
  const S = 'http://www.w3.org/2000/svg';
  const DC = 'http://purl.org/dc/elements/1.1/';
  const insertNS = (uri, name) => ['dispatch', { type: 'InsertNS', field0: uri, field1: name }];
  const prefixed = (content, declares = '') => `<svg:svg xmlns:svg="${S}"${declares}>${content}</svg:svg>`;
  const cases = [
    // Where its namespace is the default one, a name is written without its prefix.
    [`<svg xmlns="${S}"><g/></svg>`, [['select', 'g'], insertNS(S, 'p:a')]],
    [`<svg xmlns="${S}"><path/></svg>`, [['select', 'path'], insertNS(S, 'dc:title')]],
    [prefixed(`<svg:g xmlns="${S}"><ellipse class="b"/></svg:g>`), [['select', '.b'], ['insert', 'svg:rect']]],
    [prefixed('<svg:defs/>', ` xmlns="${S}"`), [['select', 'defs'], ['wrap', 'svg:g']]],
    [prefixed(`<svg:path class="q"/><svg:g xmlns="${S}"/>`), [['select', '.q'], 'stepIn']],
    [prefixed(`<svg:g class="q"><svg:title/><svg:g xmlns="${S}"/></svg:g>`), [['select', '.q'], 'flatten', 'stepIn', ['select', '3']]],
    [prefixed(`<svg:g xmlns="${S}" id="i1"/>`), [['select', '#i1'], 'group', 'copy', ['select', 'g *'], 'paste']],
    // Moved on, it is written as it was loaded.
    [prefixed(`<svg:g xmlns="${S}"/><svg:path/>`), [['select', ':root>*'], 'copy', 'paste', 'clone']],
    [`<svg xmlns="${S}"><metadata><rdf:RDF xmlns:rdf="urn:rdf"><dc:title xmlns:dc="${DC}"/></rdf:RDF></metadata></svg>`,
     [['select', 'metadata *'], 'copy', insertNS(DC, 'g'), 'paste', 'clone']],
    // Where its prefix means another namespace, a name takes another prefix of its own, or one made
    // up, and keeps it.
    [`<svg xmlns="${S}" xmlns:p="urn:a" xmlns:q="urn:a"><rect id="a" p:k="1"/><g xmlns:p="urn:b"/></svg>`,
     [['select', '#a'], 'stepIn', 'stepOut']],
    [`<svg xmlns="${S}" xmlns:p="urn:a"><p:x id="a" p:k="1"/><g xmlns:p="urn:b"/></svg>`,
     [['select', '#a'], 'stepIn', 'stepOut']],
  ];
  for (const [source, steps] of cases) expectTwins(source, steps);
});
