'use strict';

// Judges generated documents: optimises each under every configuration, reads each output back,
// draws each distinct output once in Chromium and, where it differs from the input text, in resvg
// and librsvg, and shrinks every fault to a small document that still shows it.

const { firstBreakingJob } = require('../../scripts/render/bisect');
const { MAX_DIFFERENCE } = require('../../scripts/render/checker');
const { Optimiser } = require('../../scripts/render/optimiser');
const { Painter } = require('../../scripts/render/painter');
const { SIDE } = require('../../scripts/render/renderers');
const { withSheetInPlace } = require('../../scripts/render/sheet-in-place');
const { CONFIGURATIONS, DEFAULT } = require('./configurations');
const { element, importedSheet, shrink, textOf } = require('./document');

/**
 * The share of the pixels in which a renderer's picture of an input may differ from Chromium's and
 * still count as drawn alike: edges and glyphs are shaded otherwise by each, but a tile that one
 * of them colours otherwise moves a ninth of the picture.
 */
const AGREEMENT = 0.02;

/** How many smaller documents shrinking tries for a fault, at most. */
const SHRINKING_BUDGET = 300;

const CAUSES = {
  picture: 'drawn otherwise',
  reparse: 'does not parse again',
  fixedPoint: 'no fixed point',
  fails: 'optimise fails',
  unrelated: 'unlike beside a sheet that matches nothing',
};

/**
 * A sheet that tests the attributes that the jobs told what to remove look at, for values that no
 * piece has: it matches nothing, and so changes nothing that they are to do.
 */
const UNRELATED_RULE =
  ['fill', 'data-q', 'class', 'id', 'stroke'].map((name) => `[${name}="none-such"]`).join() + '{}';

/**
 * The document with a `<style>` of UNRELATED_RULE first in its root, in the root's namespace, and
 * what finds that element in an output, which writes the rule as it likes.
 */
function withUnrelatedSheet(document) {
  const result = structuredClone(document);
  const prefix = result.root.name.includes(':') ? `${result.root.name.split(':')[0]}:` : '';
  result.root.children.unshift(element(`${prefix}style`, {}, [{ rules: [UNRELATED_RULE] }]));
  return {
    document: result,
    written: new RegExp(`<${prefix}style>[^<]*none-such[^<]*</${prefix}style>`),
  };
}

/** Chromium, in a page of its own, with the questions of the renderers of the pool. */
class Chromium {
  name = 'Chromium';
  threshold = MAX_DIFFERENCE;
  #painter;
  #pictures = new Map();

  constructor(browser) {
    this.#painter = new Painter(browser);
  }

  /**
   * As `compareEach` of canvas.mjs. A page that hangs or crashes is replaced, and the lists are
   * asked again once; then they count as not drawn, which is no evidence.
   */
  async compareEach(lists) {
    for (let attempt = 0; attempt < 2; attempt++) {
      try {
        return await this.#painter.call('compareEach', lists);
      } catch {
        // The painter opens a new page at the next call.
      }
    }
    return lists.map(() => null);
  }

  /** The pictures of `svg` in both slots, or undefined where it does not draw. */
  async #draw(svg) {
    try {
      const drawn =
        (await this.#painter.draw('before', svg)) && (await this.#painter.draw('after', svg));
      return drawn ? await this.#painter.pictures() : undefined;
    } catch {
      return undefined;
    }
  }

  /** Chromium's picture of `svg`, as a document that draws it as an image of SIDE × SIDE pixels. */
  async pictureOf(svg) {
    if (!this.#pictures.has(svg)) {
      // Both slots, as `pictures` compares them.
      const drawn = await this.#draw(svg);
      const png = drawn && drawn.before.toString('base64');
      this.#pictures.set(
        svg,
        png &&
          `<svg xmlns="http://www.w3.org/2000/svg" width="${SIDE}" height="${SIDE}">` +
            `<image width="${SIDE}" height="${SIDE}" href="data:image/png;base64,${png}"/></svg>`,
      );
      if (this.#pictures.size > 200) this.#pictures.delete(this.#pictures.keys().next().value);
    }
    return this.#pictures.get(svg);
  }
}

/** Why a share of differing pixels breaks the picture, or undefined if it does not. */
function breakage(share, threshold) {
  if (share === null) return 'the output does not draw';
  if (share === 1) return 'another size';
  if (share > threshold) return `${(share * 100).toFixed(2)}% of the pixels differ`;
  return undefined;
}

class Worker {
  #optimiser = new Optimiser();
  #chromium;
  #renderers;
  #known;

  #shrinkSeconds;

  /** `shrinkSeconds` bounds the time that shrinking one fault takes. */
  constructor(browser, pool, known, { shrinkSeconds = 15 } = {}) {
    this.#chromium = new Chromium(browser);
    this.#renderers = [this.#chromium, ...pool];
    this.#known = known;
    this.#shrinkSeconds = shrinkSeconds;
  }

  /** Judges a batch of `{ family, id, document }`: each gets `runs`, `faults` and `listed`. */
  async judge(batch) {
    for (const test of batch) await this.#optimiseAll(test);
    const judged = batch.filter((test) => test.outputs);
    const shares = await Promise.all(
      this.#renderers.map((renderer) => this.#compare(renderer, judged)),
    );
    for (const [index, test] of judged.entries())
      for (const [at, renderer] of this.#renderers.entries())
        await this.#judgePictures(test, renderer, shares[at][index]);
    for (const test of judged) {
      await this.#settle(test);
      // A long run holds thousands of tests: each keeps what it found, not its outputs.
      test.judged = true;
      test.outputs = undefined;
      test.input = undefined;
    }
  }

  /** Optimises a test under every configuration and notes the faults of the texts. */
  async #optimiseAll(test) {
    test.faults = [];
    test.listed = [];
    test.runs = 0;
    test.input = textOf(test.document);
    if ((await this.#optimiser.optimise(test.input, {})).error) return;
    test.outputs = [];
    const again = new Map();
    for (const configuration of CONFIGURATIONS) {
      const { output, error } = await this.#optimiser.optimise(test.input, configuration.jobs);
      test.runs++;
      test.outputs.push({ configuration, output });
      if (error) {
        this.#note(test, configuration, { kind: 'fails', detail: error });
        continue;
      }
      const key = `${JSON.stringify(configuration.again)}\n${output}`;
      if (!again.has(key)) again.set(key, await this.#readBack(output, configuration.again));
      const kind = again.get(key);
      if (kind) this.#note(test, configuration, { kind });
      if (configuration.unrelatedSheet && (await this.#unlike(test.document, configuration.jobs)))
        this.#note(test, configuration, { kind: 'unrelated' });
    }
  }

  /** 'reparse' or 'fixedPoint' where `output` is no text that reads back as itself, else undefined. */
  async #readBack(output, jobs) {
    const { output: again, error } = await this.#optimiser.optimise(output, jobs);
    if (error) return 'reparse';
    return again === output ? undefined : 'fixedPoint';
  }

  /**
   * Whether a job's output differs with a sheet that tests an attribute that nothing has: both
   * outputs, the sheet taken out, are read and written again so that values held as written in one
   * and read in the other compare alike.
   */
  async #unlike(document, jobs) {
    const { document: other, written } = withUnrelatedSheet(document);
    const [{ output: plain }, { output: sheeted }] = [
      await this.#optimiser.optimise(textOf(document), jobs),
      await this.#optimiser.optimise(textOf(other), jobs),
    ];
    if (plain === undefined || sheeted === undefined || !written.test(sheeted)) return false;
    const [a, b] = [
      await this.#optimiser.optimise(plain, {}),
      await this.#optimiser.optimise(sheeted.replace(written, ''), {}),
    ];
    return a.output !== undefined && b.output !== undefined && a.output !== b.output;
  }

  /** Each distinct output text that is to draw as the input does. */
  static drawnOutputs(test) {
    return [
      ...new Set(
        test.outputs
          .filter(({ configuration, output }) => configuration.drawn && output !== undefined)
          .map(({ output }) => output),
      ),
    ];
  }

  /** A renderer's answers for each test: resvg and librsvg draw only outputs unlike the input. */
  async #compare(renderer, tests) {
    const sheetOf = (test) => importedSheet(test.document);
    const lists = tests.map((test) => {
      const outputs = Worker.drawnOutputs(test).filter(
        (output) => renderer === this.#chromium || output !== test.input,
      );
      return [test.input, ...outputs].map((text) => withSheetInPlace(text, sheetOf(test)));
    });
    const asked = lists.filter((list) => list.length > 1);
    const answers = asked.length > 0 ? await renderer.compareEach(asked) : [];
    const byList = new Map(asked.map((list, index) => [list, answers[index]]));
    return lists.map((list, index) => {
      const outputs = Worker.drawnOutputs(tests[index]).filter(
        (output) => renderer === this.#chromium || output !== tests[index].input,
      );
      const shares = byList.get(list);
      return shares === undefined
        ? new Map()
        : shares === null
          ? null
          : new Map(outputs.map((output, at) => [output, shares[at]]));
    });
  }

  /** Notes the outputs that `renderer` draws otherwise than the input, if it draws the input alike. */
  async #judgePictures(test, renderer, shares) {
    if (shares === null) return;
    const broken = [...shares].filter(([, share]) => breakage(share, renderer.threshold));
    if (broken.length === 0) return;
    const input = withSheetInPlace(test.input, importedSheet(test.document));
    for (const [output, share] of broken)
      if (renderer === this.#chromium || (await this.#agrees(renderer, input, share)))
        for (const { configuration } of test.outputs.filter(
          (each) => each.output === output && each.configuration.drawn,
        ))
          this.#note(test, configuration, {
            kind: 'picture',
            renderer: renderer.name,
            detail: breakage(share, renderer.threshold),
          });
  }

  /**
   * Whether `renderer` draws the text of a document as Chromium does: within AGREEMENT, and in
   * fewer pixels than half the `share` that an output moves, or else the renderer's misreading of
   * the input may be all that the output mends.
   */
  async #agrees(renderer, input, share) {
    const picture = await this.#chromium.pictureOf(input);
    if (!picture) return false;
    const [shares] = await renderer.compareEach([[input, picture]]);
    const bound = Math.min(AGREEMENT, share === null ? 1 : share / 2);
    return shares !== null && shares[0] !== null && shares[0] <= bound;
  }

  #note(test, configuration, fault) {
    test.faults.push({ ...fault, configuration, cause: CAUSES[fault.kind] });
  }

  /**
   * The faults of a test but those that the output with no job shows already, which are the
   * writer's: where it draws otherwise, or does not read back, the outputs of the jobs that leave
   * the same piece as it is show the same fault.
   */
  static #own(test) {
    const writers = test.faults.filter(({ configuration }) => configuration.name === 'none');
    const same = (a, b) => a.kind === b.kind && a.renderer === b.renderer;
    return test.faults.filter(
      (fault) =>
        fault.configuration.name === 'none' || !writers.some((writer) => same(writer, fault)),
    );
  }

  /** The milliseconds that shrinking took, in all. */
  shrinking = 0;

  /** Finds the job of each fault, shrinks its document, and moves those that are known to `listed`. */
  async #settle(test) {
    const started = Date.now();
    await this.#settleEach(test);
    this.shrinking += Date.now() - started;
  }

  async #settleEach(test) {
    const faults = Worker.#own(test);
    test.faults = [];
    for (const fault of faults) {
      const { configuration } = fault;
      let jobs = configuration.jobs;
      fault.job = configuration.name;
      if (configuration.name === 'Default') {
        const { job, before } = await firstBreakingJob(DEFAULT, (prefix) =>
          this.#shows(fault, test.document, prefix),
        );
        fault.job = job;
        if (before) jobs = { ...before, [job]: DEFAULT[job] };
      }
      // A picture that changes from one drawing to the next, as a renderer that runs out of time
      // under load draws nothing, is no fault.
      if (fault.job === 'unknown' || !(await this.#shows(fault, test.document, jobs))) {
        test.unsteady = (test.unsteady ?? 0) + 1;
        continue;
      }
      const deadline = Date.now() + this.#shrinkSeconds * 1000;
      fault.shrunk = await shrink(test.document, (document) => this.#shows(fault, document, jobs), {
        budget: SHRINKING_BUDGET,
        deadline,
      });
      fault.input = textOf(fault.shrunk);
      fault.output = (await this.#optimiser.optimise(fault.input, jobs)).output ?? '';
      fault.sheet = importedSheet(fault.shrunk);
      // A renderer's misreading is known by markup that the shrunk document still needs.
      const listed =
        fault.renderer && this.#known.listedFor(fault.input, fault.renderer, fault.job);
      (listed ? test.listed : test.faults).push(fault);
    }
  }

  /** Whether a document shows the fault of that kind, in that renderer, under `jobs`. */
  async #shows(fault, document, jobs) {
    const input = textOf(document);
    if ((await this.#optimiser.optimise(input, {})).error) return false;
    const { output, error } = await this.#optimiser.optimise(input, jobs);
    if (fault.kind === 'fails') return error !== undefined;
    if (error !== undefined) return false;
    if (fault.kind === 'unrelated') return this.#unlike(document, jobs);
    if (fault.kind !== 'picture')
      return (await this.#readBack(output, fault.configuration.again)) === fault.kind;
    if (output === input) return false;
    const renderer = this.#renderers.find(({ name }) => name === fault.renderer);
    const sheet = importedSheet(document);
    const [shares] = await renderer.compareEach([
      [input, output].map((text) => withSheetInPlace(text, sheet)),
    ]);
    if (shares === null || !breakage(shares[0], renderer.threshold)) return false;
    return (
      renderer === this.#chromium ||
      this.#agrees(renderer, withSheetInPlace(input, sheet), shares[0])
    );
  }

  /**
   * For each pair of texts `{ input, output }` that are to draw alike, the renderers that draw them
   * otherwise, of those that draw the input as Chromium does, as `{ renderer, detail }`.
   */
  async differencesEach(pairs) {
    const found = pairs.map(() => []);
    for (const renderer of this.#renderers) {
      const asked = pairs.flatMap((pair, index) =>
        renderer === this.#chromium || pair.input !== pair.output ? [index] : [],
      );
      for (let from = 0; from < asked.length; from += 20) {
        const chunk = asked.slice(from, from + 20);
        const answers = await renderer.compareEach(
          chunk.map((index) => [pairs[index].input, pairs[index].output]),
        );
        for (const [at, index] of chunk.entries()) {
          const detail = answers[at] && breakage(answers[at][0], renderer.threshold);
          if (
            detail &&
            (renderer === this.#chromium ||
              (await this.#agrees(renderer, pairs[index].input, answers[at][0])))
          )
            found[index].push({ renderer: renderer.name, detail });
        }
      }
    }
    return found;
  }

  close() {
    this.#optimiser.close();
  }
}

module.exports = { Worker, CAUSES, AGREEMENT };
