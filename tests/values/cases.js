'use strict';

// Reads the table: checks that it covers the vocabulary, and turns each row into its cases, one for
// each value of the attribute's family in each of the row's contexts.

const { contexts, documentOf } = require('./contexts');
const { families } = require('./families');
const { rows } = require('./table');
const { typedAttributes } = require('./vocabulary');

/** Where the table falls behind the vocabulary, as messages. */
function gaps(attributes = typedAttributes()) {
  const problems = [];
  const known = new Map(attributes.map((attribute) => [attribute.id, attribute]));
  const covered = new Set();
  for (const row of rows) {
    for (const id of row.ids) {
      if (!known.has(id)) problems.push(`the table names ${id}, which has no content type`);
      covered.add(id);
    }
    for (const context of row.contexts)
      if (!(context in contexts)) problems.push(`${row.ids[0]} names no context ${context}`);
  }
  for (const { id, kind } of attributes) {
    if (!covered.has(id)) problems.push(`${id} (${kind}) has no row`);
    if (!(kind in families)) problems.push(`${id}: no family of values for ${kind}`);
  }
  return problems;
}

/** The data attribute by which a probe finds the element under test. */
const MARK = 'data-judged=""';

/**
 * Every case, as `{ id, name, kind, context, value, svg, probe, bare, plain }`: `svg` is the
 * document, `probe` the same with the target marked, `bare` that without the attribute.
 */
function cases(attributes = typedAttributes()) {
  const byId = new Map(attributes.map((attribute) => [attribute.id, attribute]));
  const all = [];
  for (const row of rows) {
    for (const id of row.ids) {
      const attribute = byId.get(id);
      if (!attribute) continue;
      const values = [...new Set(families[attribute.kind](row, attribute))];
      for (const context of row.contexts) {
        const options = { other: row.other };
        const bare = documentOf(context, attribute.name, undefined, { ...options, mark: MARK });
        for (const value of values) {
          all.push({
            id,
            name: attribute.name,
            kind: attribute.kind,
            context,
            value,
            plain: value === (row.base ?? value) || attribute.keywords.includes(value),
            svg: documentOf(context, attribute.name, value, options),
            probe: documentOf(context, attribute.name, value, { ...options, mark: MARK }),
            bare,
          });
        }
      }
    }
  }
  return all;
}

module.exports = { gaps, cases, MARK };
