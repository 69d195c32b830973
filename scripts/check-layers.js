'use strict';

// node scripts/check-layers.js: fails on an include that runs against the layering.
//
// Every layer has all of src/ on its include path, so the compiler lets `css` include a header of
// `ast`; nothing but this check notices until the link, or until a header-only piece never links.
// The layers and what each may use are read from the build itself: the `zuph_layer` calls in
// CMakeLists.txt, and the libraries that the addon links in cmake/Addon.cmake. A layer may include
// itself and whatever the layers it uses may include. The tests of a layer link that layer alone,
// and so keep to its list too.

const fs = require('node:fs');
const path = require('node:path');

const { root, fail } = require('./lib/shell');
const { filesUnder } = require('./lib/sources');

/** Each layer of `cmake` (the text of CMakeLists.txt) with the layers it names as used. */
function declaredLayers(cmake) {
  const layers = new Map();
  for (const [, name, args] of cmake.matchAll(/^\s*zuph_layer\(\s*(\w+)([^)]*)\)/gm)) {
    const uses = args.split(/\bPRIVATE\b/)[0];
    layers.set(
      name,
      [...uses.matchAll(/\bzuph_(\w+)/g)].map(([, used]) => used),
    );
  }
  return layers;
}

/** The libraries of ours that a `target_link_libraries` call of `target` in `cmake` names. */
function linkedLayers(cmake, target) {
  const call = cmake.match(new RegExp(`target_link_libraries\\(\\s*${target}\\b([^)]*)\\)`));
  if (!call) throw new Error(`Nothing links ${target}`);
  return [...call[1].matchAll(/\bzuph_(\w+)/g)].map(([, used]) => used);
}

/** For each layer, every layer that it may include, itself among them. */
function reachableLayers(layers) {
  const reach = new Map();
  const visit = (name, trail) => {
    if (reach.has(name)) return reach.get(name);
    if (trail.includes(name)) throw new Error(`The layers use each other: ${[...trail, name]}`);
    if (!layers.has(name)) throw new Error(`No layer is named ${name}`);
    const all = new Set([name]);
    for (const used of layers.get(name)) {
      for (const inner of visit(used, [...trail, name])) all.add(inner);
    }
    reach.set(name, all);
    return all;
  };
  for (const name of layers.keys()) visit(name, []);
  return reach;
}

/** The targets of the quoted includes in `text`, with their line numbers. */
function quotedIncludes(text) {
  return text
    .split('\n')
    .map((line, index) => ({
      target: line.match(/^\s*#\s*include\s*"([^"]+)"/)?.[1],
      line: index + 1,
    }))
    .filter(({ target }) => target !== undefined);
}

/**
 * The includes of `files` (a map from a path relative to the root, such as `src/css/x.cpp` or
 * `tests/css/x_test.cpp`, to its text) that leave the layers their file may use, one message each.
 * `exists` tells whether a path relative to the root names a file; an include is looked for next
 * to its file, then under tests/ for a test, then under src/, as the compiler does.
 */
function wrongIncludes(files, reach, exists) {
  const found = [];
  for (const [file, text] of files) {
    const [top, layer] = file.split('/');
    const allowed = reach.get(layer);
    if (!allowed) continue;
    for (const { target, line } of quotedIncludes(text)) {
      const place = `${file}:${line}: "${target}"`;
      const bases = [path.posix.dirname(file), ...(top === 'tests' ? ['tests'] : []), 'src'];
      const base = bases.find((folder) => exists(path.posix.join(folder, target)));
      if (base === undefined) {
        found.push(`${place} names no file`);
        continue;
      }
      const [where, used] = path.posix.join(base, target).split('/');
      if (where === 'src' && !allowed.has(used)) {
        found.push(`${place} reaches ${used}, which ${layer} does not use`);
      }
    }
  }
  return found;
}

/** The layers of the project as its build declares them, the addon's `napi` among them. */
function projectLayers() {
  const read = (file) => fs.readFileSync(path.join(root, file), 'utf8');
  const layers = declaredLayers(read('CMakeLists.txt'));
  layers.set('napi', linkedLayers(read('cmake/Addon.cmake'), 'zuph_addon'));
  return reachableLayers(layers);
}

function main() {
  const reach = projectLayers();
  const sources = filesUnder(['src', 'tests'], /\.(cpp|hpp)$/);
  const files = new Map(
    sources.map((file) => [file, fs.readFileSync(path.join(root, file), 'utf8')]),
  );
  const exists = (file) => fs.existsSync(path.join(root, file));
  const found = wrongIncludes(files, reach, exists);
  if (found.length > 0) fail(`Includes against the layering:\n${found.join('\n')}`);
  console.log(`The includes of ${files.size} files keep to their layers.`);
}

if (require.main === module) main();

module.exports = { declaredLayers, linkedLayers, reachableLayers, wrongIncludes, projectLayers };
