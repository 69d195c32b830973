'use strict';

// npm run check:render [-- OPTION... FILE...]: draws documents in Chromium before and after
// `optimise`, and fails if a picture changes. By default: tests/render and the whole corpus.
//
//   --preset NAME  Default (the default), Safe, or None for no jobs
//   --job NAME     this job alone, with its default options; may be repeated
//   --tenth        tests/render and a fixed tenth of the corpus
//   --own          tests/render alone
//   --pages N      how many documents to work on at once
//   --out FOLDER   where the evidence for each broken file goes (build/render)
//
// A FILE may also be a name as the report prints it. With ZUPH_ADDON set, nothing is built.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { build } = require('./lib/cmake');
const { corpusFolder, corpusFiles, readSvg } = require('./lib/corpus');
const { ensureDebianPackages, ensureNpmPackages } = require('./lib/packages');
const { root, fail } = require('./lib/shell');
const { filesUnder } = require('./lib/sources');

/**
 * For the name of a file, the `job` that changes its picture as intended (or a list of jobs that do
 * it alike), and the `cause`.
 */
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
ensureNpmPackages('pixelmatch', 'playwright-core');
if (!process.env.ZUPH_ADDON) build('release');

const { convertQuibConfig, extend } = require('..');
const { Cache } = require('./render/cache');
const { Checker } = require('./render/checker');
const { launchBrowser, painterVersion } = require('./render/painter');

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

/** Makes a fresh folder for a broken file, with those of `documents` that exist. */
function writeDocuments(name, documents) {
  const folder = path.join(options.out, `${name.replaceAll(path.sep, '_')}.broken`);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  for (const [stem, svg] of Object.entries(documents))
    if (svg !== undefined) fs.writeFileSync(path.join(folder, `${stem}.svg`), svg);
  return folder;
}

/** Reports on one file, and returns the count that it belongs to. */
async function check(checker, file, jobs) {
  const name = nameOf(file);
  const svg = readSvg(file);
  const moments = path.basename(path.dirname(file)) === 'animated' ? PAUSES : [undefined];
  if (!(await checker.loads(svg, moments[0]))) {
    if (file.startsWith(corpusFolder)) return 'skipped';
    throw new Error('Chromium does not load it');
  }

  const fault = await checker.fault(svg, jobs, moments);
  if (!fault) return 'same';
  const { job, input } = await checker.firstBreakingJob(svg, jobs, moments);
  if ([knownDifferences[name]?.job].flat().includes(job)) return 'listed';

  const folder = writeDocuments(name, { before: svg, 'before-job': input, after: fault.output });
  if (fault.output !== undefined) await checker.writePictures(folder, svg, fault);
  console.log(`broken ${name} [${job}] ${fault.reason}`);
  return 'broken';
}

async function main() {
  const jobs = chosenJobs();
  const queue = chosenFiles().values();
  const counts = { same: 0, listed: 0, broken: 0, skipped: 0, failed: 0 };
  const browser = await launchBrowser();
  const cache = new Cache(path.join(root, '.cache/render', `${painterVersion(browser)}.jsonl`));

  async function work() {
    const checker = new Checker(browser, cache);
    for (const file of queue) {
      const outcome = await check(checker, file, jobs).catch((error) => {
        if (!browser.isConnected()) throw error;
        console.log(`failed ${nameOf(file)}: ${error.message}`);
        return 'failed';
      });
      counts[outcome]++;
    }
    checker.close();
  }
  await Promise.all(Array.from({ length: Number(options.pages) }, work));
  await browser.close();

  const { same, listed, broken, skipped, failed } = counts;
  if (broken > 0) console.log(`The documents and pictures are in ${options.out}`);
  console.log(
    `${same + listed + broken} compared, ${broken} broken, ${listed} listed, ` +
      `${skipped} skipped (Chromium does not load them), ${failed} failed to draw`,
  );
  if (broken + failed > 0) process.exitCode = 1;
}

main();
