'use strict';

// Reads the table: checks that it covers the vocabulary, and turns each row into its cases, one for
// each value of the attribute's family in each of the row's contexts.

const { contexts, documentOf, attributeText, sheetText, DECLARATION_FORMS } = require('./contexts');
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
 * The way of writing the value that the `index`th value of a family takes as a CSS declaration:
 * each form in turn, over an attribute of the target's own and alone, so that every property
 * meets every way across its values.
 */
function declarationOf(index, over) {
  const form = DECLARATION_FORMS[index % DECLARATION_FORMS.length];
  return { form, over: Math.floor(index / DECLARATION_FORMS.length) % 2 === 1 ? over : undefined };
}

/** How a `rule` case writes its value: in a rule by class, which inlining moves to the target. */
const RULE = { form: 'class' };

/** How a declaration stands in the document's text, escaped as its form needs. */
const declarationText = (name, value, form) =>
  form === 'style'
    ? attributeText('style', `${name}:${value}`).slice('style="'.length, -1)
    : sheetText(`${name}:${value}`);

/**
 * Every case, as `{ id, name, kind, context, value, way, first, spelling, svg, references, probe,
 * bare, plain, inline, unjudged }`: `svg` is the document, `references` the same without the
 * value, with `initial` and with the family's first value in its place, `probe` the document with
 * the target marked, and `bare` that without the value. `way` is `attribute`, `declaration` for the
 * value written in CSS, where `context` also names the form (`child class over`), or `rule` for
 * every value of a property written in a rule, whose `inline` is the same declaration in the
 * target's `style` attribute instead. `first` marks the first value of a family in each context,
 * and `spelling` is how the value stands in the text. `unjudged` says why Chromium does not draw
 * the context, where it does not.
 */
function cases(attributes = typedAttributes()) {
  const byId = new Map(attributes.map((attribute) => [attribute.id, attribute]));
  const all = [];
  for (const row of rows) {
    for (const id of row.ids) {
      const attribute = byId.get(id);
      if (!attribute) continue;
      const values = [...new Set(families[attribute.kind](row, attribute))];
      const common = { id, name: attribute.name, kind: attribute.kind, unjudged: row.unjudged };
      for (const context of row.contexts) {
        const options = { other: row.other };
        const bare = documentOf(context, attribute.name, undefined, { ...options, mark: MARK });
        const references = [undefined, 'initial', values[0]].map((reference) =>
          documentOf(context, attribute.name, reference, options),
        );
        for (const [index, value] of values.entries()) {
          all.push({
            ...common,
            context,
            value,
            way: 'attribute',
            first: index === 0,
            spelling: ` ${attributeText(attribute.name, value)}`,
            plain: value === (row.base ?? value) || attribute.keywords.includes(value),
            svg: documentOf(context, attribute.name, value, options),
            probe: documentOf(context, attribute.name, value, { ...options, mark: MARK }),
            bare,
            references,
          });
          if (!attribute.presentation) continue;
          const css = declarationOf(index, row.other ?? row.base ?? values[0]);
          all.push({
            ...common,
            context: [context, css.form, ...(css.over === undefined ? [] : ['over'])].join(' '),
            value,
            way: 'declaration',
            first: index < 2 * DECLARATION_FORMS.length,
            spelling: declarationText(attribute.name, value, css.form),
            svg: documentOf(context, attribute.name, value, { ...options, css }),
            references: [undefined, 'initial', values[0]].map((reference) =>
              documentOf(context, attribute.name, reference, { ...options, css }),
            ),
          });
          all.push({
            ...common,
            context: `${context} rule`,
            value,
            way: 'rule',
            first: index === 0,
            spelling: declarationText(attribute.name, value, RULE.form),
            svg: documentOf(context, attribute.name, value, { ...options, css: RULE }),
            references: [undefined, 'initial', values[0]].map((reference) =>
              documentOf(context, attribute.name, reference, { ...options, css: RULE }),
            ),
            inline: documentOf(context, attribute.name, value, {
              ...options,
              css: { form: 'style' },
            }),
          });
        }
      }
    }
  }
  return all;
}

module.exports = { gaps, cases, MARK };
