'use strict';

// npm run check:render [-- OPTION... FILE...]: draws documents in Chromium, resvg and librsvg
// before and after `optimise`, and fails if a picture changes in any renderer that draws the
// document as written. By default: tests/render and the whole corpus.
//
//   --preset NAME  Default (the default), Safe, or None for no jobs
//   --job NAME     this job alone, with its default options; may be repeated
//   --tenth        tests/render and a fixed tenth of the corpus
//   --own          tests/render alone
//   --pages N      how many documents to work on at once
//   --out FOLDER   where the evidence for each broken file goes (build/render)
//
// A FILE may also be a name as the report prints it. With ZUPH_ADDON set, nothing is built. A
// known difference that no longer shows fails the check too, unless jobs or files are chosen.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { build } = require('./lib/cmake');
const { corpusFolder, corpusFiles, readSvg } = require('./lib/corpus');
const { ensureDebianPackages, ensureNpmPackages } = require('./lib/packages');
const { root, fail } = require('./lib/shell');
const { filesUnder } = require('./lib/sources');

/** For the name of a file, the differences that are no fault of ours: see render/known.js. */
const knownDifferences = require('../tests/render/known-differences.json');

/** When the documents in a folder named "animated" are compared, in seconds. */
const PAUSES = [0, 0.7, 1.5, 2.6, 5];

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    preset: { type: 'string', default: 'Default' },
    job: { type: 'string', multiple: true },
    tenth: { type: 'boolean' },
    own: { type: 'boolean' },
    pages: { type: 'string', default: String(Math.ceil(os.availableParallelism() / 2)) },
    out: { type: 'string', default: path.join(root, 'build/render') },
  },
});
if (!(Number(options.pages) >= 1)) fail('--pages takes a positive number');

ensureDebianPackages('render');
ensureNpmPackages('pixelmatch', 'playwright-core', 'pngjs', '@resvg/resvg-js');
if (!process.env.ZUPH_ADDON) build('release');

const { convertQuibConfig, extend } = require('..');
const { firstBreakingJob } = require('./render/bisect');
const { Cache } = require('./render/cache');
const { Checker } = require('./render/checker');
const { KnownDifferences } = require('./render/known');
const { Optimiser } = require('./render/optimiser');
const { Painter, launchBrowser, painterVersion } = require('./render/painter');
const { openRenderers } = require('./render/renderers');
const { sheetBeside, withSheetInPlace } = require('./render/sheet-in-place');
const { StillPainter } = require('./render/still-painter');

function chosenJobs() {
  return options.job ? convertQuibConfig(options.job) : extend({ type: options.preset });
}

function chosenFiles() {
  if (positionals.length > 0)
    return positionals.map((name) => path.resolve(fs.existsSync(name) ? '' : corpusFolder, name));
  const own = filesUnder(['tests/render'], /\.svg$/).map((file) => path.join(root, file));
  if (options.own) return own;
  return [...own, ...corpusFiles().filter((_, index) => !options.tenth || index % 10 === 0)];
}

function nameOf(file) {
  const base = [corpusFolder, root].find((folder) => file.startsWith(folder + path.sep));
  return base ? path.relative(base, file) : file;
}

/** Makes a fresh folder for a broken file, with those of `documents` that exist, and its sheet. */
function writeDocuments(name, documents, sheet) {
  const folder = path.join(options.out, `${name.replaceAll(path.sep, '_')}.broken`);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  for (const [stem, svg] of Object.entries(documents))
    if (svg !== undefined) fs.writeFileSync(path.join(folder, `${stem}.svg`), svg);
  if (sheet) fs.writeFileSync(path.join(folder, sheet.href), sheet.text);
  return folder;
}

/**
 * Optimises one document, once for each configuration, into `{ output, drawn }` or `{ error }`:
 * `drawn` is the output as the renderers draw it, with the sheet that it imports in place.
 */
function outputsOf(optimiser, svg, sheet) {
  const outputs = new Map();
  const withDrawn = ({ output, error }) =>
    error !== undefined ? { error } : { output, drawn: withSheetInPlace(output, sheet) };
  return (jobs) => {
    const key = JSON.stringify(jobs);
    if (!outputs.has(key)) outputs.set(key, optimiser.optimise(svg, jobs).then(withDrawn));
    return outputs.get(key);
  };
}

/** How one renderer sees the file, drawn as `drawn`: its outcome, and the first breaking job. */
async function judge(checker, drawn, moments, outputOf, jobs) {
  const breaks = async (config) => {
    const output = await outputOf(config);
    return (
      output.error !== undefined ||
      (await checker.fault(drawn, output.drawn, moments)) !== undefined
    );
  };
  const { output, drawn: drawnOutput, error } = await outputOf(jobs);
  if (error !== undefined) {
    const { job, before } = await firstBreakingJob(jobs, breaks);
    return { job, before, reason: `optimise failed: ${error}` };
  }
  const fault = await checker.fault(drawn, drawnOutput, moments);
  if (!fault) return undefined;
  const { job, before } = await firstBreakingJob(jobs, breaks);
  return { job, before, output, drawnOutput, ...fault };
}

/** Reports on one file in each renderer, and counts the outcomes. */
async function check(checkers, optimiser, file, jobs, { counts, known }) {
  const name = nameOf(file);
  const svg = readSvg(file);
  const sheet = sheetBeside(file);
  const drawn = withSheetInPlace(svg, sheet);
  const animated = path.basename(path.dirname(file)) === 'animated';
  const outputOf = outputsOf(optimiser, svg, sheet);
  const documents = { before: svg };
  const evidence = [];

  for (const checker of checkers) {
    const { renderer } = checker;
    const moments = animated && renderer === 'Chromium' ? PAUSES : [undefined];
    if (!(await checker.loads(drawn, moments[0]))) {
      if (renderer === 'Chromium' && !file.startsWith(corpusFolder))
        throw new Error('Chromium does not load it');
      counts[renderer].skipped++;
      continue;
    }
    known.judged(name, renderer, Object.keys(jobs));
    const fault = await judge(checker, drawn, moments, outputOf, jobs);
    if (!fault) counts[renderer].same++;
    else if (known.listed(name, renderer, fault.job)) counts[renderer].listed++;
    else {
      counts[renderer].broken++;
      console.log(`broken ${name} [${fault.job}] in ${renderer}: ${fault.reason}`);
      documents.after = fault.output;
      if (fault.before) documents[`${renderer}-before-job`] = (await outputOf(fault.before)).output;
      evidence.push([checker, fault]);
    }
  }
  if (evidence.length === 0) return;
  const folder = writeDocuments(name, documents, sheet);
  for (const [checker, { drawnOutput, moment }] of evidence)
    if (drawnOutput !== undefined) await checker.writePictures(folder, drawn, drawnOutput, moment);
}

/** A painter for each renderer, and a cache of its results. */
function openPainters(browser) {
  const { resvg, librsvg } = openRenderers({ processes: Number(options.pages) });
  const cacheOf = (version) => new Cache(path.join(root, '.cache/render', `${version}.jsonl`));
  const painters = [
    { version: painterVersion(browser), open: () => new Painter(browser) },
    ...[resvg, librsvg].map((renderer) => ({
      version: renderer.version,
      open: () => new StillPainter(renderer),
    })),
  ].map(({ version, open }) => ({ cache: cacheOf(version), open }));
  const close = () => {
    resvg.close();
    librsvg.close();
  };
  return { painters, close };
}

function summary(renderer, { same, listed, broken, skipped }) {
  return (
    `${renderer}: ${same + listed + broken} compared, ${broken} broken, ${listed} listed, ` +
    `${skipped} skipped (it does not draw them)`
  );
}

async function main() {
  const started = Date.now();
  const jobs = chosenJobs();
  const queue = chosenFiles().values();
  const renderers = ['Chromium', 'resvg', 'librsvg'];
  const zero = () => ({ same: 0, listed: 0, broken: 0, skipped: 0 });
  const counts = Object.fromEntries(renderers.map((renderer) => [renderer, zero()]));
  const known = new KnownDifferences(knownDifferences);
  let failed = 0;
  const browser = await launchBrowser();
  const { painters, close } = openPainters(browser);

  async function work() {
    const checkers = painters.map(({ cache, open }) => new Checker(open(), cache));
    const optimiser = new Optimiser();
    for (const file of queue) {
      await check(checkers, optimiser, file, jobs, { counts, known }).catch((error) => {
        if (!browser.isConnected()) throw error;
        console.log(`failed ${nameOf(file)}: ${error.message}`);
        failed++;
      });
    }
    optimiser.close();
  }
  await Promise.all(Array.from({ length: Number(options.pages) }, work));
  await browser.close();
  close();

  const broken = renderers.reduce((sum, renderer) => sum + counts[renderer].broken, 0);
  const wholeRun = !options.job && positionals.length === 0;
  const stale = wholeRun ? known.stale() : [];
  for (const line of stale) console.log(`stale known difference ${line}`);
  if (broken > 0) console.log(`The documents and pictures are in ${options.out}`);
  for (const renderer of renderers) console.log(summary(renderer, counts[renderer]));
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  console.log(`${failed} failed to draw, ${stale.length} stale known differences, in ${seconds} s`);
  if (broken + failed + stale.length > 0) process.exitCode = 1;
}

main();
