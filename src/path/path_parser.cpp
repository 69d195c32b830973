#include <array>
#include <cmath>

#include "parse/characters.hpp"
#include "parse/number_reader.hpp"
#include "path/path.hpp"

namespace zuph::path {
namespace {

constexpr auto kCommandOfLetter = [] {
  std::array<std::optional<CommandId>, 256> table{};
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    table[static_cast<unsigned char>(kLetters[i])] = static_cast<CommandId>(i);
  }
  table['z'] = CommandId::ClosePath;
  return table;
}();

/// Path data is most of a document, so it has a cursor of its own that stays in registers.
class PathReader {
 public:
  explicit PathReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  /// Reads commands up to the end or the first error. Without `letters`, the first is a move.
  Path read(bool letters) {
    Path path;
    skip_whitespace();
    if (at_ == end_) return path;
    path.reserve(rest().size() / 12 + 4, rest().size() / 4 + 6);

    std::optional<CommandId> previous;
    while (at_ != end_) {
      std::optional<CommandId> id = letters ? read_letter() : std::nullopt;
      if (!id && previous && previous != CommandId::ClosePath) id = next_implicit(*previous);
      if (!letters && !previous) id = CommandId::MoveTo;

      const std::string_view unread = rest();
      std::array<double, kMaxArguments> args;
      if (!id || !(previous || is_move(*id)) || !parse_arguments(*id, args)) {
        path.rest = unread;
        break;
      }
      const bool implicit = previous && id == next_implicit(*previous);
      path.push_back({*id, implicit, std::span(args).first(argument_count(*id))});
      previous = id;
      skip_separators();
    }
    return path;
  }

 private:
  std::string_view rest() const { return {at_, end_}; }

  /// True of all white space, and of the control characters that XML forbids anyway.
  bool may_be_at_whitespace() const {
    return at_ != end_ && static_cast<unsigned char>(*at_) <= ' ';
  }

  void skip_whitespace() {
    if (!may_be_at_whitespace()) return;
    if (*at_ == ' ') ++at_;
    if (may_be_at_whitespace()) at_ = end_ - parse::trim_start(rest()).size();
  }

  /// One comma at most: renderers stop at a second, which the writer would drop.
  void skip_separators() {
    skip_whitespace();
    if (at_ == end_ || *at_ != ',') return;
    ++at_;
    skip_whitespace();
  }

  std::optional<CommandId> read_letter() {
    const auto id = kCommandOfLetter[static_cast<unsigned char>(*at_)];
    if (id) ++at_;
    return id;
  }

  bool parse_arguments(CommandId id, std::array<double, kMaxArguments>& args) {
    skip_whitespace();
    for (std::size_t i = 0; i < argument_count(id); ++i) {
      if (i > 0) skip_separators();
      if (!(is_flag(id, i) ? read_flag(args[i]) : read_number(args[i]))) return false;
    }
    return true;
  }

  bool read_number(double& value) {
    const auto number = parse::scan_number<parse::NumberSyntax::Svg>(at_, end_);
    if (number.end == nullptr || std::isinf(number.value)) return false;
    value = number.value;
    at_ = number.end;
    return true;
  }

  /// One digit, so that `a1 1 0 011 1` needs no separators.
  bool read_flag(double& value) {
    if (at_ == end_ || (*at_ != '0' && *at_ != '1')) return false;
    value = *at_++ - '0';
    return true;
  }

  const char* at_;
  const char* end_;
};

}  // namespace

Path parse_path_data(std::string_view text) { return PathReader(text).read(true); }

bool stops_where_renderers_differ(const Path& path) {
  if (!path.rest) return false;
  const std::string_view rest = *path.rest;
  for (std::size_t at = 0; at < rest.size(); ++at) {
    if (rest[at] == '.' && at > 0 && parse::is_digit(rest[at - 1]) &&
        (at + 1 == rest.size() || !parse::is_digit(rest[at + 1])))
      return true;
    if (!parse::is_digit(rest[at])) continue;
    const auto number =
        parse::scan_number<parse::NumberSyntax::Svg>(&rest[at], rest.data() + rest.size());
    if (number.end == nullptr) continue;
    if (std::isinf(number.value)) return true;
    at = static_cast<std::size_t>(number.end - rest.data()) - 1;
  }
  return false;
}

Points parse_points(std::string_view text) { return {PathReader(text).read(false)}; }

}  // namespace zuph::path
