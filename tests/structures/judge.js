'use strict';

// npm run check:structures [-- OPTION...]: composes small documents from families of pieces
// (families.js), optimises each under the Default preset, with no job and with each job alone
// (configurations.js), and fails on a fault: an output that a renderer draws otherwise where it
// draws the input as Chromium does, an output that does not parse again or is no fixed point, an
// output of a job told what to remove that an unrelated sheet changes, or, from the editor's
// families (editor.js, where it is), twins that differ or a save that draws otherwise. Each fault
// is shrunk to a small document and listed by job and cause.
//
//   --seed N        the seed of the run (1)
//   --count N       how many documents, shared round the families that --only leaves (2000)
//   --only PATTERN  the families whose name matches this regular expression
//   --pages N       how many pages draw at once
//   --out FOLDER    where the lists of faults go (build/structures)
//   --shrink-seconds N  how long shrinking one fault may take (15; 0 lists it as found)
//
// A known difference that no longer shows fails a run of the whole default count or more. With
// ZUPH_ADDON set, nothing is built.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { build } = require('../../scripts/lib/cmake');
const { ensureDebianPackages, ensureNpmPackages } = require('../../scripts/lib/packages');
const { root, fail } = require('../../scripts/lib/shell');

const BATCH = 10;

/** How many documents a run judges unless told otherwise, as CI's does. */
const DEFAULT_COUNT = 2000;

const { values: options } = parseArgs({
  options: {
    seed: { type: 'string', default: '1' },
    count: { type: 'string', default: String(DEFAULT_COUNT) },
    only: { type: 'string' },
    pages: {
      type: 'string',
      default: String(Math.min(8, Math.ceil(os.availableParallelism() / 2))),
    },
    out: { type: 'string', default: path.join(root, 'build/structures') },
    'shrink-seconds': { type: 'string', default: '15' },
  },
});
if (!(Number(options['shrink-seconds']) >= 0)) fail('--shrink-seconds takes a number');
for (const name of ['count', 'pages'])
  if (!(Number(options[name]) >= 1)) fail(`--${name} takes a positive number`);

ensureDebianPackages('render');
ensureNpmPackages('pixelmatch', 'playwright-core', '@resvg/resvg-js', 'pngjs');
// Configured as the judge of values configures it, so that neither makes the other build again.
if (!process.env.ZUPH_ADDON) build('release', { tests: true, targets: ['zuph_addon'] });

const { KnownDifferences, RENDERERS } = require('../../scripts/render/known');
const { launchBrowser } = require('../../scripts/render/painter');
const { RendererPool } = require('../values/renderer_pool');
const { CONFIGURATIONS } = require('./configurations');
const { families, documentOf } = require('./families');
const { Worker } = require('./worker');
const { textOf } = require('./document');
const { Actor } = require('../..');

/**
 * Markup that a renderer reads otherwise than Chromium, each with the `job` whose fault in that
 * `renderer` is the renderer's own, and the `cause`: an entry stands for the documents that hold
 * its markup.
 */
const KNOWN = require('./known-differences.json');
const known = new KnownDifferences(KNOWN);
known.listedFor = (text, renderer, job) =>
  Object.keys(KNOWN).some((markup) => text.includes(markup) && known.listed(markup, renderer, job));

const EDITOR = path.join(__dirname, 'editor.js');

/** The documents of the run: round the families, each from a seed of its own. */
function testsOf(only) {
  const names = Object.keys(families).filter((name) => !only || only.test(name));
  return Array.from({ length: names.length === 0 ? 0 : Number(options.count) }, (_, index) => {
    const family = names[index % names.length];
    const id = `${options.seed}/${family}/${index}`;
    return { family, id, document: documentOf(family, id) };
  });
}

/** The editor's state, last in the root element, and its declaration. */
const STATE = /<([\w.-]+):state\b(?:[^>]*\/>|[^>]*>[^]*<\/\1:state>)(?=<\/[^>]+>\s*$)/;
const STATE_DECLARATION = /\s+xmlns:[\w.-]+="urn:zuph:state"/g;

/**
 * Whether a saved text is the document as the editor saves it untouched, but for the state, which
 * stays the root's last child for the files that hold it, and which a rule that counts the root's
 * children from the end sees (README says so). Such a pair is listed, not counted.
 */
function differsByStateAlone({ input, output }) {
  const bare = output.replace(STATE, '').replace(STATE_DECLARATION, '');
  return bare !== output && bare === new Actor(input).document().replace(STATE_DECLARATION, '');
}

/** The faults of the editor's pairs of texts that are to draw alike, and those listed. */
async function judgePairs(worker, pairs) {
  const differences = await worker.differencesEach(pairs);
  const found = pairs.flatMap((pair, index) =>
    differences[index].map(({ renderer, detail }) => ({
      ...pair,
      job: `editor:${pair.family}`,
      renderer,
      cause: 'drawn otherwise',
      detail,
    })),
  );
  const listed = found.filter(differsByStateAlone);
  return { faults: found.filter((fault) => !listed.includes(fault)), listed };
}

const show = (text) => JSON.stringify(text);

const HEADER =
  'family\tdocument\tconfiguration\tjob\trenderer\tcause\tdetail\tinput\toutput\tsheet';

function lineOf(family, id, fault) {
  return [
    family,
    id,
    fault.configuration?.name ?? fault.job,
    fault.job,
    fault.renderer ?? '-',
    fault.cause,
  ]
    .concat(
      [fault.detail, fault.input, fault.output, fault.sheet?.text].map((text) => show(text ?? '')),
    )
    .join('\t');
}

/** How many of `items` have each answer of `key`, as text. */
function tally(items, key, count = () => 1) {
  const counts = new Map();
  for (const item of items) counts.set(key(item), (counts.get(key(item)) ?? 0) + count(item));
  return [...counts].map(([answer, number]) => `${answer} ${number}`).join(', ') || 'none';
}

async function main() {
  const started = Date.now();
  const only = options.only ? new RegExp(options.only) : undefined;
  const all = testsOf(only);
  const batches = Array.from({ length: Math.ceil(all.length / BATCH) }, (_, index) =>
    all.slice(index * BATCH, (index + 1) * BATCH),
  ).values();
  const browser = await launchBrowser();
  const pool = new RendererPool({ children: Math.ceil(Number(options.pages) / 2) });
  const workers = Array.from(
    { length: Number(options.pages) },
    () =>
      new Worker(browser, pool.renderers, known, {
        shrinkSeconds: Number(options['shrink-seconds']),
      }),
  );
  const jobNames = CONFIGURATIONS.map(({ name }) => name).concat(
    Object.keys(CONFIGURATIONS[0].jobs),
  );
  for (const test of all)
    for (const markup of Object.keys(KNOWN).filter((each) => textOf(test.document).includes(each)))
      for (const renderer of RENDERERS) known.judged(markup, renderer, jobNames);

  await Promise.all(
    workers.map(async (worker) => {
      for (const batch of batches) await worker.judge(batch);
    }),
  );

  const editing = fs.existsSync(EDITOR)
    ? await require(EDITOR).judgeEditing({
        seed: Number(options.seed),
        count: Number(options.count),
        only,
      })
    : { runs: 0, families: {}, faults: [], pairs: [] };
  const { faults: pairFaults, listed: pairsListed } = await judgePairs(workers[0], editing.pairs);
  for (const worker of workers) worker.close();
  await browser.close();
  pool.close();

  const faults = all.flatMap((test) => test.faults.map((fault) => ({ test, fault })));
  const editorFaults = [
    ...editing.faults.map((fault) => ({
      ...fault,
      job: `editor:${fault.family}`,
      input: fault.document,
    })),
    ...pairFaults,
  ];
  const lines = [
    ...faults.map(({ test, fault }) => lineOf(test.family, test.id, fault)),
    ...editorFaults.map((fault) =>
      lineOf(`editor:${fault.family}`, show(fault.steps ?? ''), fault),
    ),
  ];
  const listed = [
    ...all.flatMap((test) => test.listed.map((fault) => lineOf(test.family, test.id, fault))),
    ...pairsListed.map((fault) =>
      lineOf(`editor:${fault.family}`, show(fault.steps), {
        ...fault,
        cause: "the editor's state, last in the root",
      }),
    ),
  ];
  fs.mkdirSync(options.out, { recursive: true });
  fs.writeFileSync(path.join(options.out, 'faults.tsv'), [HEADER, ...lines, ''].join('\n'));
  fs.writeFileSync(path.join(options.out, 'listed.tsv'), [HEADER, ...listed, ''].join('\n'));
  for (const { test, fault } of faults)
    console.log(
      `fault ${test.family} ${fault.job} ${fault.renderer ?? '-'} ${fault.cause}` +
        `${fault.detail ? `: ${fault.detail.slice(0, 80)}` : ''} ${fault.input}` +
        `${fault.sheet ? ` with ${fault.sheet.href}: ${fault.sheet.text}` : ''}`,
    );
  for (const fault of editorFaults)
    console.log(
      `fault editor:${fault.family} ${fault.job} ${fault.renderer ?? '-'} ${fault.cause} ${show(fault.steps ?? '')}`,
    );
  // A known difference shows in a run as long as CI's at least; a shorter one may miss it.
  const full = !only && Number(options.count) >= DEFAULT_COUNT;
  const stale = full ? known.stale() : [];
  for (const line of stale) console.log(`stale known difference: ${line}`);

  const judged = all.filter((test) => test.judged);
  const runs = judged.reduce((sum, test) => sum + test.runs, 0);
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  const shrinking = (workers.reduce((sum, worker) => sum + worker.shrinking, 0) / 1000).toFixed(0);
  if (lines.length > 0) console.log(`The lists are in ${options.out}`);
  console.log(
    `runs by family: ${tally(
      judged,
      ({ family }) => family,
      ({ runs: count }) => count,
    )}`,
  );
  const unsteady = all.reduce((sum, test) => sum + (test.unsteady ?? 0), 0);
  console.log(
    `documents by family: ${tally(all, ({ family }) => family)}; not read: ${all.length - judged.length}; ` +
      `faults that did not show again: ${unsteady}`,
  );
  if (editing.runs > 0)
    console.log(
      `editor runs by family: ${tally(
        Object.entries(editing.families),
        ([name]) => name,
        ([, count]) => count,
      )}`,
    );
  console.log(
    `faults by job and cause: ${tally(faults.map(({ fault }) => fault).concat(editorFaults), (fault) => `${fault.job} (${fault.cause}${fault.renderer ? `, ${fault.renderer}` : ''})`)}`,
  );
  console.log(
    `${all.length} documents, ${runs + editing.runs} runs in ${seconds} s ` +
      `(${shrinking} s of the workers' shrinking): ` +
      `${lines.length} faults, ${listed.length} listed`,
  );
  if (lines.length > 0 || stale.length > 0) process.exitCode = 1;
}

main();
