// Prints, as a JSON array, every attribute that has a content type and what reading and writing
// it depend on, so that the judge of values learns the vocabulary from the tables the addon is
// compiled from, whatever shape their source takes.

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "collections/attribute/attr_id.hpp"
#include "collections/attribute/attr_name.hpp"
#include "collections/content_type/content_type.hpp"

namespace {

using namespace zuph::collections;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// kind that was added without a row here.
std::string_view kind_name(ContentKind kind) {
  switch (kind) {
// The case and its text come from one word, so a name can't drift from its enumerator.
#define ZUPH_KIND(name) \
  case ContentKind::name: return #name;
    ZUPH_KIND(Anything)
    ZUPH_KIND(Url)
    ZUPH_KIND(MediaType)
    ZUPH_KIND(Id)
    ZUPH_KIND(IdReference)
    ZUPH_KIND(ClassName)
    ZUPH_KIND(Target)
    ZUPH_KIND(FilterInput)
    ZUPH_KIND(ColorProfileName)
    ZUPH_KIND(AutoFocus)
    ZUPH_KIND(Keyword)
    ZUPH_KIND(CssKeyword)
    ZUPH_KIND(Integer)
    ZUPH_KIND(Number)
    ZUPH_KIND(ExactNumber)
    ZUPH_KIND(RepeatCount)
    ZUPH_KIND(Opacity)
    ZUPH_KIND(NumberOptionalNumber)
    ZUPH_KIND(NumberOrPercentage)
    ZUPH_KIND(Angle)
    ZUPH_KIND(Orient)
    ZUPH_KIND(Length)
    ZUPH_KIND(LengthPercentage)
    ZUPH_KIND(LengthOrAuto)
    ZUPH_KIND(LengthOrNumber)
    ZUPH_KIND(ViewBox)
    ZUPH_KIND(PreserveAspectRatio)
    ZUPH_KIND(SVGTransformList)
    ZUPH_KIND(Position)
    ZUPH_KIND(Path)
    ZUPH_KIND(Points)
    ZUPH_KIND(ClockValue)
    ZUPH_KIND(TimingValue)
    ZUPH_KIND(KeySpline)
    ZUPH_KIND(Style)
    ZUPH_KIND(MediaQueryList)
    ZUPH_KIND(BaselineShift)
    ZUPH_KIND(Clip)
    ZUPH_KIND(ClipPath)
    ZUPH_KIND(Color)
    ZUPH_KIND(ColorProfile)
    ZUPH_KIND(Cursor)
    ZUPH_KIND(Display)
    ZUPH_KIND(EnableBackground)
    ZUPH_KIND(Filter)
    ZUPH_KIND(Font)
    ZUPH_KIND(FontFamily)
    ZUPH_KIND(FontSize)
    ZUPH_KIND(FontSizeAdjust)
    ZUPH_KIND(FontStretch)
    ZUPH_KIND(FontStyle)
    ZUPH_KIND(FontVariant)
    ZUPH_KIND(FontWeight)
    ZUPH_KIND(GlyphOrientationHorizontal)
    ZUPH_KIND(GlyphOrientationVertical)
    ZUPH_KIND(Kerning)
    ZUPH_KIND(Marker)
    ZUPH_KIND(Mask)
    ZUPH_KIND(Overflow)
    ZUPH_KIND(Paint)
    ZUPH_KIND(PaintOrder)
    ZUPH_KIND(StrokeDasharray)
    ZUPH_KIND(TextDecoration)
    ZUPH_KIND(TextSpacing)
#undef ZUPH_KIND
  }
  // Reached only by a value that matches none of the cases.
  return "?";
}

// Returns finished JSON, not bare names: null stands without quotes and the others bring their
// own. The caller must therefore append the result directly; passing it through string would quote
// it twice.
std::string_view separator_name(Separator separator) {
  switch (separator) {
    case Separator::None: return "null";
    case Separator::Space: return R"("Space")";
    case Separator::CommaWsp: return R"("CommaWsp")";
    case Separator::Semicolon: return R"("Semicolon")";
  }
  return "null";
}

/// The names of `NumberReading` and `EmptyValue`, in the order of their values.
constexpr std::string_view kNumberReadings[] = {"Shortest", "EveryDigit", "Timing"};
// Looked up by position, so a new enumerator needs its name at the same place in this list.
constexpr std::string_view kEmptyValues[] = {"Absent", "Zero", "Meaningful", "MeaningfulByName",
                                             "HidesLink"};
// Ties the length to the last enumerator, so a name missing from the list stops the build. The
// order is not checked, and an enumerator added behind the last one must replace it here.
static_assert(std::size(kNumberReadings) == static_cast<std::size_t>(NumberReading::Timing) + 1);
static_assert(std::size(kEmptyValues) == static_cast<std::size_t>(EmptyValue::HidesLink) + 1);

// Taking the array by reference lets the length be deduced. The value is used as an index without
// a check, so it must be below that length.
template <std::size_t kCount, typename Enum>
std::string_view name_in(const std::string_view (&names)[kCount], Enum value) {
  return names[static_cast<std::size_t>(value)];
}

// Writes a quoted JSON string. Only quotes and backslashes are escaped, so the text must not hold
// control characters.
void string(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
}

void boolean(std::string& out, bool value) { out.append(value ? "true" : "false"); }

/// Whether descendants inherit the attribute: true, false, or null where the table says neither.
void inherited(std::string& out, AttrId id) {
  // Inheritable is asked first and so wins if both flags are set.
  if (has_flag(id, AttrFlags::Inheritable)) return boolean(out, true);
  if (has_flag(id, AttrFlags::NonInheritable)) return boolean(out, false);
  out.append("null");
}

void keywords(std::string& out, std::span<const std::string_view> words) {
  out.push_back('[');
  for (const std::string_view word : words) {
    // The last character tells whether a word came before: it is the opening bracket only for the
    // first word, as a written word ends in a quote. An empty span gives [].
    if (out.back() != '[') out.push_back(',');
    string(out, word);
  }
  out.push_back(']');
}

/// One member of an attribute's object. A new fact of the tables is a new row here.
struct Field {
  std::string_view key;
  // Appends exactly one JSON value; the key, colon and commas are main's work. A plain function
  // pointer is enough, since the lambdas below capture nothing.
  void (*write)(std::string& out, AttrId id);
};

// The rows are written in this order. The rows "inheritable" and "inherited" are different facts:
// the first comes from the content type, the second from the attribute's own flags.
constexpr Field kFields[] = {
    {"id", [](std::string& out, AttrId id) { string(out, variant_name(id)); }},
    {"name", [](std::string& out, AttrId id) { string(out, AttrName(id).to_string()); }},
    {"kind", [](std::string& out, AttrId id) { string(out, kind_name(content_type(id).kind)); }},
    {"list",
     [](std::string& out, AttrId id) { out.append(separator_name(content_type(id).separator)); }},
    {"inheritable",
     [](std::string& out, AttrId id) { boolean(out, content_type(id).inheritable); }},
    {"keywords", [](std::string& out, AttrId id) { keywords(out, content_type(id).keywords); }},
    {"cssKeywords",
     [](std::string& out, AttrId id) { boolean(out, content_type(id).css_keywords); }},
    {"numbers", [](std::string& out,
                   AttrId id) { string(out, name_in(kNumberReadings, content_type(id).numbers)); }},
    {"empty", [](std::string& out,
                 AttrId id) { string(out, name_in(kEmptyValues, content_type(id).empty)); }},
    {"presentation",
     [](std::string& out, AttrId id) { boolean(out, in_group(id, AttributeGroup::Presentation)); }},
    {"inherited", inherited},
};

/// An attribute that no row of the content type table names holds any text, as `Anything`.
bool has_content_type(const ContentType& type) {
  // The fields css_keywords, numbers and empty are not looked at, so a type that differs from the
  // default in those alone is left out of the output.
  return type.kind != ContentKind::Anything || type.is_list() || type.inheritable ||
         !type.keywords.empty();
}

}  // namespace

// Collects the whole array in one string and writes it at the end. The separators are decided by
// looking at what the string already holds, so nothing else may be appended between the steps.
int main() {
  std::string out = "[";
  // Relies on the AttrId values running from 0 to kAttrCount - 1 without gaps.
  for (std::size_t index = 0; index < kAttrCount; ++index) {
    const auto id = static_cast<AttrId>(index);
    const ContentType& type = content_type(id);
    if (!has_content_type(type)) continue;
    // The size is still 1, the opening bracket alone, until the first object is written. Counting
    // by index would not do, as attributes may have been skipped.
    out.append(out.size() > 1 ? ",\n{" : "\n{");
    for (const Field& field : kFields) {
      // Only the first key follows a brace directly: the values written by the rows end in a
      // quote, a bracket or a letter.
      if (out.back() != '{') out.push_back(',');
      string(out, field.key);
      out.push_back(':');
      field.write(out, id);
    }
    out.push_back('}');
  }
  out.append("\n]\n");
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
