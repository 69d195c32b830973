#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "path/command.hpp"

namespace zuph::path {

/// Path data: a list of commands, stored as one byte a command and one array of all arguments.
class Path {
 public:
  /// Yields each `Command` in order.
  class Iterator {
   public:
    Iterator(const std::uint8_t* code, const double* args) : code_(code), args_(args) {}

    Command operator*() const {
      const CommandId id = id_of(*code_);
      return {id, (*code_ & kImplicit) != 0, {args_, argument_count(id)}};
    }
    Iterator& operator++() {
      args_ += argument_count(id_of(*code_++));
      return *this;
    }
    bool operator==(const Iterator& other) const { return code_ == other.code_; }

   private:
    const std::uint8_t* code_;
    const double* args_;
  };

  /// The text that was left unread because of a syntax error. It is compared, but never written.
  std::optional<std::string_view> rest;

  Iterator begin() const { return {codes_.data(), args_.data()}; }
  Iterator end() const { return {codes_.data() + codes_.size(), nullptr}; }
  bool empty() const { return codes_.empty(); }
  std::size_t size() const { return codes_.size(); }

  /// The last command of a path that is not empty.
  Command back() const {
    return *Iterator(&codes_.back(),
                     args_.data() + args_.size() - argument_count(id_of(codes_.back())));
  }

  /// The arguments of all commands, end to end.
  std::span<const double> args() const { return args_; }
  std::span<double> args_mut() { return args_; }

  /// Appends a command, which must have `argument_count(id)` arguments that lie outside this path.
  void push_back(const Command& command) {
    codes_.push_back(static_cast<std::uint8_t>(command.id) | (command.implicit ? kImplicit : 0));
    for (const double argument : command.args) args_.push_back(argument);
  }
  void push_back(CommandId id, std::initializer_list<double> arguments = {},
                 bool implicit = false) {
    push_back({id, implicit, arguments});
  }

  /// Appends the commands of another path.
  void append(const Path& other);
  void pop_back();
  /// Removes the commands and keeps their storage.
  void clear();
  void reserve(std::size_t commands, std::size_t arguments);

  /// Turns a leading `m` into the `M` that it means, so that the path can follow another.
  void make_start_absolute();

  /// Whether every argument is finite. A path must be before it is stored in a document.
  bool is_finite() const;

  bool operator==(const Path&) const = default;

 private:
  static constexpr std::uint8_t kImplicit = 0x80;
  static CommandId id_of(std::uint8_t code) { return static_cast<CommandId>(code & ~kImplicit); }

  std::vector<std::uint8_t> codes_;
  std::vector<double> args_;
};

/// The value of `points`: a move and the letterless lines after it.
struct Points {
  Path path;

  bool operator==(const Points&) const = default;
};

/// Reads the value of `d` or `path`. Like a renderer, it keeps the commands before an error.
Path parse_path_data(std::string_view text);

/// Reads the value of `points`, up to the first thing that is not a pair of numbers.
Points parse_points(std::string_view text);

/// Whether the text left unread holds a number that ends in a point (`6.`), where SVG 1.1 reads
/// on, or one out of range (`1e1000`), where librsvg does: renderers that stop there draw less,
/// so such data is best kept as it was written.
bool stops_where_renderers_differ(const Path& path);

/// Appends the shortest text that reads back as the same commands. It never needs escaping.
void write(const Path& path, std::string& out);
void write(const Points& points, std::string& out);

}  // namespace zuph::path
