// Nearly every blind change to a document leaves it ill-formed, so that no job sees it. These
// change values and move whole attributes and elements.

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "target.hpp"

// Provided by libFuzzer. It changes the buffer in place and returns the new size, which is at most
// max_size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace zuph::fuzz {
namespace {

using Random = std::minstd_rand;
constexpr std::size_t kNowhere = std::string_view::npos;

/// The first `mark` after a random place.
std::size_t find_any(std::string_view text, std::string_view mark, Random& random) {
  // Adding one keeps the modulus above zero for an empty text. The search does not wrap round, so
  // a mark that lies only before the random place is not found.
  return text.find(mark, random() % (text.size() + 1));
}

/// Some ` name="value"`, or nothing.
std::string_view any_attribute(std::string_view text, Random& random) {
  const std::size_t equals = find_any(text, "=\"", random);
  if (equals == kNowhere) return {};
  // The piece starts at the space before the name, so it can be cut out or put in elsewhere
  // without minding separators.
  const std::size_t start = text.rfind(' ', equals);
  const std::size_t end = text.find('"', equals + 2);
  if (start == kNowhere || end == kNowhere) return {};
  return text.substr(start, end + 1 - start);
}

/// Some element with its content, or nothing.
std::string_view any_element(std::string_view text, Random& random) {
  // Counts open tags until they balance. In <g><a/></g> the depth goes 1, 1, 0, and the whole is
  // returned. Starting at </g> gives -1, and so nothing. A comment or an empty tag leaves the
  // depth at 0 and is returned by itself.
  const std::size_t start = find_any(text, "<", random);
  int depth = 0;
  for (std::size_t open = start; open != kNowhere; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == kNowhere) break;
    const std::string_view tag = text.substr(open, close + 1 - open);
    if (tag[1] == '/') {
      --depth;
    } else if (tag[1] != '!' && tag[1] != '?' && !tag.ends_with("/>")) {
      ++depth;
    }
    if (depth < 0) break;
    if (depth == 0) return text.substr(start, close + 1 - start);
  }
  return {};
}

/// Lets libFuzzer change some text that lies between `opening` and `closing`.
void mutate_between(std::string& text, std::string_view opening, char closing, Random& random) {
  const std::size_t found = find_any(text, opening, random);
  if (found == kNowhere) return;
  const std::size_t start = found + opening.size();
  // Without a closing mark, the value runs to the end of the text.
  std::string value = text.substr(start, text.find(closing, start) - start);
  const std::size_t size = value.size();
  // Leaves libFuzzer 64 bytes to grow into; the next resize cuts the value to the size it reports.
  value.resize(size + 64);
  value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), size, value.size()));
  // Keeps printable ASCII only, and drops whatever would end the value or start markup, so that
  // the tags around it stay intact.
  std::erase_if(value, [&](unsigned char c) {
    return c < ' ' || c > '~' || c == '<' || c == '&' || c == closing;
  });
  text.replace(start, size, value);
}

void erase(std::string& text, std::string_view piece) {
  // The piece must be a view into text, as its offset comes from subtracting pointers. An empty
  // piece may have a null pointer, so it is skipped first.
  if (!piece.empty()) text.erase(piece.data() - text.data(), piece.size());
}

/// Copies an element or an attribute of `donor` into `text`.
void graft(std::string& text, std::string_view donor, Random& random) {
  if (random() % 2 == 0) {
    const std::size_t at = find_any(text, "><", random);
    if (at != kNowhere) text.insert(at + 1, any_element(donor, random));
  } else if (const std::size_t at = find_any(text, ">", random); at != kNowhere && at > 0) {
    // In an empty tag the attribute goes before the slash, not between the slash and the bracket.
    text.insert(text[at - 1] == '/' ? at - 1 : at, any_attribute(donor, random));
  }
}

std::size_t copy_out(std::string_view text, std::uint8_t* out, std::size_t max_size) {
  return text.copy(reinterpret_cast<char*>(out), max_size);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
  Random random(seed);
  std::string text(as_text(data, size));
  // One draw in twelve is left to libFuzzer's blind changes, and five in twelve change an
  // attribute value.
  switch (random() % 12) {
    case 0: return LLVMFuzzerMutate(data, size, max_size);
    case 1: erase(text, any_attribute(text, random)); break;
    case 2: erase(text, any_element(text, random)); break;
    case 3:
    // The donor is the input buffer, which is still unchanged, so the piece is not a view into the
    // string that it is inserted into.
    case 4: graft(text, as_text(data, size), random); break;
    case 5: mutate_between(text, ">", '<', random); break;
    case 6: mutate_between(text, "<style>", '<', random); break;
    default: mutate_between(text, "=\"", '"', random);
  }
  return copy_out(text, data, max_size);
}

// The first document stays whole but for one piece of the donor put into it. The result is cut at
// max_size.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                 const std::uint8_t* donor, std::size_t donor_size,
                                                 std::uint8_t* out, std::size_t max_size,
                                                 unsigned seed) {
  Random random(seed);
  std::string text(as_text(data, size));
  graft(text, as_text(donor, donor_size), random);
  return copy_out(text, out, max_size);
}

}  // namespace zuph::fuzz
