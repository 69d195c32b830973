'use strict';

// Differences that a renderer shows and that are no fault of ours, listed in a JSON file: each key
// names a subject (a file, or a case of values), and maps to an entry or to a list of entries.
// An entry names the `job` that changes the picture as intended, or a list of jobs that do it
// alike ('none' where reading and writing alone do), the `renderer` or list of renderers it applies
// to ('Chromium', 'resvg', 'librsvg'), and the `cause`.
//
//   const known = new KnownDifferences(require('./known-differences.json'));
//   known.judged(key, renderer, Object.keys(jobs));   // for each subject and renderer compared
//   if (known.listed(key, renderer, job)) ...          // where `job` breaks the picture
//   known.stale()                                      // what no longer shows, as lines

const RENDERERS = ['Chromium', 'resvg', 'librsvg'];

/** Whether an entry stands for the picture that `job` breaks in `renderer`. */
function matches(entry, job, renderer) {
  return [entry.job].flat().includes(job) && [entry.renderer].flat().includes(renderer);
}

/** Whether an entry could have matched a subject compared with these jobs in `renderer`. */
function applies(entry, jobNames, renderer) {
  return (
    [entry.renderer].flat().includes(renderer) &&
    [entry.job].flat().some((job) => job === 'none' || jobNames.includes(job))
  );
}

class KnownDifferences {
  #entries;
  #used = new Set();
  #due = new Set();

  /** Throws for an entry that does not say which job, renderer and cause it stands for. */
  constructor(entries) {
    this.#entries = new Map(Object.entries(entries).map(([key, value]) => [key, [value].flat()]));
    for (const [key, list] of this.#entries)
      for (const entry of list) {
        const renderers = [entry.renderer].flat();
        const jobs = [entry.job].flat();
        if (
          typeof entry.cause !== 'string' ||
          jobs.length === 0 ||
          jobs.some((job) => typeof job !== 'string') ||
          renderers.length === 0 ||
          renderers.some((renderer) => !RENDERERS.includes(renderer))
        )
          throw new Error(`The known difference of ${key} needs a job, a renderer and a cause`);
      }
  }

  /** Notes that a subject was compared in `renderer` with the jobs of that name. */
  judged(key, renderer, jobNames) {
    for (const entry of this.#entries.get(key) ?? [])
      if (applies(entry, jobNames, renderer)) this.#due.add(entry);
  }

  /** The entry that stands for the picture that `job` breaks in `renderer`, if one does. */
  listed(key, renderer, job) {
    const entry = this.#entries.get(key)?.find((each) => matches(each, job, renderer));
    if (entry) this.#used.add(entry);
    return entry;
  }

  /** A line for each entry that could have matched a subject compared since, and did not. */
  stale() {
    return [...this.#entries].flatMap(([key, list]) =>
      list
        .filter((entry) => this.#due.has(entry) && !this.#used.has(entry))
        .map(
          (entry) =>
            `${key} [${[entry.job].flat().join(', ')}] in ${[entry.renderer].flat().join(', ')}`,
        ),
    );
  }
}

module.exports = { KnownDifferences, matches, RENDERERS };
