'use strict';

// The editor's families of the judge of structures. Each run takes a small generated document and
// a random sequence of the Actor's members, and takes each step on two editors: one that keeps its
// tree, and a twin that saves and loads again after every step. Both must throw alike, refuse
// without change, and save the same text, in which every element has the namespace it had, and
// which loads and saves again byte for byte. Sequences that only select or move the selection
// give pairs of texts that must draw alike.

const { Actor } = require('../..');
const { Random } = require('./random');
const { FAMILIES, documentOf, writeDocument } = require('./editor-documents');
const { editSteps, selectionSteps, take, show } = require('./editor-steps');

/** The share of runs that only select, and give a pair to draw. */
const SELECTION_SHARE = 0.25;
/** The node ids that an edit sequence selects one by one at its end. */
const PROBED = 16;
/** The share of edit sequences that end with that probe, which costs as much as the rest. */
const PROBE_SHARE = 0.25;
/** The runs of the sequence and of the document that a shrink may try, for each fault. */
const SHRINK_TRIES = 600;
/** Faults of one family and cause beyond these are shrunk with fewer tries. */
const FULLY_SHRUNK = 3;
const SHRINK_TRIES_AFTER = 60;
/**
 * Past this size a run stops after the step that reached it: copying, pasting and cloning a whole
 * subtree again and again squares the document at each round, and the checks are no stronger for
 * a document of hundreds of megabytes than for one of a hundred kilobytes.
 */
const MAX_TEXT = 100_000;

/** The text of an editor, with the ids that `clone` draws at random numbered in order instead. */
function textOf(text) {
  const names = new Map();
  return text.replace(/clone\d+/g, (id) => {
    if (!names.has(id)) names.set(id, `clone${names.size}`);
    return names.get(id);
  });
}

const TOKENS =
  /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!\[CDATA\[[\s\S]*?\]\]>|<(\/?)([^\s/>]+)((?:\s+[^\s=]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>/g;
const ATTRIBUTES = /([^\s=]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;

/** The names of the elements of a saved text that stand in no namespace. */
function withoutNamespace(text) {
  const scopes = [new Map([['xml', 'http://www.w3.org/XML/1998/namespace']])];
  const lost = [];
  for (const [, closing, name, attrs, empty] of text.matchAll(TOKENS)) {
    if (!name) continue;
    if (closing) {
      scopes.pop();
      continue;
    }
    const scope = new Map(scopes.at(-1));
    for (const [, attr, double, single] of attrs.matchAll(ATTRIBUTES)) {
      if (attr === 'xmlns') scope.set('', double ?? single);
      else if (attr.startsWith('xmlns:')) scope.set(attr.slice(6), double ?? single);
    }
    const prefix = name.includes(':') ? name.split(':')[0] : '';
    if (!scope.get(prefix)) lost.push(name);
    if (!empty) scopes.push(scope);
  }
  return lost;
}

/** A text without its namespace declarations, to tell a difference of their places alone. */
const undeclared = (text) => text.replace(/\s+xmlns(?::[^\s=]+)?="[^"]*"/g, '');
/** A text without white space, to tell a difference of white space alone. */
const unspaced = (text) => text.replace(/\s+/g, '');

/**
 * The derived state, but for namespace declarations, which the saved text holds where it needs
 * them, and for the ids of the selection, which name only the nodes that a saved text holds.
 */
function stateOf(actor) {
  let derived;
  try {
    derived = actor.deriveState();
  } catch (error) {
    // A state that the document held but could not read, which both must refuse alike.
    return { history: `refused: ${error.message}`, selected: 0, info: 'null' };
  }
  const { history, selection, info, ui } = derived;
  const declares = ({ type, field0 }) => type === 'XMLNS' || field0?.prefix?.type === 'XMLNS';
  const values = info?.attributes.values.filter(([name]) => !declares(name));
  const shown = info && { ...info, attributes: { ...info.attributes, values } };
  return {
    history: textOf(JSON.stringify(history)),
    ui: ui?.type,
    selected: selection.length,
    info: textOf(JSON.stringify(shown ?? null)),
  };
}

/** Why the derived states of the editor and its twin differ, or null. */
function stateDifference(kept, twin) {
  if (kept.history !== twin.history) return 'history';
  // A notice alone does not bring the state into the saved text.
  if (kept.ui !== twin.ui && twin.history !== '[]') return 'the notice';
  if (kept.selected !== twin.selected || kept.info === twin.info) return null;
  if (unspaced(kept.info) === unspaced(twin.info)) return WHITE_SPACE;
  const unprefixed = (info) =>
    info.replace(
      /\{"type":"Aliased","prefix":\{[^}]*\},"name":\["(\w+)","[^\]]*\]\}/g,
      '{"type":"$1"}',
    );
  return unprefixed(kept.info) === unprefixed(twin.info)
    ? 'the prefix of a name'
    : 'what the selection holds';
}

/** Takes a step; returns the error's message, or null. */
function attempt(actor, step) {
  try {
    take(actor, step);
    return null;
  } catch (error) {
    return String(error?.message ?? error);
  }
}

const memberOf = (step) => (step.member === 'dispatch' ? step.args[0].type : step.member);

/**
 * A difference of white space alone, which the twin cannot but make: a saved text leaves out the
 * white space at the edge of a text that it does not need there, which the editor that keeps its
 * tree still holds once an action has moved the text or what stands beside it.
 */
const WHITE_SPACE = 'white space that a saved text leaves out';

/** Why two saved texts differ. */
function differenceOf(kept, reloaded) {
  [kept, reloaded] = [textOf(kept), textOf(reloaded)];
  if (undeclared(kept) === undeclared(reloaded)) return 'declarations stand elsewhere';
  if (unspaced(kept) === unspaced(reloaded)) return WHITE_SPACE;
  return 'texts';
}

/**
 * Runs the steps on an editor and its twin. Returns null, or the first fault:
 * `{ cause, at, detail }`, `at` the index of the step (-1 for the document, `steps.length` for
 * the end).
 */
function runTwins(source, steps, probing = false) {
  let kept;
  try {
    kept = new Actor(source);
  } catch (error) {
    return { cause: 'the document does not load', at: -1, detail: error.message, unusable: true };
  }
  let twin = new Actor(source);
  const fault = (cause, at, detail) => ({ cause, at, detail });
  for (const [at, step] of steps.entries()) {
    const member = memberOf(step);
    const before = kept.document();
    const keptError = attempt(kept, step);
    if (keptError !== null && kept.document() !== before)
      return fault(`a refused ${member} changed the document`, at, keptError);
    const twinBefore = twin.document();
    const twinError = attempt(twin, step);
    if (twinError !== null && twin.document() !== twinBefore)
      return fault(`a refused ${member} changed the document`, at, twinError);
    if (keptError !== twinError)
      return fault(`${member} throws otherwise in the twin`, at, {
        kept: keptError,
        twin: twinError,
      });
    const saved = twin.document();
    try {
      twin = new Actor(saved);
    } catch (error) {
      return fault(`the text saved after ${member} does not load`, at, {
        saved,
        error: error.message,
      });
    }
    if (twin.document() !== saved)
      return fault(`the text saved after ${member} is no fixed point`, at, {
        saved,
        again: twin.document(),
      });
    const text = kept.document();
    const lost = withoutNamespace(text);
    if (lost.length)
      return fault(`${member} writes an element in no namespace`, at, { elements: lost, text });
    if (textOf(text) !== textOf(saved))
      return fault(`twins differ after ${member}: ${differenceOf(text, saved)}`, at, {
        kept: text,
        twin: saved,
      });
    // `forget` takes the state out of the saved text, and the history with it, which the editor
    // that kept its tree would bring back whole at the next action: it is loaded again too.
    if (member === 'forget' && keptError === null) kept = new Actor(text);
    const [keptState, twinState] = [stateOf(kept), stateOf(twin)];
    const how = stateDifference(keptState, twinState);
    if (how)
      return fault(`the derived state differs after ${member}: ${how}`, at, {
        kept: keptState,
        twin: twinState,
      });
    if (text.length > MAX_TEXT) break;
  }
  const probed = probing ? probe(kept, twin) : null;
  if (probed)
    return fault(`the derived state differs at the end: ${probed.how}`, steps.length, probed);
  const saved = kept.document();
  try {
    const again = new Actor(saved).document();
    if (again !== saved)
      return fault('the saved text is no fixed point', steps.length, { saved, again });
  } catch (error) {
    return fault('the saved text does not load', steps.length, { saved, error: error.message });
  }
  return { output: saved };
}

/**
 * Selects each node alone in both editors, so that their derived states tell what each holds.
 * Returns the first difference, or null; the editors are left with the last selection.
 */
function probe(kept, twin) {
  for (let id = 1; id <= PROBED; id++) {
    const step = { member: 'select', args: [String(id)] };
    const [keptError, twinError] = [attempt(kept, step), attempt(twin, step)];
    if (keptError !== twinError)
      return { how: 'select throws otherwise', step, kept: keptError, twin: twinError };
    const [keptState, twinState] = [stateOf(kept), stateOf(twin)];
    const how = stateDifference(keptState, twinState);
    if (how) return { how, step, kept: keptState, twin: twinState };
  }
  return null;
}

/** Copies of the nodes with one piece taken out: a node, the wrapping of an element, an attribute. */
function* smaller(nodes, top = true) {
  for (let index = 0; index < nodes.length; index++) {
    const node = nodes[index];
    const around = (replacement) => [
      ...nodes.slice(0, index),
      ...replacement,
      ...nodes.slice(index + 1),
    ];
    // The root element stays, so that the document stays one of its family.
    const root = top && node.name !== undefined;
    if (!root) yield around([]);
    if (typeof node !== 'object' || !node.name) continue;
    if (node.children.length && !root) yield around(node.children);
    for (let attr = 0; attr < node.attrs.length; attr++) {
      const attrs = node.attrs.filter((_, other) => other !== attr);
      yield around([{ ...node, attrs }]);
    }
    if (node.sheet !== undefined) {
      const rules = node.sheet.match(/[^{}]+\{[^}]*\}/g) ?? [];
      for (let rule = 0; rule < rules.length && rules.length > 1; rule++) {
        const sheet = rules.filter((_, other) => other !== rule).join('');
        yield around([{ ...node, sheet }]);
      }
    }
    for (const children of smaller(node.children, false)) yield around([{ ...node, children }]);
  }
}

/** Shrinks the steps, then the document, while the same fault persists, within `tries` runs. */
function shrink(nodes, steps, cause, tries, probing) {
  const same = (candidateNodes, candidateSteps) => {
    if (tries-- <= 0) return false;
    const result = runTwins(writeDocument(candidateNodes), candidateSteps, probing);
    return result.cause === cause;
  };
  let progress = true;
  while (progress && tries > 0) {
    progress = false;
    for (let index = steps.length - 1; index >= 0 && steps.length > 1; index--) {
      const fewer = steps.filter((_, other) => other !== index);
      if (same(nodes, fewer)) [steps, progress] = [fewer, true];
    }
    for (const candidate of smaller(nodes)) {
      if (tries <= 0) break;
      if (same(candidate, steps)) {
        [nodes, progress] = [candidate, true];
        break;
      }
    }
  }
  return { nodes, steps };
}

function familiesOf(only) {
  return Object.keys(FAMILIES).filter((name) => !only || new RegExp(only).test(name));
}

/** One run of a family: its document, its steps and whether it only selects. */
function generate(seed, family, index) {
  const random = new Random(`${seed}/${family}/${index}`);
  const nodes = documentOf(family, random.fork('document'));
  const selecting = random.chance(SELECTION_SHARE);
  const probing = !selecting && random.chance(PROBE_SHARE);
  const steps = (selecting ? selectionSteps : editSteps)(random.fork('steps'), nodes, family);
  return { nodes, steps, selecting, probing };
}

/**
 * Runs `count` generated edit sequences from `seed`, for families whose name matches `only` (a
 * RegExp or undefined). Returns { runs, families: { [name]: runs }, faults: [{ family, cause,
 * document, steps, detail }], pairs: [{ family, input, output, steps }] }. `faults` are text
 * faults (twins differ, a save that does not load again, no fixed point), already shrunk.
 * `known` holds, in the same form, the differences of white space that a saved text leaves out by
 * design, shrunk with fewer tries.
 */
function judgeEditing({ seed = 1, count = 1000, only } = {}) {
  const names = familiesOf(only);
  const families = Object.fromEntries(names.map((name) => [name, 0]));
  const faults = [];
  const known = [];
  const pairs = [];
  const seen = new Map();
  let runs = 0;
  for (let run = 0; run < count && names.length; run++) {
    const family = names[run % names.length];
    const index = Math.floor(run / names.length);
    const { nodes, steps, selecting, probing } = generate(seed, family, index);
    const source = writeDocument(nodes);
    const result = runTwins(source, steps, probing);
    if (result.unusable) throw new Error(`${family} made a document that does not load: ${source}`);
    runs++;
    families[family]++;
    if (result.cause) {
      const key = `${family}\n${result.cause}`;
      seen.set(key, (seen.get(key) ?? 0) + 1);
      const isKnown = result.cause.endsWith(WHITE_SPACE);
      const full = seen.get(key) <= FULLY_SHRUNK && !isKnown;
      const small = shrink(
        nodes,
        steps,
        result.cause,
        full ? SHRINK_TRIES : SHRINK_TRIES_AFTER,
        probing,
      );
      const document = writeDocument(small.nodes);
      const shrunk = runTwins(document, small.steps, probing);
      (isKnown ? known : faults).push({
        family,
        cause: result.cause,
        document,
        steps: shrunk.detail?.step ? [...small.steps, shrunk.detail.step] : small.steps,
        // The ids that `clone` draws are numbered in order, so that a seed gives the same report.
        detail: JSON.parse(textOf(JSON.stringify(shrunk.detail ?? result.detail))),
        run: index,
      });
    } else if (selecting) {
      pairs.push({ family, input: source, output: result.output, steps });
    }
  }
  return { runs, families, faults, known, pairs };
}

/** A fault as a script that replays it. */
function scriptOf({ document, steps }) {
  return [
    `const actor = new Actor(${JSON.stringify(document)});`,
    ...steps.map((step) => `actor.${show(step)};`),
  ].join('\n');
}

module.exports = { judgeEditing, runTwins, scriptOf, withoutNamespace };
