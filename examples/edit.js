'use strict';

// node examples/edit.js: cuts a crescent out of two discs, saves the text and carries on from it.

const { Actor } = require('..');

const actor = new Actor(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <path d="M10 50a40 40 0 0 1 80 0 40 40 0 0 1-80 0z"/>
  <path d="M35 45a35 35 0 0 1 70 0 35 35 0 0 1-70 0z"/>
</svg>`);
actor.select('path');
actor.pathSubtract();
actor.attr('fill', 'gold');

// The text holds the selection, the history and the clipboard.
const resumed = new Actor(actor.document());
resumed.rotate(-20, [50, 50]);
console.log(resumed.deriveState().history.map(({ type }) => type));

resumed.forget();
console.log(resumed.document());
