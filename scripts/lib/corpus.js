'use strict';

// About 16,000 real SVG files, written by editors and by hand, from four Debian packages.

const fs = require('node:fs');
const path = require('node:path');

const { updateDebianLists } = require('./packages');
const { root, attempt, run } = require('./shell');

const PACKAGES = ['adwaita-icon-theme', 'breeze-icon-theme', 'openclipart-svg', 'tango-icon-theme'];
const corpusFolder = path.join(root, '.cache/corpus');

/** Unpacks beside the final place and then renames, so that a folder that exists is complete. */
function fetchPackage(name) {
  fs.mkdirSync(corpusFolder, { recursive: true });
  const cwd = fs.mkdtempSync(path.join(corpusFolder, '.download-'));
  if (!attempt(['apt-get', 'download', name], { cwd })) {
    updateDebianLists();
    run(['apt-get', 'download', name], { cwd });
  }
  run(['dpkg-deb', '--extract', fs.readdirSync(cwd)[0], 'tree'], { cwd });
  const target = path.join(corpusFolder, name);
  if (!fs.existsSync(target)) fs.renameSync(path.join(cwd, 'tree/usr/share'), target);
  fs.rmSync(cwd, { recursive: true });
}

/** Links are left out: the icon themes give most of their pictures several names. */
function svgFilesIn(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return svgFilesIn(file);
    return entry.isFile() && entry.name.endsWith('.svg') ? [file] : [];
  });
}

/** The absolute paths of the corpus's files, in a fixed order. Downloads what is missing. */
function corpusFiles() {
  return PACKAGES.flatMap((name) => {
    const folder = path.join(corpusFolder, name);
    if (!fs.existsSync(folder)) fetchPackage(name);
    return svgFilesIn(folder).sort();
  });
}

const DOCTYPE = /<!DOCTYPE[^[>]*(?:\[([^]*?)\]\s*)?>/;
const ENTITY = /<!ENTITY\s+(\S+)\s+"([^"]*)"/g;

/** A file's text without its DOCTYPE, which `optimise` refuses. Its entities are written out. */
function readSvg(file) {
  const text = fs.readFileSync(file, 'utf8');
  const subset = DOCTYPE.exec(text)?.[1] ?? '';
  let svg = text.replace(DOCTYPE, '');
  for (const [, name, value] of subset.matchAll(ENTITY)) svg = svg.split(`&${name};`).join(value);
  // Some files leave it to their DTD to declare this prefix.
  if (subset.includes('xmlns:xlink') && !/xmlns:xlink\s*=/.test(svg))
    svg = svg.replace(/<svg\b/, '<svg xmlns:xlink="http://www.w3.org/1999/xlink"');
  return svg;
}

module.exports = { corpusFolder, corpusFiles, readSvg };
