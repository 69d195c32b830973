#include "ast/serialise.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "ast/document.hpp"
#include "ast/element.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/text_spacing.hpp"
#include "ast/xml_writer.hpp"
#include "css/style_sheet.hpp"
#include "parse/characters.hpp"

namespace zuph::ast {
namespace {

bool is_text(const Node* node) { return node && node->is(NodeKind::Text); }

class Serialiser {
 public:
  Serialiser(const Node& root, std::string& out, WriteReport* report)
      : root_(root), out_(out), writer_(out), links_(root, LinkRoles::kText), report_(report) {
    if (report_) writer_.mark(report_->marked);
  }

  std::optional<WriterError> run() {
    if (root_.is(NodeKind::Document)) {
      note_loaded(root_);
      for (const Node& child : root_.children()) write_top_level(child);
    } else {
      // The import puts a document node above it.
      ++loaded_count_;
      write_top_level(root_);
    }
    if (report_) report_->marked_at = writer_.marked_at();
    return error_;
  }

 private:
  void write_top_level(const Node& node) {
    const css::StyleSheet* sheet = node.style_sheet();
    if (is_text(&node) ? !is_all_xml_whitespace(node.text()) : sheet && !sheet->rules.empty()) {
      fail(WriterError::TextOutsideElement);
    } else {
      write_markup(node, {});
    }
  }

  void write_markup(const Node& node, SpacingContext context) {
    switch (node.kind()) {
      case NodeKind::Element: return write_element(*node.element(), context);
      case NodeKind::Comment: note_loaded(node); return writer_.write_comment(node.text());
      case NodeKind::ProcessingInstruction:
        if (node.target() == "xml" && !out_.empty()) fail(WriterError::DeclarationNotFirst);
        note_loaded(node);
        return writer_.write_pi(node.target(), node.text());
      case NodeKind::Style:
        if (!node.style_sheet()->rules.empty()) {
          // Loaded as a text that the import turns into a sheet again.
          note_loaded(node);
          writer_.write_style_sheet(*node.style_sheet());
        }
        return;
      case NodeKind::Document: return write_children(node, context);
      case NodeKind::Text: return;
    }
  }

  /// Gives `node` the id that it is loaded with, the next one in document order.
  void note_loaded(const Node& node) {
    if (report_) report_->reloaded_ids[node.id()] = loaded_count_;
    ++loaded_count_;
    after_text_ = false;
  }

  void write_element(Element element, SpacingContext context) {
    note_loaded(element.node());
    const XmlWriter::OpenElement open = writer_.start_element(element);
    if (element.has_children()) write_children(element, context.inside(element, links_));
    writer_.close_element(open);
    after_text_ = false;
  }

  void write_children(const Node& parent, SpacingContext context) {
    const Spacing spacing = spacing_in(context);
    std::optional<bool> keeps_blank;
    for (const Node* child = parent.first_child(); child;) {
      if (is_text(child)) {
        child = write_texts(*child, spacing, context, keeps_blank);
      } else {
        write_markup(*child, context);
        child = child->next_sibling();
      }
    }
  }

  Spacing spacing_in(SpacingContext context) {
    if (!context.lays_out_text()) return context.spacing();
    if (!sheets_keep_) sheets_keep_ = sheets_keep_white_space(root_);
    return *sheets_keep_ ? Spacing::Exact : context.spacing();
  }

  /// Writes `first` and the texts right after it as one, and returns the node that follows them.
  /// They are what is left of `a <!--b--> c` once the comment is gone. `keeps_blank` tells, once
  /// known, whether the next blank text of the parent stays as one space.
  const Node* write_texts(const Node& first, Spacing spacing, SpacingContext context,
                          std::optional<bool>& keeps_blank) {
    std::string_view text = first.text();
    const Node* next = first.next_sibling();
    if (is_text(next)) {
      joined_ = text;
      for (; is_text(next); next = next->next_sibling()) joined_ += next->text();
      text = joined_;
    }
    if (text.empty()) return next;

    bool writes = true;
    if (spacing == Spacing::Loose && is_all_xml_whitespace(text)) {
      writes = false;
    } else if (spacing == Spacing::Exact) {
      writer_.write_exact_text(text);
    } else if (spacing == Spacing::Preserved) {
      spaced_ = text;
      std::replace_if(
          spaced_.begin(), spaced_.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
      writer_.write_text(spaced_);
    } else {
      const bool trims = spacing != Spacing::Inline && !keeps_edge(first, next, text, context);
      writes = write_collapsed(text, trims && !first.previous_sibling(), trims && !next);
    }
    if (!writes && keeps_blank_in(*first.parent(), keeps_blank)) {
      writer_.write_text(" ");
      writes = true;
    }
    if (writes && report_) {
      // Texts that only a node which writes nothing stands between are loaded as one too.
      if (!std::exchange(after_text_, true)) ++loaded_count_;
      for (const Node* written = &first; written != next; written = written->next_sibling()) {
        report_->reloaded_ids[written->id()] = loaded_count_ - 1;
      }
    }
    return next;
  }

  /// Whether a blank text that would write nothing stays as one space, as the first of the
  /// parent's does where it is all that `:empty` sees of the parent and a selector may test that.
  bool keeps_blank_in(const Node& parent, std::optional<bool>& keeps_blank) {
    if (!keeps_blank) {
      const auto element = parent.element();
      keeps_blank = element && holds_only_blank_text(*element) && sheets().may_test_empty(*element);
    }
    return std::exchange(*keeps_blank, false);
  }

  Sheets& sheets() {
    if (!sheets_) sheets_.emplace(root_);
    return *sheets_;
  }

  /// Whether `text`, which runs from `first` to `next`, is white space between an end of the
  /// block and an element that the block keeps a space beside. Comments and instructions write
  /// nothing that lays out, and are looked past.
  bool keeps_edge(const Node& first, const Node* next, std::string_view text,
                  SpacingContext context) const {
    const bool at_start = !first.previous_sibling();
    if ((!at_start && next) || !is_all_xml_whitespace(text)) return false;
    const Node* beside = at_start ? next : first.previous_sibling();
    while (beside &&
           (beside->is(NodeKind::Comment) || beside->is(NodeKind::ProcessingInstruction))) {
      beside = at_start ? beside->next_sibling() : beside->previous_sibling();
    }
    const auto element = beside ? beside->element() : std::nullopt;
    return element && context.keeps_space_beside(*element, links_);
  }

  /// A run of white space becomes one space, but for a run of line breaks alone, which stays as
  /// it is: `a&#10;b` draws "a b" in Chromium, and "ab" in renderers that drop line breaks as SVG
  /// 1.1 did, so neither spelling means the same everywhere as the other. Tells whether anything
  /// was left to write.
  bool write_collapsed(std::string_view text, bool trim_start, bool trim_end) {
    spaced_.clear();
    for (std::size_t start = 0; start < text.size();) {
      const auto end = std::find_if(text.begin() + start, text.end(), [&](char c) {
        return parse::is_xml_whitespace(c) != parse::is_xml_whitespace(text[start]);
      });
      const std::string_view run = text.substr(start, end - (text.begin() + start));
      const bool at_start = start == 0 && trim_start;
      start += run.size();
      if (!parse::is_xml_whitespace(run.front())) {
        spaced_ += run;
      } else if (!at_start && !(start == text.size() && trim_end)) {
        spaced_ += is_line_breaks(run) ? run : " ";
      }
    }
    if (spaced_.empty()) return false;
    writer_.write_text(spaced_);
    return true;
  }

  static bool is_line_breaks(std::string_view run) {
    return run.find_first_not_of("\n\r") == std::string_view::npos;
  }

  void fail(WriterError error) {
    if (!error_) error_ = error;
  }

  const Node& root_;
  const std::string& out_;
  XmlWriter writer_;
  LinkRoles links_;
  std::optional<WriterError> error_;
  WriteReport* report_;
  /// How many nodes the import of the text written so far makes.
  NodeId loaded_count_ = 0;
  bool after_text_ = false;
  std::optional<bool> sheets_keep_;
  std::optional<Sheets> sheets_;
  std::string joined_;
  std::string spaced_;
};

}  // namespace

std::string_view message(WriterError error) {
  return error == WriterError::DeclarationNotFirst ? "Declaration was already written."
                                                   : "Attempts to write text outside an element.";
}

tl::expected<std::string, WriterError> serialise(const Node& node, std::size_t expected_size,
                                                 WriteReport* report) {
  std::string out;
  out.reserve(expected_size);
  if (report) report->reloaded_ids.assign(node.document().node_count(), std::nullopt);
  if (const auto error = Serialiser(node, out, report).run()) {
    return tl::unexpected(*error);
  }
  return out;
}

}  // namespace zuph::ast
