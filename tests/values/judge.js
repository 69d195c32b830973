'use strict';

// npm run check:values [-- OPTION...]: tries edge values of every attribute that has a content
// type, each in the contexts where it matters, and fails if the output of `optimise`, with no job or
// with the Default preset, draws otherwise in Chromium than the document as written.
//
//   --only PATTERN  the cases whose attribute id or context matches this regular expression
//   --pages N       how many pages draw at once
//   --out FOLDER    where the lists of faults and of savings missed go (build/values)
//
// A value that Chromium takes and that the output keeps as written is a saving missed, not a
// fault. With ZUPH_ADDON set, nothing is built.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { build } = require('../../scripts/lib/cmake');
const { ensureDebianPackages, ensureNpmPackages } = require('../../scripts/lib/packages');
const { root, fail } = require('../../scripts/lib/shell');
const { cases, gaps, MARK } = require('./cases');
const { attributeText } = require('./contexts');
const { takenEach } = require('./probe');

const BATCH = 40;

const { values: options } = parseArgs({
  options: {
    only: { type: 'string' },
    pages: {
      type: 'string',
      default: String(Math.min(8, Math.ceil(os.availableParallelism() / 2))),
    },
    out: { type: 'string', default: path.join(root, 'build/values') },
  },
});
if (!(Number(options.pages) >= 1)) fail('--pages takes a positive number');

const problems = gaps();
if (problems.length > 0)
  fail(`The table of values falls behind the vocabulary:\n${problems.join('\n')}`);

ensureDebianPackages('render');
ensureNpmPackages('pixelmatch', 'playwright-core');
if (!process.env.ZUPH_ADDON) build('release');

const { extend } = require('../..');
const { MAX_DIFFERENCE } = require('../../scripts/render/checker');

/**
 * For a case (its attribute id, context and value), the `job` that changes its picture as intended,
 * and the `cause`: a fault that this job alone makes is listed, not counted.
 */
const knownDifferences = require('./known-differences.json');
const { Optimiser } = require('../../scripts/render/optimiser');
const { Painter, launchBrowser } = require('../../scripts/render/painter');

const PRESETS = { none: {}, Default: extend({ type: 'Default' }) };

/** Why an output breaks the picture, or undefined if it does not. */
function breakage(share) {
  if (share === null) return 'the output does not load';
  if (share > MAX_DIFFERENCE) return `${(share * 100).toFixed(2)}% of the pixels differ`;
  return undefined;
}

/** Whether `output` holds the attribute as the case wrote it, byte for byte. */
function keptAsWritten(output, { name, value }) {
  return output.includes(` ${attributeText(name, value)}`);
}

/**
 * Whether a value has a form that a writer would spell shorter: white space around it or doubled,
 * a math function, a word in capitals, an exponent or a plus sign.
 */
const isEdge = (value) =>
  /^\s|\s$|\s\s|(?:calc|min|max|clamp)\(|\b[A-Z]{2,}|\d[eE][+-]?\d|(?:^|[\s,(])\+/.test(value);

class Worker {
  #optimiser = new Optimiser();
  #painter;
  #probe;

  constructor(browser) {
    this.#painter = new Painter(browser);
    this.#probe = browser.newPage();
  }

  /** Judges a batch of cases: each gets `loads`, `faults` and `missed`. */
  async judge(batch) {
    const outputs = [];
    for (const { svg } of batch) {
      const each = {};
      for (const [preset, jobs] of Object.entries(PRESETS))
        each[preset] = await this.#optimiser.optimise(svg, jobs);
      outputs.push(each);
    }
    const lists = batch.map(({ svg }, index) => [
      svg,
      ...Object.values(outputs[index]).map(({ output }) => output ?? ''),
    ]);
    const shares = await this.#painter.call('compareEach', lists);
    const page = await this.#probe;
    const pairs = batch.map(({ probe, bare }) => [probe, bare]);
    const taken = await page.evaluate(takenEach, { pairs, mark: MARK.split('=')[0] });

    for (const [index, test] of batch.entries()) {
      test.loads = shares[index] !== null;
      test.faults = [];
      if (!test.loads) continue;
      for (const [at, [preset, { output, error }]] of Object.entries(outputs[index]).entries()) {
        const reason = error ? `optimise failed: ${error}` : breakage(shares[index][at]);
        if (!reason) continue;
        // What reading and writing alone break, every preset breaks first.
        const job = test.faults.length > 0 ? 'none' : await this.#firstBreakingJob(test, preset);
        test.faults.push({ preset, reason, job });
      }
      const known = knownDifferences[`${test.id} ${test.context} ${show(test.value)}`];
      test.listed = test.faults.length > 0 && test.faults.every(({ job }) => job === known?.job);
      if (test.listed) test.faults = [];
      const { output } = outputs[index].Default;
      test.missed =
        test.faults.length === 0 &&
        taken[index] &&
        isEdge(test.value) &&
        keptAsWritten(output ?? '', test);
    }
  }

  /** Adds the preset's jobs one by one, and names the first after which the picture changes. */
  async #firstBreakingJob({ svg }, preset) {
    const entries = Object.entries(PRESETS[preset]);
    if (entries.length === 0) return 'none';
    const outputs = [];
    for (let count = 1; count <= entries.length; count++) {
      const { output } = await this.#optimiser.optimise(
        svg,
        Object.fromEntries(entries.slice(0, count)),
      );
      outputs.push(output ?? '');
    }
    const [shares] = await this.#painter.call('compareEach', [[svg, ...outputs]]);
    const index = shares.findIndex((share) => breakage(share) !== undefined);
    return index < 0 ? 'unknown' : entries[index][0];
  }

  close() {
    this.#optimiser.close();
  }
}

const show = (value) => JSON.stringify(value);

function writeLists(all) {
  fs.mkdirSync(options.out, { recursive: true });
  const faults = all.flatMap((test) =>
    test.faults.map(({ preset, job, reason }) =>
      [test.id, test.name, test.kind, test.context, preset, job, show(test.value), reason].join(
        '\t',
      ),
    ),
  );
  const missed = all
    .filter((test) => test.missed)
    .map((test) => [test.id, test.name, test.kind, test.context, show(test.value)].join('\t'));
  const header = 'id\tname\tkind\tcontext\tpreset\tjob\tvalue\treason';
  fs.writeFileSync(path.join(options.out, 'faults.tsv'), [header, ...faults, ''].join('\n'));
  fs.writeFileSync(
    path.join(options.out, 'missed.tsv'),
    ['id\tname\tkind\tcontext\tvalue', ...missed, ''].join('\n'),
  );
  return faults;
}

async function main() {
  const started = Date.now();
  const only = options.only && new RegExp(options.only);
  const all = cases().filter((test) => !only || only.test(test.id) || only.test(test.context));
  const batches = Array.from({ length: Math.ceil(all.length / BATCH) }, (_, index) =>
    all.slice(index * BATCH, (index + 1) * BATCH),
  ).values();
  const browser = await launchBrowser();

  async function work() {
    const worker = new Worker(browser);
    for (const batch of batches) await worker.judge(batch);
    worker.close();
  }
  await Promise.all(Array.from({ length: Number(options.pages) }, work));
  await browser.close();

  const faults = writeLists(all);
  for (const line of faults) console.log(`changed ${line.replaceAll('\t', ' ')}`);
  const broken = all.filter((test) => test.faults.length > 0).length;
  const listed = all.filter((test) => test.listed).length;
  const missed = all.filter((test) => test.missed).length;
  const skipped = all.filter((test) => !test.loads).length;
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  if (faults.length > 0) console.log(`The lists are in ${options.out}`);
  console.log(
    `${all.length} cases in ${seconds} s: ${broken} change the picture (${faults.length} outputs), ` +
      `${listed} listed, ${missed} savings missed, ${skipped} skipped (Chromium does not load them)`,
  );
  if (broken > 0) process.exitCode = 1;
}

main();
