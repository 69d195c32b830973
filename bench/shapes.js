'use strict';

// Documents that punish a job which looks at everything for each thing.

const repeat = (count, item) => Array.from({ length: count }, (_, index) => item(index)).join('');
const svg = (content) => `<svg xmlns="http://www.w3.org/2000/svg">${content}</svg>`;
const colour = (index) => `#${(0x100000 + index * 37).toString(16)}`;
/** Path data for a triangle that touches no other. */
const triangle = (index) => `M${(index % 128) * 10} ${Math.floor(index / 128) * 10}h8l-3 7z`;
const shape = (index, attributes = '') => `<path ${attributes} d="${triangle(index)}"/>`;

function classRules(rules, elements) {
  const sheet = repeat(rules, (i) => `.c${i}{fill:${colour(i)}}`);
  return `<style>${sheet}</style>${repeat(elements, (i) => shape(i, `class="c${i % rules}"`))}`;
}

function gradient(index) {
  const stops = `<stop stop-color="${colour(index)}"/><stop offset="1"/>`;
  return `<linearGradient id="g${index}">${stops}</linearGradient>`;
}

function nest(first) {
  const level = (i) => `<g stroke="${colour(first + i)}">${shape(first + i)}`;
  return repeat(1000, level) + '</g>'.repeat(1000);
}

/** For each shape, the content of a document with `n` items. */
const SHAPES = {
  'mergeable sibling paths': (n) => repeat(n, (i) => shape(i)),
  'one class rule for each element': (n) => classRules(n, n),
  'rules shared by several elements': (n) => classRules(n / 4, n),
  'rules that all match every element': (n) =>
    `<style>${repeat(n, (i) => `.a{fill:${colour(i)}}`)}</style>${repeat(n, (i) => shape(i, 'class="a"'))}`,
  'a rule for each attribute value': (n) =>
    `<style>${repeat(n, (i) => `[data-n="${i}"]{fill:${colour(i)}}`)}</style>${repeat(n, (i) => shape(i, `data-n="${i}"`))}`,
  'referenced gradients': (n) =>
    `<defs>${repeat(n, gradient)}</defs>${repeat(n, (i) => shape(i, `fill="url(#g${i})"`))}`,
  'use of hidden shapes': (n) =>
    repeat(n, (i) => `${shape(i, `id="s${i}" display="none"`)}<use href="#s${i}"/>`),
  'transformed groups': (n) =>
    repeat(n, (i) => `<g transform="translate(${i} 1) rotate(30)">${shape(i)}</g>`),
  'one very long path': (n) =>
    `<path d="M0 0${repeat(n, (i) => `C${i}.25 ${i % 7} ${i}.5 ${i % 11} ${i + 1} ${i % 5}`)}"/>`,
  'groups nested 1,000 deep': (n) => repeat(n / 1000, (i) => nest(i * 1000)),
  'attributes on one element': (n) =>
    shape(
      0,
      repeat(n, (i) => ` data-a${(i * 7919) % n}="${i}"`),
    ),
};

/** A document of about `bytes`, all paths of 20 curves as an editor writes them. */
function documentOfPaths(bytes) {
  const point = (seed) => `${((seed * 7919) % 99991) / 1000},${((seed * 104729) % 99989) / 1000}`;
  const curve = (seed) => ` c ${point(seed)} ${point(seed + 1)} ${point(seed + 2)}`;
  const path = (i) =>
    `<path fill="${colour(i)}" d="m ${point(i)}${repeat(20, (j) => curve(i * 60 + j * 3))} z"/>\n`;
  return svg(repeat(Math.ceil(bytes / path(1).length), path));
}

/** An icon of about 500 bytes. */
const ICON = `<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">
  <g fill="none" stroke="#232629" stroke-width="1.5">
    <path d="M 12,2.75 C 8.548,2.75 5.75,5.548 5.75,9 v 4.5 L 3.75,17.25 h 16.5 L 18.25,13.5 V 9 C 18.25,5.548 15.452,2.75 12,2.75 Z"/>
    <path style="stroke-linecap:round" d="m 9.5,19.75 c 0.54,0.93 1.46,1.5 2.5,1.5 1.04,0 1.96,-0.57 2.5,-1.5"/>
  </g>
  <circle cx="18.5" cy="5.5" r="3" fill="#da4453" transform="translate(0.5,-0.5)"/>
</svg>
`;

module.exports = { SHAPES, ICON, svg, documentOfPaths };
