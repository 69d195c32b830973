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
  if (input.find("xlink:") != std::string_view::npos) {
    document += R"( xmlns:xlink="http://www.w3.org/1999/xlink")";
  }
  return document.append(">").append(text).append("</svg>");
}

}  // namespace

std::string outcome_of(Edit job, std::string_view input) {
  const auto output = rewrite(document_of(input, input),
                              [&](ast::Context& context) { return run_job(job, context); });
  if (!output) return output.error().message;
  // What a job writes is read and written again as it was.
  const auto again = rewrite(*output, [](ast::Context&) { return JobResult(); });
  EXPECT_EQ(again ? *again : again.error().message, *output) << "written again, from " << input;
  return *output;
}

void expect_rewrite(Edit job, const Rewrite& row) {
  const auto expected =
      rewrite(document_of(row.expected, row.input), [](ast::Context&) { return JobResult(); });
  ASSERT_TRUE(expected) << expected.error().message << " in " << row.expected;
  EXPECT_EQ(outcome_of(job, row.input), *expected) << "from " << row.input;
}

}  // namespace zuph::optimiser
