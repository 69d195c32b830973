'use strict';

// npm run check:values [-- OPTION...]: tries edge values of every attribute that has a content
// type, each in the contexts where it matters, as an attribute and, for a CSS property, as a
// declaration; and selectors that test attributes which jobs change. It fails if the output of
// `optimise`, with no job or with the Default preset, draws otherwise than the document as written
// in any of Chromium, resvg and librsvg that draws the document. It also lists every value of a
// property that a renderer draws otherwise in a rule than in a `style` attribute, where another
// draws the two alike.
//
//   --only PATTERN  the cases whose attribute id or context matches this regular expression
//   --pages N       how many pages draw at once
//   --out FOLDER    where the lists of faults, of savings missed and of the rest go (build/values)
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

ensureDebianPackages('render');
ensureNpmPackages('pixelmatch', 'playwright-core', '@resvg/resvg-js', 'pngjs');
if (!process.env.ZUPH_ADDON)
  build('release', { tests: true, targets: ['zuph_addon', 'print_vocabulary'] });

const { cases, gaps, MARK } = require('./cases');
const { selectorCases } = require('./selectors');
const { takenEach } = require('./probe');

const problems = gaps();
if (problems.length > 0)
  fail(`The table of values falls behind the vocabulary:\n${problems.join('\n')}`);

const { extend } = require('../..');
const { firstBreakingJob } = require('../../scripts/render/bisect');
const { MAX_DIFFERENCE } = require('../../scripts/render/checker');
const { KnownDifferences } = require('../../scripts/render/known');
const { Optimiser } = require('../../scripts/render/optimiser');
const { Painter, launchBrowser } = require('../../scripts/render/painter');
const { RendererPool } = require('./renderer_pool');

/**
 * For a case (its attribute id, context and value), the `job` that changes its picture as intended
 * in a `renderer`, and the `cause`: a fault that this job alone makes is listed, not counted.
 */
const known = new KnownDifferences(require('./known-differences.json'));

const PRESETS = { none: {}, Default: extend({ type: 'Default' }) };
/** Where the references of a case start in the answers of `compareEach`: after the outputs. */
const OUTPUTS = Object.keys(PRESETS).length;

/**
 * Whether the renderer `at` reads the input otherwise than another renderer that draws it: one of
 * them draws it like a reference (the document without the value, with `initial` or with the
 * family's first value) and the other does not, as resvg draws `stroke-width="12PX"` like the
 * document without it and Chromium like `12`. Its picture of the case is then no evidence that
 * the output changes the picture, and the case is listed apart. Two documents are alike here
 * only where a tenth of the pixels that a picture may lose to rounding differ, since a renderer
 * draws two spellings of one value to the same pixels, and a join of `round` differs from `miter`
 * in fewer pixels than rounding may move.
 */
function disagrees(at, answers, renderers, references) {
  const like = (index, reference) => {
    const share = answers[index]?.[OUTPUTS + reference];
    return typeof share === 'number' ? share <= renderers[index].threshold / 10 : undefined;
  };
  return renderers.some(
    (_, other) =>
      other !== at &&
      Array.from({ length: references }, (__, reference) => reference).some((reference) => {
        const [mine, theirs] = [like(at, reference), like(other, reference)];
        return mine !== undefined && theirs !== undefined && mine !== theirs;
      }),
  );
}

/**
 * The renderers that draw a `rule` case otherwise than its declaration inline, where another
 * renderer draws the two alike: resvg reads `marker` only in a sheet. A job that moves such a
 * declaration out of its rule changes the picture in them.
 */
function readApart(test, answers, renderers) {
  const at = OUTPUTS + test.references.length;
  const drawn = renderers.flatMap((renderer, index) => {
    const share = answers[index]?.[at];
    return typeof share === 'number' ? [{ renderer, share }] : [];
  });
  if (!drawn.some(({ renderer, share }) => share <= renderer.threshold / 10)) return [];
  return drawn
    .filter(({ renderer, share }) => share > renderer.threshold)
    .map(({ renderer }) => renderer.name);
}

/** Why an output breaks the picture, or undefined if it does not. */
function breakage(share, threshold) {
  if (share === null) return 'the output does not load';
  if (share > threshold) return `${(share * 100).toFixed(2)}% of the pixels differ`;
  return undefined;
}

/** Whether `output` holds the value as the case wrote it, byte for byte. */
const keptAsWritten = (output, { spelling }) => spelling !== undefined && output.includes(spelling);

/**
 * Whether resvg and librsvg draw a case too: where an output does not hold its value as written,
 * for the first value of its family in each context, for every selector and for every value in a
 * rule, which they are to draw inline as well. A value held byte for byte reads alike in the input
 * and the output, and what the jobs do around it is what they do for the first value, while
 * Chromium judges every case. Where every output is the input itself, only a rule needs drawing.
 */
function drawnEverywhere(test, outputs) {
  if (test.inline !== undefined) return true;
  const texts = Object.values(outputs).map(({ output }) => output ?? '');
  return (
    texts.some((text) => text !== test.svg) &&
    (test.way === 'selector' || test.first || texts.some((text) => !keptAsWritten(text, test)))
  );
}

/**
 * Whether a value has a form that a writer would spell shorter: white space around it or doubled,
 * a math function, a word in capitals, an exponent or a plus sign.
 */
const isEdge = (value) =>
  /^\s|\s$|\s\s|(?:calc|min|max|clamp)\(|\b[A-Z]{2,}|\d[eE][+-]?\d|(?:^|[\s,(])\+/.test(value);

const keyOf = (test) => `${test.id} ${test.context} ${show(test.value)}`;

/** Chromium, in a page of its own, with the same questions as the other two. */
class Chromium {
  name = 'Chromium';
  threshold = MAX_DIFFERENCE;
  #painter;

  constructor(browser) {
    this.#painter = new Painter(browser);
  }

  compareEach(lists) {
    return this.#painter.call('compareEach', lists);
  }
}

class Worker {
  #optimiser = new Optimiser();
  #renderers;
  #probe;

  constructor(browser, others) {
    this.#renderers = [new Chromium(browser), ...others];
    this.#probe = browser.newPage();
  }

  /** Judges a batch of cases: each gets `loads`, `faults`, `listed` and `missed`. */
  async judge(batch) {
    const outputs = [];
    for (const { svg } of batch) {
      const each = {};
      for (const [preset, jobs] of Object.entries(PRESETS))
        each[preset] = await this.#optimiser.optimise(svg, jobs);
      outputs.push(each);
    }
    const lists = batch.map(({ svg, references = [], inline }, index) => [
      svg,
      ...Object.values(outputs[index]).map(({ output }) => output ?? ''),
      ...references,
      ...(inline === undefined ? [] : [inline]),
    ]);
    const everywhere = batch.map((test, index) => drawnEverywhere(test, outputs[index]));
    const shares = await Promise.all(
      this.#renderers.map((renderer) => this.#compare(renderer, lists, everywhere)),
    );
    const page = await this.#probe;
    const probed = batch.filter(({ probe }) => probe);
    const pairs = probed.map(({ probe, bare }) => [probe, bare]);
    const answers = await page.evaluate(takenEach, { pairs, mark: MARK.split('=')[0] });
    const taken = new Map(probed.map((test, index) => [test, answers[index]]));

    for (const [index, test] of batch.entries()) {
      test.faults = [];
      test.disputed = [];
      test.listed = false;
      test.loads = false;
      test.apart = [];
      for (const [at, renderer] of this.#renderers.entries()) {
        const drawn = shares[at][index];
        if (drawn === null) continue;
        test.loads = true;
        const answers = shares.map((each) => each[index]);
        const references = test.references?.length ?? 0;
        const reads = at === 0 || !disagrees(at, answers, this.#renderers, references);
        await this.#judgeIn(renderer, test, outputs[index], drawn, reads);
      }
      if (test.inline !== undefined)
        test.apart = readApart(
          test,
          shares.map((each) => each[index]),
          this.#renderers,
        );
      const { output } = outputs[index].Default;
      test.missed =
        test.faults.length === 0 &&
        taken.get(test) &&
        isEdge(test.value) &&
        keptAsWritten(output ?? '', test);
    }
  }

  /** A renderer's answers for each list: resvg and librsvg compare those that `everywhere` marks. */
  async #compare(renderer, lists, everywhere) {
    if (renderer.name === 'Chromium') return renderer.compareEach(lists);
    const changed = lists.filter((_, index) => everywhere[index]);
    const answers = await renderer.compareEach(changed);
    const byList = new Map(changed.map((list, index) => [list, answers[index]]));
    return lists.map((list) => (byList.has(list) ? byList.get(list) : list.slice(1).map(() => 0)));
  }

  /**
   * Adds to the case's faults those of its outputs that break the picture in `renderer`, or to its
   * disputed outputs, where the renderer does not `read` the input as the others do.
   */
  async #judgeIn(renderer, test, outputs, drawn, reads) {
    const key = keyOf(test);
    for (const [at, [preset, { output, error }]] of Object.entries(outputs).entries()) {
      known.judged(key, renderer.name, Object.keys(PRESETS[preset]));
      const reason = error ? `optimise failed: ${error}` : breakage(drawn[at], renderer.threshold);
      if (!reason) continue;
      const { job } = await firstBreakingJob(PRESETS[preset], (jobs) =>
        this.#breaks(renderer, test.svg, jobs),
      );
      if (known.listed(key, renderer.name, job)) test.listed = true;
      else
        (reads ? test.faults : test.disputed).push({
          renderer: renderer.name,
          preset,
          reason,
          job,
        });
    }
  }

  async #breaks(renderer, svg, jobs) {
    const { output } = await this.#optimiser.optimise(svg, jobs);
    if (output === svg) return false;
    const [shares] = await renderer.compareEach([[svg, output ?? '']]);
    return shares !== null && breakage(shares[0], renderer.threshold) !== undefined;
  }

  close() {
    this.#optimiser.close();
  }
}

const show = (value) => JSON.stringify(value);

/** How many cases have each answer of `key` (none counted for undefined), as text. */
function tally(all, key) {
  const counts = new Map();
  for (const test of all) {
    const answer = key(test);
    if (answer !== undefined) counts.set(answer, (counts.get(answer) ?? 0) + 1);
  }
  return [...counts].map(([answer, count]) => `${count} ${answer}`).join(', ') || 'none';
}

/** The lines of a list of outputs, `faults` or `disputed`, with a header. */
function linesOf(all, list) {
  const header = 'way\tid\tname\tkind\tcontext\trenderer\tpreset\tjob\tvalue\treason';
  const lines = all.flatMap((test) =>
    test[list].map(({ renderer, preset, job, reason }) =>
      [test.way, test.id, test.name, test.kind, test.context, renderer, preset, job]
        .concat([show(test.value), reason])
        .join('\t'),
    ),
  );
  return [header, ...lines];
}

/** A line for each `rule` case that a renderer reads otherwise than inline. */
const apartLines = (all) =>
  all
    .filter((test) => test.apart.length > 0)
    .map((test) =>
      [test.id, test.name, test.kind, test.context, test.apart.join(','), show(test.value)].join(
        '\t',
      ),
    );

function writeLists(all) {
  fs.mkdirSync(options.out, { recursive: true });
  const [, ...faults] = linesOf(all, 'faults');
  const missed = all
    .filter((test) => test.missed)
    .map((test) => [test.id, test.name, test.kind, test.context, show(test.value)].join('\t'));
  const write = (name, lines) =>
    fs.writeFileSync(path.join(options.out, name), [...lines, ''].join('\n'));
  write('faults.tsv', linesOf(all, 'faults'));
  write('disputed.tsv', linesOf(all, 'disputed'));
  write('missed.tsv', ['id\tname\tkind\tcontext\tvalue', ...missed]);
  write('apart.tsv', ['id\tname\tkind\tcontext\trenderers\tvalue', ...apartLines(all)]);
  return faults;
}

async function main() {
  const started = Date.now();
  const only = options.only && new RegExp(options.only);
  const all = [...cases(), ...selectorCases()].filter(
    (test) => !only || only.test(test.id) || only.test(test.context),
  );
  const batches = Array.from({ length: Math.ceil(all.length / BATCH) }, (_, index) =>
    all.slice(index * BATCH, (index + 1) * BATCH),
  ).values();
  const browser = await launchBrowser();
  const pool = new RendererPool({ children: Math.ceil(Number(options.pages) / 2) });

  async function work() {
    const worker = new Worker(browser, pool.renderers);
    for (const batch of batches) await worker.judge(batch);
    worker.close();
  }
  await Promise.all(Array.from({ length: Number(options.pages) }, work));
  await browser.close();
  pool.close();

  const faults = writeLists(all);
  for (const line of faults) console.log(`changed ${line.replaceAll('\t', ' ')}`);
  const stale = only ? [] : known.stale();
  for (const line of stale) console.log(`stale known difference: ${line}`);
  for (const line of apartLines(all)) console.log(`read apart ${line.replaceAll('\t', ' ')}`);
  const broken = all.filter((test) => test.faults.length > 0).length;
  const listed = all.filter((test) => test.listed).length;
  const missed = all.filter((test) => test.missed).length;
  const skipped = all.filter((test) => !test.loads).length;
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  if (faults.length > 0) console.log(`The lists are in ${options.out}`);
  console.log(
    `${tally(all, ({ way }) => way)}; unjudged: ${tally(all, ({ unjudged }) => unjudged)}; ` +
      `read otherwise than by another renderer: ${tally(all, ({ disputed }) => disputed[0]?.renderer)}; ` +
      `read otherwise in a rule than inline: ${tally(all, ({ apart }) => apart.join(', ') || undefined)}`,
  );
  console.log(
    `${all.length} cases in ${seconds} s: ${broken} change the picture (${faults.length} outputs), ` +
      `${listed} listed, ${missed} savings missed, ${skipped} skipped (no renderer draws them)`,
  );
  if (broken > 0 || stale.length > 0) process.exitCode = 1;
}

main();
