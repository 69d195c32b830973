'use strict';

// A fixture NAME.svg may import NAME.css, a sheet beside it, in any of the three ways a document
// brings in a sheet that it does not hold: `@import` in a <style>, an `xml-stylesheet` instruction
// or an XHTML <link rel="stylesheet">. zuph optimises the document with the import; the renderers
// read none of them (an image loads nothing), so both input and output are drawn with the sheet's
// text put in its place:
//
//   const sheet = sheetBeside(file);               // { href: 'NAME.css', text } or undefined
//   const drawn = withSheetInPlace(svg, sheet);    // svg where the sheet is not imported
//
// An `@import` statement gives way to the text, under `@media` where it names media, unless it
// follows other rules, where CSS ignores it and so does the drawing. A link gives way to a <style>
// at its own place. An instruction, which stands outside the root element, gives way to a <style>
// first in the root element; only a selector that counts the root's children from the front sees
// it there. Either <style> is in the SVG namespace, which all three read.

const fs = require('node:fs');
const path = require('node:path');

const SVG_NAMESPACE = 'http://www.w3.org/2000/svg';

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const escapeText = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');

/** The sheet that a document may import, from beside it. */
function sheetBeside(file) {
  const href = `${path.basename(file, '.svg')}.css`;
  const sheetFile = path.join(path.dirname(file), href);
  return fs.existsSync(sheetFile) ? { href, text: fs.readFileSync(sheetFile, 'utf8') } : undefined;
}

/** The value of a pseudo-attribute or attribute `name` in `text`, or undefined. */
function valueOf(text, name) {
  return new RegExp(`(?:^|\\s)${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`)
    .exec(text)
    ?.slice(1)
    .join('');
}

/** Whether `offset` in a style element's content lies in a CDATA section. */
function inCdata(content, offset) {
  const before = content.slice(0, offset);
  return before.lastIndexOf('<![CDATA[') > before.lastIndexOf(']]>');
}

/** Whether an `@import` after `before` counts: CSS ignores one that follows other rules. */
function importCounts(before) {
  const statement = /^(?:\s+|<!\[CDATA\[|\]\]>|\/\*[^]*?\*\/|@(?:charset|import|layer)\b[^;{}]*;)/i;
  let rest = before;
  for (let match; (match = statement.exec(rest));) rest = rest.slice(match[0].length);
  return rest === '';
}

/** The content of each <style> with the `@import` statements of `href` replaced by `text`. */
function replaceImports(svg, { href, text }) {
  const name = escapeRegExp(href);
  const statement = new RegExp(
    `@import\\s*(?:url\\(\\s*(["']?)${name}\\1\\s*\\)|(["'])${name}\\2)([^;<\\]]*)(?:;|$)`,
    'gi',
  );
  const style = /(<(?:[\w.-]+:)?style\b[^>]*>)([^]*?)(<\/(?:[\w.-]+:)?style\s*>)/g;
  return svg.replace(style, (_, start, content, end) => {
    const replaced = content.replace(statement, (...match) => {
      const [whole, , , media, offset] = match;
      if (!importCounts(content.slice(0, offset))) return whole;
      const sheet = media.trim() ? `@media ${media.trim()}{${text}}` : text;
      return inCdata(content, offset) ? sheet : escapeText(sheet);
    });
    return start + replaced + end;
  });
}

const styleOf = ({ text }) => `<style xmlns="${SVG_NAMESPACE}">${escapeText(text)}</style>`;

/** `svg` with each XHTML link to `href` replaced by a <style> of `text`. */
function replaceLinks(svg, sheet) {
  const link = /<(?:[\w.-]+:)?link\b([^>]*?)(?:\/>|>\s*<\/(?:[\w.-]+:)?link\s*>)/g;
  return svg.replace(link, (element, attributes) =>
    valueOf(attributes, 'href') === sheet.href &&
    /(?:^|\s)stylesheet(?:\s|$)/i.test(valueOf(attributes, 'rel') ?? '')
      ? styleOf(sheet)
      : element,
  );
}

/** `svg` without its instructions that name `href`, and a <style> of `text` for each. */
function replaceInstructions(svg, sheet) {
  let count = 0;
  const instruction = /<\?xml-stylesheet\b([^]*?)\?>/g;
  const rest = svg.replace(instruction, (whole, data) => {
    if (valueOf(data, 'href') !== sheet.href) return whole;
    count++;
    return '';
  });
  if (count === 0) return svg;
  const root = /<(?:[\w.-]+:)?svg\b[^>]*?(\/?)>/.exec(rest);
  const styles = styleOf(sheet).repeat(count);
  const at = root.index + root[0].length;
  if (root[1]) {
    // A root element without content gets some.
    const open = root[0].slice(0, -2) + '>';
    const name = /<([\w.:-]+)/.exec(root[0])[1];
    return `${rest.slice(0, root.index)}${open}${styles}</${name}>${rest.slice(at)}`;
  }
  return rest.slice(0, at) + styles + rest.slice(at);
}

/** `svg` with each import of `sheet` replaced by the sheet itself, or `svg` without a sheet. */
function withSheetInPlace(svg, sheet) {
  if (!sheet) return svg;
  return replaceInstructions(replaceLinks(replaceImports(svg, sheet), sheet), sheet);
}

module.exports = { sheetBeside, withSheetInPlace };
