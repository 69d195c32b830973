'use strict';

// The documents of the judge of structures, as trees that a shrinker can take apart. An element is
// `{ name, attributes: [[name, value], ...], children }`; its children are elements, text
// (`{ text }`), the rules of a sheet (`{ rules: [...], cdata }`) or markup written as it is
// (`{ markup }`, a comment or a CDATA section). A document is `{ prolog, root, sheet }`: the
// instructions before the root, as markup, and the sheet `{ href, rules }` that it imports, if any.

const NAMESPACES = {
  svg: 'http://www.w3.org/2000/svg',
  xlink: 'http://www.w3.org/1999/xlink',
  xhtml: 'http://www.w3.org/1999/xhtml',
  inkscape: 'http://www.inkscape.org/namespaces/inkscape',
  sodipodi: 'http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd',
  rdf: 'http://www.w3.org/1999/02/22-rdf-syntax-ns#',
  cc: 'http://creativecommons.org/ns#',
  dc: 'http://purl.org/dc/elements/1.1/',
  other: 'http://example.com/other',
};

/** An element; `attributes` is an object or a list of pairs, `children` nodes or texts. */
function element(name, attributes = {}, children = []) {
  const pairs = Array.isArray(attributes) ? attributes : Object.entries(attributes);
  return {
    name,
    attributes: pairs
      .filter(([, value]) => value !== undefined)
      .map(([key, value]) => [key, `${value}`]),
    children: [children]
      .flat()
      .map((child) => (typeof child === 'string' ? { text: child } : child)),
  };
}

const escapeText = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
const escapeValue = (value) => escapeText(value).replaceAll('"', '&quot;');

/** The text of a sheet's rules, as a sheet holds them. */
const sheetText = (rules) => rules.join('');

function write(node) {
  if ('text' in node) return escapeText(node.text);
  if ('markup' in node) return node.markup;
  if ('rules' in node) {
    const css = sheetText(node.rules);
    return node.cdata ? `<![CDATA[${css}]]>` : escapeText(css);
  }
  const attributes = node.attributes.map(([name, value]) => ` ${name}="${escapeValue(value)}"`);
  const content = node.children.map(write).join('');
  const start = `<${node.name}${attributes.join('')}`;
  return content === '' ? `${start}/>` : `${start}>${content}</${node.name}>`;
}

/** The text of a document. */
const textOf = (document) => document.prolog.join('') + write(document.root);

/** The sheet that the renderers are to draw in place of the import, as sheet-in-place takes it. */
const importedSheet = ({ sheet }) => sheet && { href: sheet.href, text: sheetText(sheet.rules) };

const copy = (document) => structuredClone(document);

/** The node at a path of child indices from the root. */
function nodeAt(document, path) {
  let node = document.root;
  for (const index of path) node = node.children[index];
  return node;
}

/** Each node under the root, as `{ node, path }`, in document order. */
function* nodesOf(node, path = []) {
  for (const [index, child] of (node.children ?? []).entries()) {
    yield { node: child, path: [...path, index] };
    yield* nodesOf(child, [...path, index]);
  }
}

/** A copy of the document changed by `change(copy)`. */
function changed(document, change) {
  const result = copy(document);
  change(result);
  return result;
}

/** Whether an attribute binds the SVG namespace, which the root keeps so that its document draws. */
const isDeclaration = (name) => name === 'xmlns' || name === 'xmlns:svg';

/**
 * The documents one step smaller than `document`, the larger steps first: without an instruction,
 * a node, an element's wrapper, a rule or an attribute (but the root's declarations), with a shorter text, or with fewer rules in
 * the imported sheet.
 */
function* smaller(document) {
  for (const index of document.prolog.keys())
    yield changed(document, (each) => each.prolog.splice(index, 1));
  const nodes = [...nodesOf(document.root)];
  const parentOf = (each, path) => nodeAt(each, path.slice(0, -1));
  for (const { path } of nodes)
    yield changed(document, (each) => parentOf(each, path).children.splice(path.at(-1), 1));
  for (const { node, path } of nodes)
    if (node.children?.length > 0)
      yield changed(document, (each) =>
        parentOf(each, path).children.splice(path.at(-1), 1, ...nodeAt(each, path).children),
      );
  for (const { node, path } of [{ node: document.root, path: [] }, ...nodes]) {
    for (const index of (node.rules ?? []).keys())
      yield changed(document, (each) => nodeAt(each, path).rules.splice(index, 1));
    for (const [index, [name]] of (node.attributes ?? []).entries())
      if (path.length > 0 || !isDeclaration(name))
        yield changed(document, (each) => nodeAt(each, path).attributes.splice(index, 1));
    if (node.text?.length > 1)
      yield changed(document, (each) => void (nodeAt(each, path).text = node.text.trim() || ' '));
  }
  for (const index of (document.sheet?.rules ?? []).keys())
    yield changed(document, (each) => each.sheet.rules.splice(index, 1));
}

/**
 * Takes steps from `smaller` for as long as `holds(document)` resolves to true of the smaller
 * document, within `budget` tries and by `deadline` (a time in ms). After a step it goes on from
 * the same place in the list, as the steps before it failed already, and comes round to them last.
 */
async function shrink(document, holds, { budget = 400, deadline = Date.now() + 20000 } = {}) {
  let current = document;
  let from = 0;
  for (;;) {
    const steps = [...smaller(current)];
    let next;
    for (let tried = 0; tried < steps.length && next === undefined; tried++) {
      if (budget-- <= 0 || Date.now() > deadline) return current;
      const at = (from + tried) % steps.length;
      if (await holds(steps[at])) next = at;
    }
    if (next === undefined) return current;
    current = steps[next];
    from = next;
  }
}

module.exports = { NAMESPACES, element, textOf, importedSheet, sheetText, nodesOf, shrink, copy };
