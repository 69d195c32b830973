#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "css/values/color.hpp"
#include "css/values/url.hpp"
#include "parse/arena.hpp"

namespace zuph::css {

/// Whether a declaration's value ends here: at a `;`, a `}` or the end of the input, or at an
/// `!important` before one of them.
bool at_value_end(Input& input);

/// Consumes `!important` if it comes next.
bool eat_important(Input& input);

/// Whether the identifier `name`, given in lower case, stands anywhere in the CSS text, in any
/// case or spelling and at any depth, as `inherit` does in `var(--a, var(--b, INH\65RIT))`.
bool holds_ident(std::string_view text, std::string_view name);

/// A declaration's value that has no type here. It is held as its text, known to be balanced and
/// to end where a token ends, and is tokenised again only by those who must look inside.
class TokenList {
 public:
  /// What the property is known to take, which decides what may be rewritten.
  enum class Role : std::uint8_t {
    Plain,
    /// A property that takes a colour, such as `stop-color`: `red` is one here.
    Color,
    /// A custom property: scripts and style queries see its tokens, and `{}` may stand in it.
    Custom,
  };

  TokenList() = default;

  /// Reads up to the end of the declaration or its closing `!important`, which is left unread.
  /// Refuses text that would swallow what is written after it, such as an open string.
  static std::optional<TokenList> parse(Input& input, Role role = Role::Plain);

  /// The source text, without white space or comments around it.
  [[nodiscard]] std::string_view text() const { return text_; }

  /// Whether the whole value is the identifier `keyword`, given in lower case.
  [[nodiscard]] bool is_keyword(std::string_view keyword) const;

  bool operator==(const TokenList& other) const { return text_ == other.text_; }

  /// When minifying, drops comments, needless white space and needless zeros.
  friend void write(const TokenList& list, Printer& printer);

  /// If the visitor changes a value, the list's new text is kept by `arena`.
  friend void visit_urls(TokenList& list, parse::Arena& arena, UrlVisitor visitor);
  friend void visit_colors(TokenList& list, parse::Arena& arena, ColorVisitor visitor);

 private:
  std::string_view text_;
  Role role_ = Role::Plain;
  /// Whether `url()` stands in it, at any depth.
  bool has_url_ = false;
  /// Minifying leaves the text as it is.
  bool is_final_ = true;
};

void write(const TokenList& list, Printer& printer);
void visit_urls(TokenList& list, parse::Arena& arena, UrlVisitor visitor);
void visit_colors(TokenList& list, parse::Arena& arena, ColorVisitor visitor);

}  // namespace zuph::css
