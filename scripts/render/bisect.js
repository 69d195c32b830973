'use strict';

/**
 * Finds a job after which a document breaks: the jobs are tried as prefixes of `jobs`, in their
 * order, and `breaks(prefix)` resolves to whether that configuration breaks it. Resolves to
 * `{ job, before }`, where `before` is the prefix that ends just ahead of the job; `job` is 'none'
 * where the empty configuration breaks it already, and 'unknown' where not even the whole one does
 * (a picture that changes from one drawing to the next).
 *
 * A job may undo what an earlier one broke, so a search by halves finds a job whose addition breaks
 * the document, which is the first such job wherever a broken document stays broken, as nearly
 * always. It costs a handful of tries in place of one for each job.
 */
async function firstBreakingJob(jobs, breaks) {
  const entries = Object.entries(jobs);
  const prefix = (length) => Object.fromEntries(entries.slice(0, length));
  if (await breaks({})) return { job: 'none', before: undefined };
  if (entries.length === 0 || !(await breaks(jobs))) return { job: 'unknown', before: undefined };
  // Whole at `low` and broken at `high`.
  let low = 0;
  let high = entries.length;
  while (high - low > 1) {
    const middle = Math.floor((low + high) / 2);
    if (await breaks(prefix(middle))) high = middle;
    else low = middle;
  }
  return { job: entries[high - 1][0], before: prefix(high - 1) };
}

module.exports = { firstBreakingJob };
