'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { withSheetInPlace } = require('../../scripts/render/sheet-in-place');

const sheet = { href: 'a.css', text: '.x{fill:red}' };
const style = '<style xmlns="http://www.w3.org/2000/svg">.x{fill:red}</style>';
const XHTML = 'xmlns="http://www.w3.org/1999/xhtml"';

test('each import of the sheet gives way to its text, where the renderers read it', () => {
  for (const [svg, drawn] of [
    // In a <style>, whichever way the statement names it.
    [
      '<svg><style>@import url(a.css);.y{}</style></svg>',
      '<svg><style>.x{fill:red}.y{}</style></svg>',
    ],
    [
      '<svg><style>@IMPORT url( "a.css" ) ;</style></svg>',
      '<svg><style>.x{fill:red}</style></svg>',
    ],
    ["<svg><s:style>@import 'a.css'</s:style></svg>", '<svg><s:style>.x{fill:red}</s:style></svg>'],
    [
      '<svg><style>/* a */@charset "x";@layer a, b;@import url(b.css);@import "a.css";</style></svg>',
      '<svg><style>/* a */@charset "x";@layer a, b;@import url(b.css);.x{fill:red}</style></svg>',
    ],
    [
      '<svg><style>@import "a.css" print;</style></svg>',
      '<svg><style>@media print{.x{fill:red}}</style></svg>',
    ],
    // An instruction, outside the root element: first in it, also where it is empty.
    [
      '<?xml-stylesheet type="text/css" href="a.css"?>\n<svg a="1"><g/></svg>',
      `\n<svg a="1">${style}<g/></svg>`,
    ],
    ["<?xml-stylesheet href='a.css'?><svg:svg/>", `<svg:svg>${style}</svg:svg>`],
    // A link, at its own place.
    [
      `<svg><g/><link ${XHTML} rel="stylesheet" href="a.css"/><g/></svg>`,
      `<svg><g/>${style}<g/></svg>`,
    ],
    ['<svg><h:link href="a.css" rel="Alternate StyleSheet"></h:link></svg>', `<svg>${style}</svg>`],
  ])
    assert.equal(withSheetInPlace(svg, sheet), drawn);
});

test('what imports another sheet, or none, is drawn as written', () => {
  for (const svg of [
    '<svg><style>@import url(b.css);@import "xa.css";</style><text>@import "a.css";</text></svg>',
    // After other rules, CSS ignores it.
    '<svg><style>.y{}@import "a.css";</style><style>@layer a{}@import "a.css";</style></svg>',
    '<?xml-stylesheet href="b.css"?><svg/>',
    `<svg><link ${XHTML} rel="icon" href="a.css"/><link ${XHTML} rel="stylesheet" href="b.css"/></svg>`,
  ])
    assert.equal(withSheetInPlace(svg, sheet), svg);
  assert.equal(
    withSheetInPlace('<svg><style>@import url(a.css);</style></svg>'),
    '<svg><style>@import url(a.css);</style></svg>',
  );
});

test('the text of the sheet is written as the text where it goes', () => {
  const nested = { href: 'a.css', text: 'g{&>rect{fill:red}}' };
  for (const [svg, drawn] of [
    [
      '<svg><style>@import "a.css";</style></svg>',
      '<svg><style>g{&amp;>rect{fill:red}}</style></svg>',
    ],
    [
      '<svg><style><![CDATA[@import "a.css";]]></style></svg>',
      '<svg><style><![CDATA[g{&>rect{fill:red}}]]></style></svg>',
    ],
    [
      '<svg><style><![CDATA[/* a */]]>@import "a.css";</style></svg>',
      '<svg><style><![CDATA[/* a */]]>g{&amp;>rect{fill:red}}</style></svg>',
    ],
    [
      '<?xml-stylesheet href="a.css"?><svg/>',
      '<svg><style xmlns="http://www.w3.org/2000/svg">g{&amp;>rect{fill:red}}</style></svg>',
    ],
  ])
    assert.equal(withSheetInPlace(svg, nested), drawn);
});
