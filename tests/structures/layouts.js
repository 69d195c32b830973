'use strict';

// Namespace layouts: how the elements of a generated tree spell their namespaces. Pieces are
// made with plain names; a layout gives each SVG element a prefix or none, rebinds the default
// namespace on inner elements, and places the declarations of the prefixes that names use.

const { NAMESPACES } = require('./document');

const isElement = (node) => 'attributes' in node;
const declares = (node, name) => node.attributes.some(([key]) => key === name);
/** An element that binds its own default namespace: an XHTML one, or one in another namespace. */
const ownNamespace = (node) =>
  node.attributes.some(([key, value]) => key === 'xmlns' && value !== NAMESPACES.svg);

/** Gives every SVG element of the subtree `prefix` (none for ''), down to those that bind their own. */
function spell(node, prefix) {
  if (!isElement(node) || ownNamespace(node) || node.name.includes(':')) return;
  node.name = prefix ? `${prefix}:${node.name}` : node.name;
  for (const child of node.children) spell(child, prefix);
}

/** The containers of a subtree, the root aside, where a layout may rebind the namespace. */
function containers(node, found = []) {
  for (const child of node.children ?? [])
    if (isElement(child) && !child.name.includes(':') && !ownNamespace(child)) {
      if (child.children.some(isElement)) found.push(child);
      containers(child, found);
    }
  return found;
}

/** The prefixes that the names of a subtree use, other than `xml` and `xmlns`. */
function prefixesOf(node, found = new Set()) {
  if (!isElement(node)) return found;
  for (const name of [node.name, ...node.attributes.map(([key]) => key)]) {
    const prefix = name.includes(':') ? name.split(':')[0] : undefined;
    if (prefix && prefix !== 'xml' && prefix !== 'xmlns') found.add(prefix);
  }
  for (const child of node.children) prefixesOf(child, found);
  return found;
}

/** The namespace that a prefix stands for: the SVG one for the prefixes that layouts give it. */
const namespaceOf = (prefix) =>
  NAMESPACES[prefix] ?? (prefix === 'l' ? NAMESPACES.xlink : NAMESPACES.svg);

/** Declares each prefix that an element uses on the element itself, where no ancestor does. */
function declareWhereUsed(node, declared = new Set()) {
  if (!isElement(node)) return;
  const mine = new Set(declared);
  for (const [key] of node.attributes) if (key.startsWith('xmlns:')) mine.add(key.slice(6));
  for (const prefix of prefixesOf({ ...node, children: [] }))
    if (!mine.has(prefix)) {
      node.attributes.unshift([`xmlns:${prefix}`, namespaceOf(prefix)]);
      mine.add(prefix);
    }
  for (const child of node.children) declareWhereUsed(child, mine);
}

/** Declares on the root each prefix that the tree uses. */
function declareOnRoot(root) {
  const own = new Set(
    root.attributes.filter(([key]) => key.startsWith('xmlns:')).map(([key]) => key.slice(6)),
  );
  for (const prefix of [...prefixesOf(root)].sort())
    if (!own.has(prefix)) root.attributes.unshift([`xmlns:${prefix}`, namespaceOf(prefix)]);
}

/** Renames `xlink:` attributes as `l:`, another prefix for the same namespace. */
function renameXlink(node) {
  if (!isElement(node)) return;
  node.attributes = node.attributes.map(([key, value]) => [
    key.startsWith('xlink:') ? `l:${key.slice(6)}` : key,
    value,
  ]);
  for (const child of node.children) renameXlink(child);
}

/** Each layout changes the tree under `root` in place. */
const LAYOUTS = {
  plain: () => {},
  prefixed: (random, root) => {
    spell(root, 'svg');
  },
  rebound: (random, root) => {
    const inner = containers(root).filter(() => random.chance(0.7));
    spell(root, 'svg');
    for (const node of inner.slice(0, 2)) {
      if (declares(node, 'xmlns')) continue;
      node.attributes.unshift(['xmlns', NAMESPACES.svg]);
      const strip = (each) => {
        if (!isElement(each) || ownNamespace(each)) return;
        if (each.name.startsWith('svg:')) each.name = each.name.slice(4);
        each.children.forEach(strip);
      };
      // The element that binds it keeps its prefix or not; what it holds is unprefixed.
      if (random.chance(0.5)) strip(node);
      else node.children.forEach(strip);
    }
  },
  innerPrefix: (random, root) => {
    for (const node of containers(root)
      .filter(() => random.chance(0.4))
      .slice(0, 1)) {
      node.attributes.unshift(['xmlns:s', NAMESPACES.svg]);
      const rename = (each) => {
        if (!isElement(each) || ownNamespace(each) || each.name.includes(':')) return;
        if (random.chance(0.7)) each.name = `s:${each.name}`;
        each.children.forEach(rename);
      };
      rename(node);
    }
  },
  otherXlinkPrefix: (random, root) => renameXlink(root),
};

/**
 * Lays out a document's root: `kind` names one of LAYOUTS; the root binds the SVG namespace as the
 * default or as `svg:` (which `extraSvgPrefix` declares beside the default), and the other
 * prefixes are declared on the root or, with `declareInside`, where they are used.
 */
function layOut(
  random,
  root,
  { kind = 'plain', declareInside = false, extraSvgPrefix = false } = {},
) {
  LAYOUTS[kind](random, root);
  if (root.name.startsWith('svg:')) root.attributes.unshift(['xmlns:svg', NAMESPACES.svg]);
  else {
    root.attributes.unshift(['xmlns', NAMESPACES.svg]);
    if (extraSvgPrefix) root.attributes.splice(1, 0, ['xmlns:svg', NAMESPACES.svg]);
  }
  if (declareInside) declareWhereUsed(root, new Set(['svg']));
  else declareOnRoot(root);
}

module.exports = { LAYOUTS, layOut };
