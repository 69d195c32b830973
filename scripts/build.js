'use strict';

// npm run build [-- PRESET]: installs what is missing and builds build/PRESET/zuph.node.

const { build } = require('./lib/cmake');

build(process.argv[2] ?? 'release');
