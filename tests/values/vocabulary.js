'use strict';

// The attributes that have a content type, as the tables that the addon is compiled from give
// them: a program of the build prints them (print_vocabulary.cpp), so that a new attribute or a new
// kind cannot escape the judge, however its row is written.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const { build } = require('../../scripts/lib/cmake');
const { root } = require('../../scripts/lib/shell');

const PROGRAM = 'tests/print_vocabulary';

/**
 * The program beside the addon under test, or that of the release build, which is built if it is
 * missing. Without ZUPH_ADDON, the release build is brought up to date first.
 */
function program() {
  const addon = process.env.ZUPH_ADDON;
  const beside = addon && path.join(path.dirname(path.resolve(root, addon)), PROGRAM);
  if (beside && fs.existsSync(beside)) return beside;
  const release = path.join(root, 'build/release', PROGRAM);
  if (!addon || !fs.existsSync(release))
    build('release', { tests: true, targets: ['print_vocabulary'] });
  return release;
}

let attributes;

/**
 * Every attribute that has a content type, in the order of their ids, as `{ id, name, kind, list,
 * inheritable, keywords, cssKeywords, numbers, empty, presentation, inherited, ... }`: `list` is
 * the separator of a list or null, `inheritable` whether the value may be `inherit`, `cssKeywords`
 * whether a keyword is read as a CSS identifier, `numbers` how its numbers are read (`Shortest`,
 * `EveryDigit` or `Timing`), `empty` what an empty value means (`Absent`, `Zero`, `Meaningful`,
 * `MeaningfulByName` or `HidesLink`), `presentation` whether it is a CSS property too, and
 * `inherited` whether descendants inherit it (null where the table says neither).
 */
function typedAttributes() {
  attributes ??= JSON.parse(execFileSync(program(), { encoding: 'utf8' }));
  if (attributes.length < 300) throw new Error('the vocabulary lists too few attributes');
  return attributes;
}

module.exports = { typedAttributes };
