'use strict';

// The editor's path operations over many paths: each beside the union on every path of a drawing
// of the corpus, and how the time grows with eight times the paths, there and in generated
// families. `npm run bench -- --paths`, or `node bench/path_operations.js` once the addon is built.

const fs = require('node:fs');
const path = require('node:path');

const { Actor } = require('..');
const { corpusFiles, corpusFolder } = require('../scripts/lib/corpus');
const { pinToOneCore } = require('./measure');
const { printTable, printTarget } = require('./report');

const DRAWING = 'openclipart-svg/openclipart/svg/science/medicine/medicina_dottore_archite_01.svg';
const OPERATIONS = ['pathUnion', 'pathIntersect', 'pathSubtract', 'pathXor'];
const TRIES = 3;

const svg = (content) => `<svg xmlns="http://www.w3.org/2000/svg">${content}</svg>`;
const circle = (x, y, r) =>
  `<path d="M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0z"/>`;
const repeat = (count, item) => Array.from({ length: count }, (_, index) => item(index)).join('');

/** Documents of `n` paths. */
const FAMILIES = {
  'a chain of overlapping circles': (n) => svg(repeat(n, (i) => circle(i * 3, i * 3, 5))),
  'a grid of overlapping circles': (n) =>
    svg(repeat(n, (i) => circle((i % 18) * 7, Math.floor(i / 18) * 7, 5))),
};
const concentric = (n) => svg(repeat(n, (i) => circle(0, 0, i + 1)));

/** The least processor seconds of one operation on the paths that `query` selects. */
function secondsOf(source, query, operation) {
  let least = Infinity;
  for (let count = 0; count < TRIES; count++) {
    const actor = new Actor(source);
    actor.select(query);
    const before = process.cpuUsage();
    actor[operation]();
    const { user, system } = process.cpuUsage(before);
    least = Math.min(least, (user + system) / 1e6);
  }
  return least;
}

const ms = (seconds) => (seconds * 1e3).toFixed(1);

function drawing() {
  const file = path.join(corpusFolder, DRAWING);
  if (!fs.existsSync(file)) corpusFiles();
  const source = fs.readFileSync(file, 'utf8');
  // Its paths are siblings, so that these are its first 39.
  const [few, all] = ['path:nth-of-type(-n+39)', 'path'];
  const times = Object.fromEntries(
    OPERATIONS.map((name) => [name, [few, all].map((query) => secondsOf(source, query, name))]),
  );
  console.log(`${path.basename(DRAWING)}, ms`);
  printTable([
    ['', '39 paths', '312 paths', 'growth'],
    ...OPERATIONS.map((name) => {
      const [small, large] = times[name];
      return [name, ms(small), ms(large), `${(large / small).toFixed(1)}×`];
    }),
  ]);
  printTarget('pathXor on 312 paths, of pathUnion', times.pathXor[1] / times.pathUnion[1], 5);
  printTarget('pathXor on 312 paths, of 39', times.pathXor[1] / times.pathXor[0], 12);
}

function families() {
  for (const [name, family] of Object.entries(FAMILIES)) {
    const [small, large] = [39, 312].map((n) => secondsOf(family(n), 'path', 'pathXor'));
    const figures = `39 in ${ms(small)} ms, 312 in ${ms(large)} ms`;
    printTarget(`pathXor on ${name} (${figures})`, large / small, 12);
  }
  // Each edge is passed once for every outline around it, as README says.
  const [hundred, large] = [100, 300].map(concentric);
  const figures = OPERATIONS.map((name) => `${name} ${ms(secondsOf(hundred, 'path', name))}`);
  console.log(`a hundred concentric circles, ms: ${figures.join(', ')}`);
  console.log(`three hundred, pathXor: ${ms(secondsOf(large, 'path', 'pathXor'))} ms`);
}

function pathOperations() {
  drawing();
  families();
}

module.exports = { pathOperations };

if (require.main === module) {
  pinToOneCore();
  pathOperations();
}
