#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ast/document.hpp"

namespace zuph::ast {

/// A typed attribute with the text that its element was written with.
struct WrittenValue {
  Attr* attr;
  std::string_view text;
};

/// Whether a typed value that a selector tests, read from `text`, should be held as that text: the
/// import and the editor ask this one question of every value that a sheet may test.
bool should_hold_as_written(const Attr& typed, std::string_view text);

/// The attribute as a selector or a pattern that a caller gives sees it, whatever sheets the
/// document holds: a value held as written reads as importing its text would read it where no
/// selector tests it, and one that its grammar refuses as that text. `fill="#FF0000"` is `red`
/// under `[fill]` as without it; the document's own sheets see the text as written instead. A copy
/// that borrows from `attr` and `arena`.
Attr readable(const Attr& attr, parse::Arena& arena);

/// The readable form (`Attr::to_value_string`) of `readable`'s value.
std::string readable_value(const Attr& attr);

/// Holds as `Unparsed` each typed attribute that a selector may test
/// (`Sheets::mentions_attribute`), but a text that is written as it was read: `[fill="#ff0000"]`
/// does not match `fill="red"`, and CSS out of sight tests `id` and `class`. The import calls it on
/// the values that it has read, and the editor on those that an edit sets in the tree below `root`,
/// whose sheets are there: set under `[fill="#ff0000"]`, `fill="#ff0000"` stays as given, as the
/// import would hold its text. Tells whether it held any.
bool keep_tested_spellings(const Node& root, std::span<const WrittenValue> values);

/// Gives each value below `root` that is held as written the value that importing its text would
/// give it, in the tree as it is now: once the sheet that tested `fill="#ff0000"` is gone, that is
/// `red`, and a `style` that an edit has written out is read. A tree edited in this way writes a
/// text that is imported, and written, as the same.
void read_held_values_again(Node& root, parse::Arena& arena);

/// Holds as written each typed value below `root` that a selector may test, in the text that it is
/// written as, as importing that text would hold it: an edit that set `transform` under
/// `[transform]` then appends to that text, as it does once the text is loaded.
void hold_tested_values(Node& root, parse::Arena& arena);

}  // namespace zuph::ast
