/*
 * Builds the documents that the tables describe, runs a job over them and compares the results.
 * expect_rewrite brings the expected text into written form where reading keeps the order, then
 * calls outcome_of, which checks that a second pass reproduces the output. A failed rewrite comes
 * back as its message, so errors are compared like outputs.
 */
#include "optimiser/job_testing.hpp"

namespace zuph::optimiser {
namespace {

bool is_document(std::string_view text) {
  while (text.starts_with("<!--")) text.remove_prefix(text.find("-->") + 3);
  return text.starts_with("<svg") || text.starts_with("<?");
}

/// `text` as a whole document, with the root that `input` needs.
std::string document_of(std::string_view text, std::string_view input) {
  if (is_document(input) || is_document(text)) return std::string(text);
  std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg")";
  // Decided by the input for the expected text too, so both get the same root even when the job
  // has removed the last `xlink:` name.
  if (input.find("xlink:") != std::string_view::npos) {
    document += R"( xmlns:xlink="http://www.w3.org/1999/xlink")";
  }
  return document.append(">").append(text).append("</svg>");
}

}  // namespace

FixedPoint fixed_point_of(const SortAttrs& record) {
  return record.xmlns_order.value_or(XMLNSOrder::Front) == XMLNSOrder::Front ? FixedPoint::ReadBack
                                                                             : FixedPoint::JobAgain;
}

std::string outcome_of(Edit job, std::string_view input, FixedPoint fixed_point) {
  const auto run_it = [&](ast::Context& context) { return run_job(job, context); };
  const auto output = rewrite(document_of(input, input), run_it);
  if (!output) return output.error().message;
  const auto again = fixed_point == FixedPoint::ReadBack
                         ? rewrite(*output, [](ast::Context&) { return JobResult(); })
                         : rewrite(*output, run_it);
  // EXPECT and not ASSERT, which needs a function that returns void. The output is still returned
  // when the second pass differs.
  EXPECT_EQ(again ? *again : again.error().message, *output) << "written again, from " << input;
  return *output;
}

void expect_rewrite(Edit job, const Rewrite& row, FixedPoint fixed_point) {
  std::string expected = document_of(row.expected, row.input);
  // Read, a text would have its declarations first, which is not what such a job may be asked.
  if (fixed_point == FixedPoint::ReadBack) {
    const auto read = rewrite(expected, [](ast::Context&) { return JobResult(); });
    // Leaves before `*read` is used on a failure. It returns from this function alone, so the
    // remaining rows of a table still run.
    ASSERT_TRUE(read) << read.error().message << " in " << row.expected;
    expected = *read;
  }
  EXPECT_EQ(outcome_of(job, row.input, fixed_point), expected) << "from " << row.input;
}

}  // namespace zuph::optimiser
