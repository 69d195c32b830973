'use strict';

const megabytes = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;
const percent = (share) => `${(share * 100).toFixed(1)}%`;
const times = (ratio) => `${ratio.toFixed(2)}×`;

/** Prints rows of texts in columns, the first flush left and the others flush right. */
function printTable(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const [name, ...cells] of rows) {
    const padded = cells.map((cell, column) => cell.padStart(widths[column + 1]));
    console.log([name.padEnd(widths[0]), ...padded].join('  '));
  }
}

function printTarget(name, ratio, limit) {
  console.log(
    `${ratio <= limit ? 'met   ' : 'MISSED'}  ${name}: ${times(ratio)}, at most ${limit}×`,
  );
}

module.exports = { megabytes, percent, times, printTable, printTarget };
