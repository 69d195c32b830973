'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { optimise } = require('..');
const { corpusFiles, corpusFolder, readSvg } = require('../scripts/lib/corpus');
const { emptyFolder, secondsOf } = require('./measure');

const everyNth = (items, n) => items.filter((_, index) => index % n === 0);

function parses(source) {
  try {
    optimise(source, {});
    return true;
  } catch {
    return false;
  }
}

/** Files of the corpus, in memory and side by side in a folder. */
class Sample {
  #seconds = {};

  /** Every nth file of the corpus, but for those that zuph refuses: no program is given them. */
  static ofCorpus(n) {
    const files = everyNth(corpusFiles(), n).map((file, index) => ({
      file: path.relative(corpusFolder, file),
      name: `${index}.svg`,
      source: readSvg(file),
    }));
    const accepted = files.filter(({ source }) => parses(source));
    console.log(`Left out, as zuph refuses them: ${files.length - accepted.length} files`);
    return new Sample(accepted, 'input');
  }

  constructor(files, folderName) {
    this.files = files;
    this.folder = emptyFolder(folderName);
    this.bytes = 0;
    for (const { name, source } of files) {
      fs.writeFileSync(path.join(this.folder, name), source);
      this.bytes += Buffer.byteLength(source);
    }
  }

  thinnedTo(count) {
    return new Sample(everyNth(this.files, Math.ceil(this.files.length / count)), 'thinned');
  }

  /** The time of one call for each file, with the preset `None` or `Default`. */
  seconds(preset) {
    const jobs = preset === 'None' ? {} : undefined;
    return (this.#seconds[preset] ??= secondsOf(() => {
      for (const { source } of this.files) optimise(source, jobs);
    }));
  }
}

module.exports = { Sample };
