/*
 * Removes comments unless their text is to be preserved. The visitor hands each comment to
 * `is_preserved`, which compiles patterns as they are needed and keeps them for the comments that
 * follow. A pattern that fails to compile is returned as the job's error.
 */
#include "optimiser/jobs/remove_comments.hpp"

#include <vector>

#include "ast/visitor.hpp"
#include "optimiser/utils/regex_memo.hpp"

namespace zuph::optimiser {
namespace {

class CommentRemover : public ast::Visitor {
 public:
  explicit CommentRemover(const RemoveComments& options) : options_(options) {}

  JobResult comment(ast::Node& node, ast::Context& /*context*/) {
    const auto preserved = is_preserved(node.text());
    if (!preserved) return tl::unexpected(preserved.error());
    if (!*preserved) node.remove();
    return {};
  }

 private:
  tl::expected<bool, JobsError> is_preserved(std::string_view text) {
    // This default holds only while the option is unset. A list that is set but empty keeps no
    // comment, not even `!` ones.
    if (!options_.preserve_patterns) return text.starts_with('!');
    const std::vector<PreservePattern>& patterns = *options_.preserve_patterns;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      // `compiled_[i]` belongs to `patterns[i]`. Patterns are added in order, so `i` is never
      // beyond the size.
      if (i == compiled_.size()) {
        auto regex = regex_memo::get(patterns[i].regex);
        if (!regex) return tl::unexpected(regex.error());
        compiled_.push_back(std::move(*regex));
      }
      if (compiled_[i].search(text)) return true;
    }
    return false;
  }

  const RemoveComments& options_;
  /// The patterns that a comment has reached so far. An invalid one beyond them is no error.
  std::vector<Regex> compiled_;
};

}  // namespace

JobResult run(const RemoveComments& options, ast::Context& context) {
  return ast::visit<JobResult>(CommentRemover(options), context);
}

}  // namespace zuph::optimiser
