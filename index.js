'use strict';

const path = require('node:path');

// ZUPH_ADDON names another build, such as build/dev/zuph.node.
const file = path.resolve(
  process.env.ZUPH_ADDON || path.join(__dirname, 'build/release/zuph.node'),
);

function load() {
  try {
    return require(file);
  } catch (cause) {
    throw new Error(`Cannot load ${file}: run \`npm run build\` in ${__dirname}`, { cause });
  }
}

const addon = load();

// One assignment for each name, which is how Node.js finds them for `import { optimise }`.
exports.ElementCategory = addon.ElementCategory;
exports.AttributeGroup = addon.AttributeGroup;
exports.Actor = addon.Actor;
exports.extend = addon.extend;
exports.optimise = addon.optimise;
exports.convertQuibConfig = addon.convertQuibConfig;
