'use strict';

// The configurations that each document is optimised under: the Default preset, no job, each job
// of the preset alone with its options there, and each job alone with the options that change
// what it does. A configuration is `{ name, jobs }` and may say:
//
//   drawn: false      the job changes the picture by design: only the text of its output is judged
//   again             what the output, optimised with it, must give back as it is (else no job)
//   unrelatedSheet    the output is to be the same with a sheet that tests an unrelated attribute

const { extend } = require('../..');

const DEFAULT = extend({ type: 'Default' });

/** Options beside those of the Default preset, by job, each with a short name. */
const VARIANTS = {
  removeDesc: { removeAny: { removeAny: true } },
  removeComments: { noPatterns: { preservePatterns: [] } },
  minifyStyles: { force: { usage: { type: 'Force' } }, keep: { usage: { type: 'False' } } },
  inlineStyles: {
    everyMatch: { ...DEFAULT.inlineStyles, onlyMatchedOnce: false },
    anyMedia: { ...DEFAULT.inlineStyles, useMqs: ['', 'screen', 'all and (min-width:1px)'] },
  },
  removeUselessStrokeAndFill: { removeNone: { stroke: true, fill: true, removeNone: true } },
  removeUnknownsAndDefaults: {
    noData: { ...DEFAULT.removeUnknownsAndDefaults, keepDataAttrs: false, keepAriaAttrs: false },
  },
  convertShapeToPath: { arcs: { convertArcs: true, floatPrecision: 3 } },
  sortAttrs: {
    alphabetical: { xmlnsOrder: { type: 'Alphabetical' } },
    napi: { xmlnsOrder: { type: 'Napi' } },
    order: { order: ['fill', 'id', 'x'], xmlnsOrder: { type: 'Front' } },
  },
};

const ON = { field0: true };

/** The jobs outside the Default preset, each with the options that make it act on the pieces. */
const OTHERS = {
  convertStyleToAttrs: { plain: { keepImportant: false }, important: { keepImportant: true } },
  removeScripts: { '': ON },
  removeTitle: { '': ON },
  removeViewBox: { '': ON },
  reusePaths: { '': ON },
  convertOneStopGradients: { '': ON },
  removeOffCanvasPaths: { '': ON },
  cleanupListOfValues: { '': { floatPrecision: 3, defaultPx: true, convertToPx: true } },
  removeXlink: { '': { includeLegacy: false }, legacy: { includeLegacy: true } },
  prefixIds: {
    '': {
      delim: '-',
      prefix: { type: 'Prefix', field0: 'p' },
      prefixIds: true,
      prefixClassNames: true,
    },
  },
  addAttributesToSVGElement: { '': { attributes: { 'data-added': '1' } } },
};

/** Jobs that remove what they are told to, whose pictures are theirs: only their texts count. */
const TOLD = {
  // Works even where a sheet may test the ids that it removes or renames.
  cleanupIds: { force: { remove: true, minify: true, force: true } },
  // Removes what some renderers still honour, as `xml:space`.
  removeDeprecatedAttrs: { removeAny: { removeAny: true } },
  removeStyleElement: { '': ON },
  addClassesToSVGElement: { '': { classNames: ['k'] } },
  removeAttributesBySelector: {
    red: { field0: [{ selector: '[fill=red]', attributes: ['fill'] }] },
    written: {
      field0: [{ selector: '[fill="#FF0000"],[fill="rgb(255,0,0)"]', attributes: ['fill'] }],
    },
    marks: {
      field0: [
        { selector: '[data-q]', attributes: ['data-q', 'class'] },
        { selector: 'desc+rect,g>:first-child', attributes: ['stroke'] },
      ],
    },
  },
  removeAttrs: {
    red: { attrs: ['*:fill:red'], elemSeparator: ':', preserveCurrentColor: false },
    written: { attrs: ['*;fill;#FF0000|#f00'], elemSeparator: ';', preserveCurrentColor: false },
    marks: { attrs: ['data-q', 'rect:(class|id)'], elemSeparator: ':', preserveCurrentColor: true },
  },
  removeElementsByAttr: { '': { id: ['gone', 't1'], class: ['gone', 'h'] } },
};

/** Whose options change how the output reads back: the orders that put `xmlns` among the rest. */
const sortedAgain = (options) => options.xmlnsOrder && options.xmlnsOrder.type !== 'Front';

function configurationsOf(table, extra = {}) {
  return Object.entries(table).flatMap(([job, variants]) =>
    Object.entries(variants).map(([variant, options]) => ({
      name: variant ? `${job}{${variant}}` : job,
      job,
      jobs: { [job]: options },
      ...(job === 'sortAttrs' && sortedAgain(options) ? { again: { sortAttrs: options } } : {}),
      ...extra,
    })),
  );
}

const CONFIGURATIONS = [
  { name: 'Default', jobs: DEFAULT },
  { name: 'none', job: 'none', jobs: {} },
  ...Object.entries(DEFAULT).map(([job, options]) => ({
    name: job,
    job,
    jobs: { [job]: options },
  })),
  ...configurationsOf(VARIANTS),
  ...configurationsOf(OTHERS),
  ...configurationsOf(TOLD, { drawn: false }),
].map((configuration) => ({
  drawn: true,
  again: {},
  unrelatedSheet: ['removeAttributesBySelector', 'removeAttrs', 'removeElementsByAttr'].includes(
    configuration.job,
  ),
  ...configuration,
}));

module.exports = { CONFIGURATIONS, DEFAULT };
