'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const {
  declaredLayers,
  linkedLayers,
  reachableLayers,
  wrongIncludes,
  projectLayers,
} = require('../../scripts/check-layers');

const cmake = `
zuph_layer(parse USES tl::expected)
zuph_layer(css USES zuph_parse)
zuph_layer(path USES zuph_parse PRIVATE Clipper::Clipper)
zuph_layer(ast USES zuph_css zuph_path PRIVATE zuph_hidden fmt::fmt-header-only)
`;

/** The messages for `files`, whose includes resolve to the files listed in `present`. */
function check(files, present) {
  const exists = (file) => present.includes(file);
  return wrongIncludes(
    new Map(Object.entries(files)),
    reachableLayers(declaredLayers(cmake)),
    exists,
  );
}

test('the layers and what each may use are read from the build', () => {
  const reach = reachableLayers(declaredLayers(cmake));
  assert.deepEqual([...reach.get('ast')].sort(), ['ast', 'css', 'parse', 'path']);
  assert.deepEqual([...reach.get('path')], ['path', 'parse']);
  assert.deepEqual(
    linkedLayers('target_link_libraries(zuph_addon PRIVATE zuph_ast fmt)', 'zuph_addon'),
    ['ast'],
  );
  assert.throws(
    () =>
      reachableLayers(
        new Map([
          ['a', ['b']],
          ['b', ['a']],
        ]),
      ),
    /use each other/,
  );
  // The real build declares every folder of src/.
  assert.deepEqual([...projectLayers().keys()].sort(), [
    'actions',
    'ast',
    'collections',
    'css',
    'napi',
    'optimiser',
    'parse',
    'path',
    'xml',
  ]);
});

test('an include against the layering is caught, one through a used layer is not', () => {
  const present = [
    'src/ast/node.hpp',
    'src/parse/parser.hpp',
    'src/path/path.hpp',
    'tests/css/support.hpp',
  ];
  assert.deepEqual(
    check(
      {
        'src/css/value.cpp':
          '#include <vector>\n#include "parse/parser.hpp"\n  # include "ast/node.hpp"\n',
        'src/path/path.cpp': '#include "path/path.hpp"\n#include "css/gone.hpp"\n',
        'src/ast/node.cpp':
          '#include "ast/node.hpp"\n#include "parse/parser.hpp"\n#include "path/path.hpp"\n',
        'tests/css/value_test.cpp': '#include "support.hpp"\n#include "ast/node.hpp"\n',
      },
      present,
    ),
    [
      'src/css/value.cpp:3: "ast/node.hpp" reaches ast, which css does not use',
      'src/path/path.cpp:2: "css/gone.hpp" names no file',
      'tests/css/value_test.cpp:2: "ast/node.hpp" reaches ast, which css does not use',
    ],
  );
});
