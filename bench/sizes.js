'use strict';

// node bench/sizes.js [--addon FILE] [--every N] [FOLDER...]: the size of the Default preset's
// output beside its input, over the corpus files in the folders (names such as
// breeze-icon-theme, under the corpus; all of the corpus without one), as written and with
// `<style>@import url(x.css);</style>` added first in the root element: a sheet that zuph cannot
// see, which may select any element and so keeps the jobs from much of what they do.
//
// FILE is an addon to measure in place of this checkout's, such as that of an older build. Files
// that it refuses count in neither figure.

const path = require('node:path');
const { parseArgs } = require('node:util');

const { corpusFiles, corpusFolder, readSvg } = require('../scripts/lib/corpus');
const { fail } = require('../scripts/lib/shell');
const { printTable } = require('./report');

const IMPORT = '<style>@import url(x.css);</style>';

/** The start tag of the root element, past the declarations, comments and instructions. */
function rootTag(svg) {
  const prolog = /\s*(?:<\?[^]*?\?>|<!--[^]*?-->|<![^>]*>)/y;
  let start = 0;
  while (prolog.exec(svg)) start = prolog.lastIndex;
  const tag = /\s*<((?:([\w.-]+):)?[^\s/>]+)(?:[^>"']|"[^"]*"|'[^']*')*?(\/?)>/y;
  tag.lastIndex = start;
  const match = tag.exec(svg);
  return match && { end: tag.lastIndex, name: match[1], prefix: match[2], empty: match[3] === '/' };
}

/** The document with the import added first in its root element, in the root's namespace. */
function withImport(svg) {
  const tag = rootTag(svg);
  if (!tag) return svg;
  const style = tag.prefix ? IMPORT.replaceAll('style>', `${tag.prefix}:style>`) : IMPORT;
  if (!tag.empty) return svg.slice(0, tag.end) + style + svg.slice(tag.end);
  return `${svg.slice(0, tag.end - 2)}>${style}</${tag.name}>${svg.slice(tag.end)}`;
}

function chosenFiles(flags, folders) {
  const all = corpusFiles().filter((_, index) => index % Number(flags.every) === 0);
  if (folders.length === 0) return all;
  const roots = folders.map((folder) => path.resolve(corpusFolder, folder) + path.sep);
  return all.filter((file) => roots.some((root) => file.startsWith(root)));
}

function main() {
  const { values: flags, positionals: folders } = parseArgs({
    allowPositionals: true,
    options: {
      addon: { type: 'string', default: path.join(__dirname, '../build/release/zuph.node') },
      every: { type: 'string', default: '1' },
    },
  });
  if (!/^[1-9]\d*$/.test(flags.every)) fail('--every takes a positive whole number');
  const { optimise } = require(path.resolve(flags.addon));
  const totals = { written: [0, 0], imported: [0, 0] };
  let refused = 0;
  let files = 0;
  for (const file of chosenFiles(flags, folders)) {
    const svg = readSvg(file);
    const imported = withImport(svg);
    try {
      const outputs = [optimise(svg), optimise(imported)];
      for (const [key, input, output] of [
        ['written', svg, outputs[0]],
        ['imported', imported, outputs[1]],
      ]) {
        totals[key][0] += Buffer.byteLength(input);
        totals[key][1] += Buffer.byteLength(output);
      }
      files++;
    } catch {
      refused++;
    }
  }
  console.log(`${flags.addon}: ${files} files of ${folders.join(', ') || 'the corpus'}`);
  console.log(`${refused} refused, left out`);
  const row = (name, [input, output]) => [
    name,
    input.toLocaleString('en'),
    output.toLocaleString('en'),
    `${((output / input) * 100).toFixed(2)}%`,
  ];
  printTable([
    ['', 'input bytes', 'output bytes', 'ratio'],
    row('as written', totals.written),
    row('with an import added', totals.imported),
  ]);
}

if (require.main === module) main();

module.exports = { withImport };
