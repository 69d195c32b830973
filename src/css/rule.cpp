/*
 * Writes a list of rules as style sheet text, in order and to any depth. One `RuleWriter` serves a
 * whole call: `std::visit` hands it each rule, and nested lists come back through `list`. Two
 * flags carry over from item to item and decide where a newline or a semicolon goes, so whatever
 * starts an item has to pass through `begin_item`. For at-rules that hold other rules,
 * `PreludeWriter` supplies the text between the `@` and the block.
 */
#include "css/rule.hpp"

#include "css/printer.hpp"

namespace zuph::css {
namespace {

/// Writes a prelude from its keyword on.
struct PreludeWriter {
  Printer& printer;

  void operator()(const MediaQueryList& media) const {
    // An empty query list leaves just the keyword, without a trailing space.
    printer.text(media.queries.empty() ? "media" : "media ");
    write(media, printer);
  }

  void operator()(const SupportsPrelude& supports) const {
    printer.text("supports ");
    write(supports.condition, printer);
  }

  void operator()(const LayerPrelude& layer) const {
    printer.text("layer");
    for (const std::string_view& segment : layer.segments) {
      // The address tells the first segment from the rest, so the loop must bind references, not
      // copies. Segments `a` and `b` give `layer a.b`, and no segments give `layer`.
      printer.text(&segment == layer.segments.data() ? ' ' : '.');
      printer.ident(segment);
    }
  }

  void operator()(const ContainerPrelude& container) const {
    printer.text("container");
    if (!container.name.empty()) {
      printer.text(' ');
      printer.ident(container.name);
    }
    if (container.condition) {
      printer.text(' ');
      write(*container.condition, printer);
    }
  }

  void operator()(const ScopePrelude& scope) const {
    printer.text("scope");
    limit(" (", scope.start);
    limit(" to (", scope.end);
  }

  void operator()(StartingStylePrelude) const { printer.text("starting-style"); }

  void operator()(const DocumentPrelude& document) const {
    printer.text("-moz-document ");
    printer.text(document.source);
  }

  // An empty limit drops its opening words and parentheses too, so a scope with only an end gives
  // `scope to (…)`.
  void limit(std::string_view opening, const SelectorList& selectors) const {
    if (selectors.empty()) return;
    printer.text(opening);
    write(selectors, printer);
    printer.text(')');
  }
};

class RuleWriter {
 public:
  explicit RuleWriter(Printer& printer) : printer_(printer) {}

  void list(const RuleList& rules) {
    for (const Rule& rule : rules) std::visit(*this, rule.value);
  }

  void operator()(const StyleRule& rule) {
    // Leaving before `begin_item` means that no separator is written for a dropped rule, and a
    // semicolon still owed waits for the next item. Its nested rules are dropped with it.
    if (rule.selectors.empty()) return;
    // `declarations` begins an item of its own, so these are still separated from the rules around
    // them.
    if (rule.is_bare) return declarations(rule.declarations);
    begin_item();
    write(rule.selectors, printer_);
    block([&] {
      declarations(rule.declarations);
      list(rule.rules);
    });
  }

  void operator()(const GroupRule& rule) {
    begin_item();
    printer_.text('@');
    std::visit(PreludeWriter{printer_}, rule.prelude);
    block([&] { list(rule.rules); });
  }

  void operator()(const KeyframesRule& rule) {
    begin_at_rule(rule.keyword);
    printer_.text(' ');
    // The form is kept because a string may hold a name that is not allowed as a bare identifier,
    // such as `none`.
    if (rule.is_name_quoted) {
      printer_.string(rule.name);
    } else {
      printer_.ident(rule.name);
    }
    block([&] {
      for (const Keyframe& frame : rule.keyframes) keyframe(frame);
    });
  }

  void operator()(const FontFaceRule& rule) {
    begin_at_rule("font-face");
    block([&] { declarations(rule.descriptors); });
  }

  void operator()(const ImportRule& rule) {
    begin_at_rule("import");
    printer_.text(' ');
    printer_.string(rule.url);
    source_text(rule.conditions);
    printer_.text(';');
  }

  void operator()(const NamespaceRule& rule) {
    begin_at_rule("namespace");
    printer_.text(' ');
    if (!rule.prefix.empty()) {
      printer_.ident(rule.prefix);
      printer_.text(' ');
    }
    printer_.string(rule.url);
    printer_.text(';');
  }

  void operator()(const OtherAtRule& rule) {
    begin_at_rule(rule.keyword);
    source_text(rule.prelude);
    // A block closes the rule by itself; without one, the semicolon has to.
    if (!rule.block) return printer_.text(';');
    printer_.optional_space();
    write(*rule.block, printer_);
  }

 private:
  // Settles what the previous item left open before the next one starts. In `a { fill: red; b { …
  // } }`, the declarations leave a semicolon owed, and the nested rule writes it here, ahead of
  // its newline. `has_begun_` is never reset, so only the very first item of the output goes
  // without a newline.
  void begin_item() {
    if (owes_semicolon_) printer_.text(';');
    if (has_begun_) printer_.newline();
    owes_semicolon_ = false;
    has_begun_ = true;
  }

  void begin_at_rule(std::string_view keyword) {
    begin_item();
    printer_.text('@');
    printer_.ident(keyword);
  }

  void source_text(std::string_view text) {
    if (!text.empty()) printer_.text(' ');
    printer_.text(text);
  }

  // An empty block must not begin an item, or it would leave a newline and an owed semicolon with
  // nothing before it.
  void declarations(const DeclarationBlock& declarations) {
    if (declarations.empty()) return;
    begin_item();
    write(declarations, printer_);
    owes_semicolon_ = true;
  }

  void keyframe(const Keyframe& frame) {
    begin_item();
    for (const float& offset : frame.offsets) {
      if (&offset != frame.offsets.data()) printer_.comma();
      // `to` is shorter than `100%`, while `0%` is shorter than `from` and so stays a number:
      // offsets 0, 50 and 100 become `0%`, `50%` and `to`.
      if (offset == 100) {
        printer_.text("to");
      } else {
        printer_.exact_number(offset);
        printer_.text('%');
      }
    }
    block([&] { declarations(frame.declarations); });
  }

  template <class WriteContent>
  void block(WriteContent write_content) {
    printer_.optional_space();
    printer_.text('{');
    printer_.indent();
    write_content();
    // The closing brace ends the last declaration. If the flag stayed set, the next item would put
    // a stray semicolon after the brace.
    owes_semicolon_ = false;
    printer_.dedent();
    printer_.newline();
    printer_.text('}');
  }

  Printer& printer_;
  bool has_begun_ = false;
  /// A declaration was written last. It needs its `;` only if something follows in the block.
  bool owes_semicolon_ = false;
};

}  // namespace

// Each call starts with fresh flags, so nothing is owed from an earlier list.
void write(const RuleList& rules, Printer& printer) { RuleWriter(printer).list(rules); }

}  // namespace zuph::css
