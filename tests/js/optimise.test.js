'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const { test } = require('node:test');
const { Worker } = require('node:worker_threads');

const { extend, optimise } = require('../..');

const on = { field0: true };
const svg = (content) => `<svg xmlns="http://www.w3.org/2000/svg">${content}</svg>`;
const nested = (depth) => svg('<g>'.repeat(depth) + '<path d="M0 0h9v9z"/>' + '</g>'.repeat(depth));
const filtered = (primitives) =>
  `<filter id="f">${primitives}</filter><rect width="9" height="9" filter="url(#f)"/>`;
const removing = (name) => ({ attrs: [name], elemSeparator: ':', preserveCurrentColor: false });
const drawing = fs.readFileSync(require.resolve('../../examples/lighthouse.svg'), 'utf8');

test('no configuration is the Default preset', () => {
  const expected = optimise(drawing, extend({ type: 'Default' }));
  assert.equal(optimise(drawing), expected);
  assert.equal(optimise(drawing, null), expected);
});

test('a job that is unset, switched off or named in snake case does not run', () => {
  const source = svg('<!--a--><title>b</title>');
  for (const jobs of [{}, { removeTitle: { field0: false } }, { remove_comments: {} }]) {
    assert.equal(optimise(source, jobs), source);
  }
});

test('the Default preset keeps what a browser draws otherwise than the value it lacks', () => {
  const kept = [
    ['<rect x="calc(32)" width="10" height="10"/>', 'x="calc(32)"'],
    ['<rect width="10" height="10" rx="3" ry=""/>', 'ry=""'],
    ['<ellipse rx="" ry="5"/>', '<ellipse rx="" ry="5"/>'],
    ['<image href="a.png" width=""/>', 'width=""'],
    ['<path d="M0 0H9" stroke="red" stroke-dasharray="1" pathLength=""/>', 'pathLength=""'],
    // librsvg draws nothing through a filter with an empty attribute.
    [filtered('<feGaussianBlur stdDeviation=""/>'), '<feGaussianBlur stdDeviation=""/>'],
    [filtered('<feMerge><feMergeNode in=""/></feMerge>'), '<feMergeNode in=""/>'],
    // librsvg draws no such text, and draws such a gradient otherwise.
    ['<text x="" y="9">a</text>', '<text x="" y="9">'],
    [
      '<linearGradient id="g" gradientUnits=""><stop offset=""/></linearGradient>' +
        '<rect width="9" height="9" fill="url(#g)"/>',
      '<linearGradient id="a" gradientUnits=""><stop offset=""/>',
    ],
    // resvg draws no such use, and such an svg at another size.
    [
      '<symbol id="s"><rect width="9" height="9"/></symbol><use xmlns:xlink="http://www.w3.org/1999/xlink" href="#s" xlink:href=""/>',
      'xlink:href=""',
    ],
    ['<svg width="" x="5"><rect width="9" height="9"/></svg>', '<svg width="" x="5">'],
    // resvg draws the first path black.
    ['<g fill="red"><path d="M0 0h9v9z" fill=""/><path d="M0 0h5v5z" fill="#00f"/></g>', 'fill=""'],
    // Six digits would move the dashes by three units.
    ['<style>path{stroke-dashoffset:1234567}</style><path d="M0 0H9"/>', '1234567'],
    // A stroke drawn over itself darkens its edges in every renderer.
    [
      '<path d="M0 0h9" fill="none" stroke="red"/><path d="M0 0h9" fill="none" stroke="red"/>',
      'd="M0 0h9"/><path',
    ],
    // A renderer may drop the attributes after one that it refuses.
    [
      '<radialGradient id="g" fy=".4" fx=""><stop/></radialGradient><rect fill="url(#g)"/>',
      'fy=".4" fx=""',
    ],
  ];
  for (const [content, part] of kept) assert.ok(optimise(svg(content)).includes(part), content);
});

test('the Default preset keeps what the cascade gives each element', () => {
  const xhtml = 'xmlns="http://www.w3.org/1999/xhtml"';
  // prettier-ignore
  const cases = [
    [`<style ${xhtml}>rect{fill:#f00}</style><rect width="10" height="10"/>`,
     `<style ${xhtml}>rect{fill:#f00}</style><rect width="10" height="10"/>`],
    // Some renderers resolve a `currentColor` on the element that declares it.
    ['<g><path fill="currentColor" style="color:red" d="M0 0h9v9z"/><path fill="currentColor" style="color:red" d="M9 0h9v9z"/></g>',
     '<path fill="currentColor" d="M0 0h9v9Z" style="color:red"/><path fill="currentColor" d="M9 0h9v9Z" style="color:red"/>'],
    // An `inherit` takes the value of the group, not of what is around it.
    ['<g opacity=".3"><g><rect opacity="inherit" width="10" height="10"/></g></g>',
     '<g opacity=".3"><g><path d="M0 0h10v10H0Z" opacity="inherit"/></g></g>'],
    ['<g transform="rotate(9)"><g><rect style="transform:inherit" width="10" height="10"/></g></g>',
     '<g transform="rotate(9)"><g><path d="M0 0h10v10H0Z" style="transform:inherit"/></g></g>'],
    ['<g vector-effect="non-scaling-stroke"><path vector-effect="inherit" stroke="red" d="M0 0h9"/></g>',
     '<g vector-effect="non-scaling-stroke"><path vector-effect="inherit" stroke="red" d="M0 0h9"/></g>'],
    // A selector tells an empty style or an identity transform from none.
    ['<style>rect:not([style]){fill:red}</style><rect style="" width="9" height="9"/>',
     '<style>rect:not([style]){fill:red}</style><rect style="" width="9" height="9"/>'],
    ['<style>:is([transform]){fill:red}</style><rect transform="translate(0)" width="9" height="9"/>',
     '<style>:is([transform]){fill:red}</style><rect transform="translate(0)" width="9" height="9"/>'],
    // Nor does a job take away an attribute that it names.
    ['<style>g[enable-background] rect{fill:red}</style><g enable-background="new"><rect width="9" height="9"/></g>',
     '<style>g[enable-background] rect{fill:red}</style><g enable-background="new"><rect width="9" height="9"/></g>'],
  ];
  for (const [input, output] of cases) assert.equal(optimise(svg(input)), svg(output), input);
});

test('text survives the boundary whatever its share of long characters', () => {
  for (const character of ['é', '€', '\u{1F600}']) {
    for (let count = 1; count < 12; count++) {
      const source = svg(`<text>${character.repeat(count)}</text>`);
      assert.equal(optimise(source, {}), source);
    }
  }
  assert.equal(optimise(svg('<text>\ud800</text>'), {}), svg('<text>\ufffd</text>'));
});

test('the Default preset keeps the choices of a switch, and what it cannot read, in place', () => {
  // prettier-ignore
  const cases = [
    ['<switch><random/><rect width="9" height="9"/><rect width="5" height="5"/></switch>',
     '<switch><random/><path d="M0 0h9v9H0Z"/><path d="M0 0h5v5H0Z"/></switch>'],
    ['<g stroke="red" stroke-width="max(.1em, 1px)"><text font-size="80">a</text></g>',
     '<g stroke="red" stroke-width="max(.1em, 1px)"><text font-size="80px">a</text></g>'],
    ['<g><g display="contents"><path d="M0 0h9v9z"/></g></g>',
     '<g display="contents"><path d="M0 0h9v9Z"/></g>'],
  ];
  for (const [input, output] of cases) assert.equal(optimise(svg(input)), svg(output));
});

test('the Default preset keeps what a sheet counts, or what brings one, beside CSS out of sight', () => {
  const link =
    '<link xmlns="http://www.w3.org/1999/xhtml" href="data:text/css,rect%7Bfill:green%7D" rel="stylesheet"/>';
  const square = '<rect width="90" height="90" fill="red"/>';
  // prettier-ignore
  const cases = [
    [`<style>@import url(x.css);defs+rect{fill:green}</style><defs/>${square}`,
     `<style>@import "x.css";defs+rect{fill:green}</style><defs/>${square}`],
    [`<style>@import url(x.css);rect:last-child{fill:green}</style>${square}<desc>Created with A</desc>`,
     `<style>@import "x.css";rect:last-child{fill:green}</style>${square}<desc>Created with A</desc>`],
    [`<defs>${link}</defs>${square}`, `<defs>${link}</defs>${square}`],
    [`<metadata>${link}</metadata>${square}`, `<metadata>${link}</metadata>${square}`],
    [`${link}${square}`, `${link}${square}`],
  ];
  for (const [input, output] of cases) assert.equal(optimise(svg(input)), svg(output));
});

test('the Default preset keeps what a sheet held as its text counts', () => {
  const square = '<rect width="90" height="90" fill="red"/>';
  const xhtml = (rules) => `<style xmlns="http://www.w3.org/1999/xhtml">${rules}</style>`;
  for (const [rules, content] of [
    ['defs+rect{fill:green}', `<defs/>${square}`],
    ['rect:last-child{fill:green}', `${square}<desc>Created with A</desc>`],
    ['metadata~rect{fill:green}', `<metadata/>${square}`],
    [':nth-of-type(2){fill:green}', `<title>a</title>${square}`],
  ]) {
    for (const sheet of [`<style>${rules}}}}{{</style>`, xhtml(rules)]) {
      assert.equal(optimise(svg(sheet + content)), svg(sheet + content));
    }
  }
});

test('an element that :empty may test keeps what :empty sees, with no job and by default', () => {
  const sheet = '<style>g:empty+rect,text:empty+rect,style:empty+rect{fill:red}</style>';
  const none = { type: 'None' };
  // prettier-ignore
  const cases = [
    [none, `${sheet}<g>\n</g><text> </text>`, `${sheet}<g> </g><text> </text>`],
    [none, '<style>rect:empty+rect{fill:red}</style><g> </g>', '<style>rect:empty+rect{fill:red}</style><g/>'],
    [{ type: 'Default' }, `${sheet}<style>.a{fill:blue}</style><style>b{}</style>`,
     `${sheet}<style> </style><style> </style>`],
    [{ type: 'Default' }, '<style>g:empty{fill:red}}}{{</style><g> </g>',
     '<style>g:empty{fill:red}}}{{</style><g> </g>'],
  ];
  for (const [preset, input, output] of cases) {
    assert.equal(optimise(svg(input), extend(preset)), svg(output), input);
  }
  const script = '<style>script:empty+rect{fill:red}</style><script>go()</script>';
  assert.equal(
    optimise(svg(script), { removeScripts: { field0: true } }),
    svg('<style>script:empty+rect{fill:red}</style><script> </script>'),
  );
});

test('the Default preset keeps what renderers read otherwise than each other as written', () => {
  // prettier-ignore
  const kept = [
    // Some apply a sheet whatever its media, and skip every @media rule.
    ['<style>.a{fill:red}</style><style media="screen">.a{fill:tan}</style><rect class="a"/>',
     '<style>.a{fill:red}</style><style media="screen">.a{fill:tan}</style>'],
    // Some drop a line break where others see a space.
    ['<text>a&#10;b<tspan>c</tspan>\n<tspan>d</tspan></text>', '<text>a\nb<tspan>c</tspan>\n<tspan>'],
  ];
  for (const [content, part] of kept) assert.ok(optimise(svg(content)).includes(part), content);
});

test('a value that renderers refuse is kept as written, and applied by no job', () => {
  // prettier-ignore
  const values = [
    ['transform', 'rotate(45deg)'], ['transform', 'SCALE(.5)'], ['stroke-width', '-20'],
    ['filter', 'blur(4)'], ['font-weight', '1001'], ['stroke-linejoin', 'arcs'], ['id', ' a'],
  ];
  for (const [name, value] of values) {
    const source = svg(`<rect width="9" height="9" ${name}="${value}"/>`);
    assert.equal(optimise(source, {}), source);
  }
  const turned = optimise(svg('<rect x="5" width="9" height="9" transform="rotate(45deg)"/>'));
  assert.match(turned, /transform="rotate\(45deg\)" d="M5 0h9v9H5Z"/);

  const stop = '<stop stop-color="rgb(none 0 0)"/><stop offset="1" stop-color="#00f"/>';
  const gradient = `<linearGradient id="a" spreadMethod=" reflect">${stop}</linearGradient>`;
  const source = svg(`${gradient}<rect width="9" height="9" fill="url(#a)"/>`);
  assert.match(optimise(source), /spreadMethod=" reflect"><stop stop-color="rgb\(none 0 0\)"/);
});

test('what is written reads as the input did in every renderer, with no job and by default', () => {
  // prettier-ignore
  const kept = [
    // Some renderers read keywords case and all: `crispedges` is `auto` there.
    '<filter id="a" color-interpolation-filters="sRGB"><feFlood/></filter>' +
      '<rect width="9" height="9" filter="url(#a)" shape-rendering="crispEdges" ' +
      'style="color-interpolation:linearRGB;text-rendering:optimizeLegibility"/>',
    // Those that follow SVG 1.1 take no percentage of `font-stretch`.
    '<text font-stretch="extra-condensed" style="font-stretch:ultra-condensed">a</text>',
    // A `tref` that preserves space draws the spaces of what it links to.
    '<defs><text id="a">a  b</text></defs><text><tref xml:space="preserve" href="#a"/></text>',
    '<defs><text id="a">  </text></defs><text>a<tref xml:space="preserve" href="#a"/>b</text>',
    // resvg takes a `space` without its prefix for `xml:space`.
    '<text x="1" y="9" space="preserve"> a  b</text>',
    // resvg finds the last holder of a shared id, the others the first.
    '<linearGradient id="a"><stop stop-color="red"/></linearGradient>' +
      '<path id="a" fill="url(#a)" d="M0 0h9v9H0Z"/><g id="a"/>',
    // librsvg misreads pairs joined by a sign or a point.
    '<polygon points="-2 2 -18 2 18 2.5 .5 10"><animate attributeName="points" to="1 1 2 2"/></polygon>',
    // resvg reads no quoted URL and no `URL(`: it draws these as none, not as a missing filter.
    '<rect width="50" height="50" filter="URL(#x)" style="clip-path:url(&quot;#y&quot;)"/>',
    // librsvg reads on past a number out of range, where Chromium stops.
    '<path d="M20 20 L1e1000 30 L50 80 Z"/>',
  ];
  for (const content of kept) {
    const source = svg(content);
    assert.equal(optimise(source, {}), source);
    assert.equal(optimise(source), source);
  }
  const sheet = svg(
    '<style>.a{mask:url(\'#z\')}</style><rect class="a" width="5" fill="Url(#g) red"/>',
  );
  assert.match(optimise(sheet), /fill="Url\(#g\) red" style="mask:url\('#z'\)"/);
  const spelt = svg('<rect width="9" height="9" shape-rendering="CRISPEDGES" font-stretch="75%"/>');
  assert.equal(optimise(spelt, {}), spelt.replace('CRISPEDGES', 'crispEdges'));
  const points = svg('<polyline points="-2,2 -18,2 18,2.5 .5,10" fill="none"/>');
  assert.equal(optimise(points, {}), points.replaceAll(',', ' '));
});

test('what the Default preset writes is written again as it was', () => {
  // prettier-ignore
  const sources = [
    // A declaration handed down behind a value held as written still goes first.
    '<g xmlns:u="u"><image display="-one"/></g>',
    // A reader takes a raw carriage return for a line feed.
    '<text xml:space="preserve">a&#13;b</text><text>c&#13;d</text>',
  ];
  for (const content of sources) {
    const output = optimise(svg(content));
    assert.equal(optimise(output, {}), output, content);
  }
});

test('names and declarations come back as they were meant', () => {
  const SVG = 'http://www.w3.org/2000/svg';
  const XLINK = 'http://www.w3.org/1999/xlink';
  const sorted = { sortAttrs: { xmlnsOrder: { type: 'Napi' } } };
  // prettier-ignore
  const cases = [
    // The kept group stays in its namespace, which its child would otherwise take from it.
    [undefined, `<svg:svg xmlns:svg="${SVG}"><svg:g xmlns="${SVG}" class="a"><svg:rect class="b" width="9" height="9"/></svg:g></svg:svg>`,
     `<svg:svg xmlns:svg="${SVG}"><g xmlns="${SVG}" class="a"><path d="M0 0h9v9H0Z" class="b"/></g></svg:svg>`],
    [{ addAttributesToSVGElement: { attributes: { xmlns: SVG } } }, `<svg:svg xmlns:svg="${SVG}"><svg:rect/></svg:svg>`,
     `<svg xmlns:svg="${SVG}" xmlns="${SVG}"><rect/></svg>`],
    // What a job takes out of a wrapper that declares the default namespace stays in it.
    [{ removeUselessDefs: on }, `<svg:svg xmlns:svg="${SVG}"><svg:defs><svg:g xmlns="${SVG}"><style>rect{fill:green}</style></svg:g></svg:defs><svg:rect width="9" height="9" fill="red"/></svg:svg>`,
     `<svg:svg xmlns:svg="${SVG}"><svg:defs><style xmlns="${SVG}">rect{fill:green}</style></svg:defs><svg:rect width="9" height="9" fill="red"/></svg:svg>`],
    [{ removeScripts: on }, `<svg:svg xmlns:svg="${SVG}"><svg:a xmlns="${SVG}" href="javascript:x()"><rect width="9" height="9"/></svg:a></svg:svg>`,
     `<svg:svg xmlns:svg="${SVG}"><rect xmlns="${SVG}" width="9" height="9"/></svg:svg>`],
    // An unprefixed name outside every default namespace is in none, and so not drawn, unless
    // the root element is written so, as SVG is inlined in HTML.
    [undefined, `<svg:svg xmlns:svg="${SVG}"><rect width="9" height="9"/></svg:svg>`, `<svg:svg xmlns:svg="${SVG}"/>`],
    [undefined, '<svg><rect width="9" height="9"/></svg>', '<svg><path d="M0 0h9v9H0Z"/></svg>'],
    [sorted, `<svg fill="red" id="a" xmlns="${SVG}" xmlns:xlink="${XLINK}" xlink:href="#a" class="b"/>`,
     `<svg xlink:href="#a" xmlns:xlink="${XLINK}" id="a" fill="red" class="b" xmlns="${SVG}"/>`],
  ];
  for (const [jobs, input, expected] of cases) {
    const output = optimise(input, jobs);
    assert.equal(output, expected);
    // Reading puts declarations first, so a sorted output comes back only from the same sort.
    assert.equal(optimise(output, jobs === sorted ? sorted : {}), output, input);
  }
});

test('an attribute under a prefix bound to SVG or XHTML is not the plain one', () => {
  const root = (name, declared) =>
    `<${name} xmlns="http://www.w3.org/2000/svg" ${declared} width="9" height="9">`;
  const frames = {
    svg: root('svg', 'xmlns:svg="http://www.w3.org/2000/svg"'),
    x: root('svg', 'xmlns:x="http://www.w3.org/1999/xlink"'),
    h: root('svg', 'xmlns:h="http://www.w3.org/1999/xhtml"'),
  };
  const only = (job, options = {}) => ({
    [job]: { ...extend({ type: 'Default' })[job], ...options },
  });
  const rect = 'width="5" height="5"';
  const many = Array.from({ length: 64 }, (_, index) => `data-${index}=""`).join(' ');
  // Each row: the frame, the jobs (unset: Default), the content, and the content written.
  // prettier-ignore
  const cases = [
    // Read as `fill`, it took the place of the group's own, which was written twice.
    ['svg', undefined, `<g svg:fill="red" fill="green"><circle fill="green" r="5"/><rect fill="green" ${rect}/></g>`,
     '<g fill="green" svg:fill="red"><circle r="5"/><path d="M0 0h5v5H0Z"/></g>'],
    ['svg', only('moveElemsAttrsToGroup'), `<g><circle svg:fill="red" r="5"/><rect svg:fill="red" ${rect}/></g>`],
    // A plain attribute goes before its namesake, which resvg reads in its place.
    ['svg', only('moveElemsAttrsToGroup'), `<g svg:fill="red"><circle fill="green" r="5"/><rect fill="green" ${rect}/></g>`,
     `<g fill="green" svg:fill="red"><circle r="5"/><rect ${rect}/></g>`],
    ['svg', only('convertShapeToPath'), `<rect svg:x="3" ${rect}/>`, '<path svg:x="3" d="M0 0H5V5H0Z"/>'],
    ['svg', only('inlineStyles'), `<style>.q{fill:red}</style><rect svg:class="q" ${rect}/>`],
    ['svg', only('convertTransform'), `<rect svg:transform="translate(4) translate(2)" ${rect}/>`],
    ['svg', only('collapseGroups'), `<g svg:transform="translate(4)"><rect transform="translate(2)" ${rect}/></g>`,
     `<rect transform="translate(2)" ${rect} svg:transform="translate(4)"/>`],
    // The attributes of a child are looked up by name once it has many.
    ['svg', only('collapseGroups'), `<g svg:fill="red"><rect fill="green" ${many}/></g>`,
     `<rect fill="green" ${many} svg:fill="red"/>`],
    ['svg', only('applyTransforms'), '<path svg:transform="translate(4)" d="M0 0h5v5z"/>',
     '<path svg:transform="translate(4)" d="M0 0h5v5Z"/>'],
    ['svg', only('applyTransforms'), '<path svg:d="M0 0h4" transform="translate(2)" d="M0 0h5v5z"/>',
     '<path svg:d="M0 0h4" d="M2 0l5 0 0 5Z"/>'],
    ['svg', only('removeHiddenElems'), `<rect svg:visibility="hidden" ${rect}/>`],
    ['svg', only('inlineStyles'), `<style>rect{fill:red}</style><rect svg:style="fill:blue" ${rect}/>`,
     `<rect style="fill:red" svg:style="fill:blue" ${rect}/>`],
    ['svg', only('convertColors'), `<rect svg:fill="#ff0000" ${rect}/>`],
    // resvg reads it as `fill`, so it stays, unknown as it is.
    ['svg', only('removeUnknownsAndDefaults'), `<rect svg:fill="#000" svg:foo="a" ${rect}/>`],
    // No id: nothing refers to the rect, and a plain id may take its name.
    ['svg', undefined, `<defs><rect svg:id="a" ${rect}/></defs><use href="#a"/>`,
     { whole: `${root('svg', '').replace('  ', ' ')}<use href="#a"/></svg>` }],
    ['svg', only('cleanupIds'), `<defs><rect svg:id="a" id="b" ${rect}/></defs><use href="#b"/>`,
     `<defs><rect svg:id="a" id="a" ${rect}/></defs><use href="#a"/>`],
    ['svg', { prefixIds: { delim: '-', prefix: { type: 'Prefix', field0: 'p' }, prefixIds: true, prefixClassNames: true } },
     `<rect svg:id="a" svg:class="c" class="c" ${rect}/>`, `<rect svg:id="a" svg:class="c" class="p-c" ${rect}/>`],
    ['svg', { addAttributesToSVGElement: { attributes: { 'svg:width': '3' } } }, '<g/>',
     { whole: frames.svg.replace('>', ' svg:width="3"><g/></svg>') }],
    ['svg', undefined, `<defs><rect id="a" ${rect}/></defs><use svg:href="#a"/>`,
     '<defs><path id="a" d="M0 0h5v5H0Z"/></defs><use svg:href="#a"/>'],
    // Any prefix bound to XLink's namespace is XLink's.
    ['x', undefined, `<defs><rect id="a" ${rect}/></defs><use x:href="#a"/>`,
     '<defs><path id="a" d="M0 0h5v5H0Z"/></defs><use x:href="#a"/>'],
    ['h', undefined, `<rect h:fill="red" h:class="q" ${rect}/><style>.q{fill:red}</style>`,
     '<path h:fill="red" h:class="q" d="M0 0h5v5H0Z"/>'],
  ];
  for (const [frame, jobs, content, written = content] of cases) {
    const input = frames[frame] + content + '</svg>';
    const expected = written.whole ?? frames[frame] + written + '</svg>';
    const output = optimise(input, jobs);
    assert.equal(output, expected, content);
    assert.equal(optimise(output, {}), output, content);
  }
  // The same on a prefixed root, whose children are SVG's under that prefix.
  const prefixed = '<svg:svg xmlns:svg="http://www.w3.org/2000/svg">';
  assert.equal(
    optimise(
      `${prefixed}<svg:g svg:fill="red" fill="green"><svg:circle fill="green" r="5"/>` +
        `<svg:rect fill="green" ${rect}/></svg:g></svg:svg>`,
    ),
    `${prefixed}<svg:g fill="green" svg:fill="red"><svg:circle r="5"/>` +
      '<svg:path d="M0 0h5v5H0Z"/></svg:g></svg:svg>',
  );
});

test('bad input', () => {
  // prettier-ignore
  const cases = [
    [[], 'StringExpected', 'Expected a string, found undefined'],
    [[Buffer.from('<svg/>')], 'StringExpected', 'Expected a string, found object'],
    [[''], 'InvalidArg', 'the document does not have a root node'],
    [['<svg>\n<g></svg>'], 'InvalidArg', "expected 'g' tag, not 'svg' at 2:4"],
    [['<svg>\0</svg>'], 'InvalidArg', /^a non-XML character .* found at 1:6$/],
    [['<!DOCTYPE svg><svg/>'], 'InvalidArg', 'XML with DTD detected'],
    [[nested(100_000)], 'InvalidArg', 'The depth of the document parsed was too deep'],
    [['<', { removeDesc: 1, RemoveComments: {} }], 'GenericFailure', 'Detected invalid optimise key: RemoveComments'],
    [['<svg/>', Object.create({ 'a\0b': 1 })], 'GenericFailure', 'Detected invalid optimise key: a\0b'],
  ];
  for (const [args, code, message] of cases)
    assert.throws(() => optimise(...args), { name: 'Error', code, message });
});

test('eight worker threads at once give the same bytes, of the deepest document too', async () => {
  const calls = [
    [drawing],
    [nested(1022)],
    // Patterns are compiled into a memo that all threads share.
    ...Array.from({ length: 300 }, (_, index) => [
      drawing,
      extend({ type: 'Default' }, { removeAttrs: removing(`(fill|a${index})`) }),
    ]),
  ];
  const workerData = { calls, arrived: new Int32Array(new SharedArrayBuffer(4)) };
  const script = `
    const { parentPort, workerData: { calls, arrived } } = require('node:worker_threads');
    const { optimise } = require(${JSON.stringify(require.resolve('../..'))});
    Atomics.add(arrived, 0, 1);
    while (Atomics.load(arrived, 0) < 8) Atomics.wait(arrived, 0, Atomics.load(arrived, 0), 1);
    parentPort.postMessage(calls.map((args) => optimise(...args)));`;
  const workers = Array.from({ length: 8 }, () => new Worker(script, { eval: true, workerData }));
  const messages = await Promise.all(workers.map((worker) => once(worker, 'message')));
  const expected = calls.map((args) => optimise(...args));
  for (const [outputs] of messages) assert.deepEqual(outputs, expected);
});

test('running out of memory is an error, and the process goes on', () => {
  // The limit is set once Node.js is up and the source is flat, so that only the addon meets it.
  const script = `
    const { optimise } = require(${JSON.stringify(require.resolve('../..'))});
    const source = Buffer.from('<svg>' + '<g/>'.repeat(8e6) + '</svg>').toString();
    const used = /VmData:\\s*(\\d+)/.exec(fs.readFileSync('/proc/self/status', 'utf8'))[1] * 1024;
    child_process.execFileSync('prlimit', ['--pid=' + process.pid, '--data=' + (used + 2 ** 27)]);
    try {
      optimise(source, {});
    } catch (error) {
      console.log(error.code, optimise('<svg/>', {}));
    }`;
  const { stdout, stderr } = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8' });
  assert.equal(stdout, 'GenericFailure <svg/>\n', stderr);
});
