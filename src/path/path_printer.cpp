#include <array>

#include "parse/number_text.hpp"
#include "path/number_shape.hpp"
#include "path/path.hpp"

namespace zuph::path {
namespace {

/// `as_points` writes the letterless pairs of `points`, each parted from the one before by a
/// space: librsvg 2.54 misreads `-2 2-18 2` and `18 2.5.5 10`, though it reads path data so.
void write_commands(const Path& path, bool as_points, std::string& out) {
  constexpr std::size_t kCommandRoom = kMaxArguments * (1 + parse::kNumberTextRoom);
  constexpr std::size_t kChunk = 2048;
  std::array<char, kChunk + kCommandRoom> buffer;
  char* at = buffer.data();
  const auto flush = [&] {
    out.append(buffer.data(), static_cast<std::size_t>(at - buffer.data()));
    at = buffer.data();
  };

  CommandId implied = CommandId::ClosePath;
  bool after_integer = false;
  for (const Command command : path) {
    if (at >= buffer.data() + kChunk) flush();
    bool after_number = command.implicit && command.id == implied && !command.args.empty();
    // Letters and spaces are stored always and kept sometimes: no branch could predict them.
    *at = letter(command.id);
    at += !as_points && !after_number;
    bool starts_pair = as_points;
    for (const double argument : command.args) {
      *at = ' ';
      at += after_number & (starts_pair | needs_space(argument, after_integer));
      at = parse::write_number(at, argument);
      after_number = true;
      after_integer = is_integer(argument);
      starts_pair = false;
    }
    implied = next_implicit(command.id);
  }
  flush();
}

}  // namespace

void write(const Path& path, std::string& out) { write_commands(path, false, out); }

void write(const Points& points, std::string& out) { write_commands(points.path, true, out); }

}  // namespace zuph::path
