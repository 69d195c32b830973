'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { root } = require('./shell');

/** The files under the project's `folders` whose names match `pattern`, relative to its root. */
function filesUnder(folders, pattern) {
  return folders
    .filter((folder) => fs.existsSync(path.join(root, folder)))
    .flatMap((folder) =>
      fs
        .readdirSync(path.join(root, folder), { recursive: true })
        .map((file) => path.join(folder, file)),
    )
    .filter((file) => pattern.test(file))
    .sort();
}

module.exports = { filesUnder };
