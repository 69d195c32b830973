'use strict';

// The attributes that have a content type, read from the tables that the addon is compiled from,
// so that a new attribute or a new kind cannot escape the judge.

const fs = require('node:fs');
const path = require('node:path');

const source = (file) =>
  fs.readFileSync(path.join(__dirname, '../../src/collections', file), 'utf8');

/** Each keyword list by its C++ name: `kSpreadMethod` → ['pad', 'reflect', 'repeat']. */
function keywordLists() {
  const lists = {};
  const text = source('content_type/keywords.hpp');
  for (const [, name, body] of text.matchAll(/string_view (k\w+)\[\] = \{([^}]*)\}/g))
    lists[name] = [...body.matchAll(/"([^"]*)"/g)].map((match) => match[1]);
  return lists;
}

/** The qualified name of each attribute id, as a document spells it. */
function localNames() {
  const names = {};
  const text = source('attribute/attributes.inc');
  const prefixes = { XLink: 'xlink:', XML: 'xml:' };
  for (const [, id, space, name] of text.matchAll(/^ZUPH_ATTR\((\w+), (\w+), "([^"]+)"/gm))
    names[id] = (prefixes[space] ?? '') + name;
  return names;
}

/**
 * Every attribute that the content type table names, as `{ id, name, kind, list, inheritable,
 * keywords }`, in the table's order.
 */
function typedAttributes() {
  const names = localNames();
  const keywords = keywordLists();
  const call =
    /set\((single|list|inheritable)\(Kind::(\w+)(?:, Separator::(\w+))?(?:, keywords::(\w+))?\), \{([^}]*)\}\)/g;
  const attributes = [];
  for (const [, form, kind, separator, list, ids] of source(
    'content_type/content_type.cpp',
  ).matchAll(call)) {
    for (const id of ids.split(/[\s,]+/).filter(Boolean)) {
      if (!(id in names)) throw new Error(`${id} is not an attribute`);
      attributes.push({
        id,
        name: names[id],
        kind,
        list: separator ?? null,
        inheritable: form === 'inheritable',
        keywords: list ? keywords[list] : [],
      });
    }
  }
  if (attributes.length < 300)
    throw new Error('the content type table no longer reads as expected');
  return attributes;
}

module.exports = { typedAttributes };
