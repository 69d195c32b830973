'use strict';

// A selector or a pattern given to zuph sees each value in its readable form, whatever sheets the
// document holds; a sheet that tests an attribute has its value held as written, and sees that.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Actor, optimise } = require('../..');

const frame = (content) => `<svg xmlns="http://www.w3.org/2000/svg">${content}</svg>`;

/** Each is an attribute, its text, and what a given selector sees of it. */
const VALUES = [
  ['fill', '#FF0000', 'red'],
  ['transform', 'translate(1,0)', 'translate(1)'],
  ['style', 'fill:#FF0000', 'fill: red'],
  ['fill', 'url( #g )', 'url("#g")'],
  ['class', ' a  b ', 'a b'],
  // Refused by the grammar, so seen as written.
  ['fill', 'url( "#g" )', 'url( "#g" )'],
  ['fill', 'rgb(1,2', 'rgb(1,2'],
];

/** No sheet, and sheets that test the attribute, so that its value is held as written. */
const sheets = (name, text) => [
  '',
  `<style>[${name}]{}</style>`,
  `<style>[${name}=${JSON.stringify(text)}]{stroke:blue}</style>`,
  '<style>@import url(x.css);</style>',
  '<style>[x{</style>',
];

const escapeXml = (text) => text.replaceAll('"', '&quot;');
const escapeRegex = (text) => text.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&');

/** Each case: a document, the attribute, a value that a given selector tests, and whether it sees it. */
function* cases() {
  for (const [name, text, readable] of VALUES) {
    for (const sheet of sheets(name, text)) {
      const source = frame(`${sheet}<rect ${name}="${escapeXml(text)}"/>`);
      yield [source, name, readable, true];
      if (readable !== text) yield [source, name, text, false];
    }
  }
}

/** Whether `selector` selects the rect in the editor. */
function selects(source, selector) {
  const actor = new Actor(source);
  actor.select(selector);
  return actor.deriveState().selection.length === 1;
}

/** Whether the job, so configured, takes the attribute off the rect. */
function removes(source, name, jobs) {
  return !new RegExp(`<rect [^>]*\\b${name}=`).test(optimise(source, jobs));
}

test('a given selector and pattern see the readable form, whatever the sheets', () => {
  const wrong = [];
  for (const [source, name, value, sees] of cases()) {
    const selector = `[${name}=${JSON.stringify(value)}]`;
    const bySelector = { field0: [{ selector, attributes: [name] }] };
    const byPattern = {
      attrs: [`rect:${name}:${escapeRegex(value)}`],
      elemSeparator: ':',
      preserveCurrentColor: false,
    };
    const seen = {
      select: selects(source, selector),
      'select :not()': !selects(source, `rect:not(${selector})`),
      removeAttributesBySelector: removes(source, name, { removeAttributesBySelector: bySelector }),
      removeAttrs: removes(source, name, { removeAttrs: byPattern }),
    };
    for (const [by, found] of Object.entries(seen)) {
      if (found !== sees) wrong.push(`${by} ${value} in ${source}`);
    }
  }
  assert.deepEqual(wrong, []);
});

test('a given selector sees the readable form in any case, and of a value that an edit sets', () => {
  const held = frame('<style>[fill]{}</style><rect fill="#FF0000"/>');
  assert.ok(selects(held, '[fill=RED i]'));
  assert.ok(!selects(held, '[fill="#ff0000" i]'));

  const actor = new Actor(frame('<style>[fill]{}</style><rect/>'));
  actor.select('rect');
  actor.attr('fill', '#FF0000');
  for (const [selector, count] of [
    ['[fill=red]', 1],
    ['[fill="#FF0000"]', 0],
  ]) {
    actor.select(selector);
    assert.equal(actor.deriveState().selection.length, count, selector);
  }
});

// prettier-ignore
test('removeElementsByAttr finds a class held as written', () => {
  const jobs = { removeElementsByAttr: { id: [], class: ['a'] } };
  for (const sheet of ['', '<style>[class]{}</style>', '<style>@import url(x.css);</style>', '<style>[x{</style>']) {
    assert.doesNotMatch(optimise(frame(`${sheet}<rect class=" a  b "/><rect/>`), jobs), /class=/, sheet);
  }
});

// prettier-ignore
test("a document's own sheet goes on seeing the text as written", () => {
  const inline = { inlineStyles: { onlyMatchedOnce: true, removeMatchedSelectors: true, useMqs: [''], usePseudos: [''] } };
  const rect = '<rect fill="#FF0000" transform="translate(1,0)"/>';
  const rows = [
    ['[fill="#FF0000"]', '<rect fill="red" transform="translate(1)" style="stroke:#00f"/>'],
    ['[transform="translate(1,0)"]', '<rect fill="red" transform="translate(1)" style="stroke:#00f"/>'],
    ['[fill=red]', '<style>[fill=red]{stroke:#00f}</style><rect fill="#FF0000" transform="translate(1)"/>'],
    ['[transform="translate(1)"]', '<style>[transform="translate(1)"]{stroke:#00f}</style><rect fill="red" transform="translate(1,0)"/>'],
  ];
  for (const [selector, expected] of rows) {
    assert.equal(optimise(frame(`<style>${selector}{stroke:blue}</style>${rect}`), inline), frame(expected), selector);
  }
});
