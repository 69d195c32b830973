/*
 * Writes a parsed attribute value back as text: `write` visits the variant with a `Writer`, whose
 * overloads choose the form by the value's C++ type and, where that is not enough, by the content
 * type.
 */
#include "collections/attribute/value_writer.hpp"

#include "collections/attribute/length.hpp"
#include "collections/attribute/presentation/comma_lists.hpp"

namespace zuph::collections {
namespace {

/// Names the kinds that an attribute writes in its own way; every other has its `write`.
struct Writer {
  const ContentType& type;
  css::Printer& printer;

  void operator()(std::string_view text) const { printer.text(text); }
  void operator()(const Unparsed& unparsed) const { printer.text(unparsed.text); }
  void operator()(const Inherit&) const { printer.text("inherit"); }
  void operator()(const Integer& integer) const { printer.integer(integer.value); }
  void operator()(const css::LengthPercentage& length) const { write_length(length, printer); }
  void operator()(const css::FontFamily& list) const { write_font_family(list, printer); }
  void operator()(const css::Mask& mask) const { write_mask(mask, printer); }
  void operator()(const path::Path& data) const { write(data, printer.out()); }
  void operator()(const path::Points& points) const { write(points, printer.out()); }

  void operator()(const Text& text) const {
    // Only its presence counts.
    if (type.kind != ContentKind::AutoFocus) printer.text(text.text);
  }

  // Exact and ordinary numbers share `css::Number`, so only the kind tells which form to print.
  void operator()(const css::Number& number) const {
    if (type.kind == ContentKind::ExactNumber) {
      printer.exact_number(number.value);
    } else {
      printer.number(number.value);
    }
  }

  template <class Item>
  void operator()(const std::vector<Item>& items) const {
    // Comma lists take the space too: a `CommaWsp` list comes out as `1 2 3`, a `Semicolon` list
    // as `1;2;3`.
    const char separator = type.separator == Separator::Semicolon ? ';' : ' ';
    for (const Item& item : items) {
      // The first item is known by its address, so the loop must bind references, not copies. An
      // empty list writes nothing.
      if (&item != items.data()) printer.text(separator);
      (*this)(item);
    }
  }

  template <class T>
  void operator()(const parse::Box<T>& box) const {
    (*this)(*box);
  }

  // Chosen only when no overload above fits as well. A type that merely converts to one of their
  // parameters still lands here.
  template <class T>
  void operator()(const T& other) const {
    write(other, printer);
  }
};

}  // namespace

void write(const Value& value, const ContentType& type, css::Printer& printer) {
  std::visit(Writer{type, printer}, value);
}

}  // namespace zuph::collections
