/*
 * Works in two passes over the document. The first drops XLink attributes or turns them into
 * `target`, a `<title>` child and `href`, and leaves alone those that a stylesheet mentions. The
 * second, `PrefixSweeper`, renames `xlink:href` in animations and removes unused declarations. It
 * judges by the links and prefixes that are left, and an animation may point to an element further
 * on, so the first pass has to finish before it starts.
 */
#include "optimiser/jobs/remove_xlink.hpp"

#include <optional>
#include <vector>

#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "ast/visitor.hpp"
#include "optimiser/utils/animated_prefix.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;
using collections::Namespace;

/// Whether the element's link stays an XLink: SVG 2 dropped these, so they never learnt `href`.
bool needs_xlink(Element element, const RemoveXlink& options) {
  using enum ElementId;
  return !options.include_legacy &&
         element.is(ColorProfile, Cursor, Font, FontFace, FontFaceFormat, FontFaceName, FontFaceSrc,
                    FontFaceURI, Glyph, GlyphRef, HKern, MissingGlyph, TRef);
}

void append_attribute(Element element, std::string_view local, std::string_view text,
                      parse::Arena& arena) {
  const auto name = ast::AttrName::make(element.id(), collections::Prefix::SVG, local, arena);
  element.append_attribute(Attr::parse(name, text, arena));
}

void convert_show(Element element, ast::Context& context) {
  const Attr* show = element.find(AttrId::XLinkShow);
  // `a:not([target])` would no longer match the `target` that takes its place.
  if (show == nullptr || context.sheets().mentions_attribute(*show) ||
      context.sheets().mentions_attribute("target")) {
    return;
  }
  // An existing `target` takes precedence, so `xlink:show` goes whatever it says. Without one,
  // `new` becomes `_blank`, and other values such as `replace` stay as they are.
  if (element.find_local("target") == nullptr) {
    if (!show->is_keyword("new")) return;
    append_attribute(element, "target", "_blank", context.arena());
  }
  element.remove_attribute(AttrId::XLinkShow);
}

void convert_title(Element element, ast::Context& context) {
  const auto text = element.text_of(AttrId::XLinkTitle);
  if (!text || ast::is_style_element(element) || ast::is_script_element(element) ||
      chooses_among_children(element) || are_siblings_counted(context) ||
      context.sheets().mentions_attribute("title")) {
    return;
  }
  // An element that already has a `<title>` child keeps its `xlink:title` too, as a second title
  // would compete with the first.
  for (const Element child : element.child_elements()) {
    if (child.is(ElementId::Title)) return;
  }
  ast::Document& document = context.document();
  const Element title =
      document.create_element(element.name_alike(ElementId::Title, context.arena()));
  title.append_child(document.create_text(*text));
  element.node().prepend_child(title);
  element.remove_attribute(AttrId::XLinkTitle);
}

void convert_href(Element element, ast::Context& context) {
  const Attr* link = element.find(AttrId::XLinkHref);
  if (link == nullptr || element.find_local("href") != nullptr ||
      context.sheets().mentions_attribute(*link)) {
    return;
  }
  // The removal ends the life of `link`, so its text is fetched first. The view is read again
  // afterwards and must not depend on the attribute's own storage.
  const std::string_view url = *link->text();
  element.remove_attribute(AttrId::XLinkHref);
  append_attribute(element, "href", url, context.arena());
}

void convert_attributes(Element element, const RemoveXlink& options, ast::Context& context) {
  element.remove_attributes_if([&](const Attr& attr) {
    return (attr.name == AttrId::XLinkActuate || attr.name == AttrId::XLinkArcrole ||
            attr.name == AttrId::XLinkRole || attr.name == AttrId::XLinkType) &&
           !context.sheets().mentions_attribute(attr);
  });
  convert_show(element, context);
  convert_title(element, context);
  if (!needs_xlink(element, options)) convert_href(element, context);
}

/// Once the attributes are converted: makes animations follow the links that were renamed, and
/// drops each declaration of XLink that nothing in its scope uses any more.
class PrefixSweeper : public ast::Visitor {
 public:
  explicit PrefixSweeper(const RemoveXlink& options) : options_(options) {}

  void element(Element element, ast::Context& context) {
    // Declarations come first, since an element's name and attributes may use a prefix that the
    // same element declares further along.
    for (const Attr& attr : element.attributes()) {
      if (const auto declaration = ast::NamespaceDeclaration::from(attr)) {
        bindings_[declaration->prefix].push_back(
            {Namespace::make(declaration->uri) == Namespace::XLink});
      }
    }
    use(element.name().prefix().value());
    for (Attr& attr : element.attributes()) {
      // The rename has to precede the calls to `use`: `attributeName="xlink:href"` would otherwise
      // count as a use of `xlink` and keep a declaration that is no longer needed.
      if (names_xlink_href(attr) && follows_rename(element, context)) *attr.text() = "href";
      use(attr.name.prefix().value());
      use(animated_prefix(attr));
    }
  }

  void exit_element(Element element, ast::Context& /*context*/) {
    element.remove_attributes_if([&](const Attr& attr) {
      const auto declaration = ast::NamespaceDeclaration::from(attr);
      if (!declaration) return false;
      // Each declaration pushed by `element` is popped here, XLink or not, so that the stacks stay
      // in step with the scopes. If an inner element declares `xlink` again and uses it there, the
      // inner binding is marked; the outer one stays unused and its declaration goes.
      std::vector<Binding>& stack = bindings_[declaration->prefix];
      const Binding binding = stack.back();
      stack.pop_back();
      return binding.is_xlink && !binding.is_used && !declaration->prefix.empty();
    });
  }

 private:
  struct Binding {
    bool is_xlink;
    bool is_used = false;
  };

  Binding* binding_of(std::string_view prefix) {
    if (prefix.empty()) return nullptr;
    const auto found = bindings_.find(prefix);
    return found == bindings_.end() || found->second.empty() ? nullptr : &found->second.back();
  }

  void use(std::string_view prefix) {
    if (Binding* binding = binding_of(prefix)) binding->is_used = true;
  }

  bool names_xlink_href(const Attr& attr) {
    const Binding* binding = binding_of(animated_prefix(attr));
    // The prefix is looked up rather than compared with `xlink`, so `xl:href` counts as well where
    // `xl` is bound to XLink.
    return binding != nullptr && binding->is_xlink && parse::trim(*attr.text()).ends_with(":href");
  }

  bool follows_rename(Element animation, ast::Context& context) {
    const auto id = ast::linked_id(animation, context.arena());
    const auto target = id ? element_by_id(*id, context.root()) : animation.parent_element();
    // A target that still has its `xlink:href`, because of a stylesheet or its element type, needs
    // the animation to keep the old name. So does an animation whose target isn't found.
    return target && !target->has_attribute(AttrId::XLinkHref) && !needs_xlink(*target, options_);
  }

  std::optional<Element> element_by_id(std::string_view id, const ast::Node& root) {
    // Built at the first lookup and then reused, which holds because this pass changes no ids.
    if (!elements_) {
      elements_.emplace();
      for (const Element element : root.descendants()) {
        if (const auto own = element.text_of(AttrId::Id)) elements_->emplace(*own, element);
      }
    }
    const auto found = elements_->find(id);
    return found == elements_->end() ? std::nullopt : std::optional(found->second);
  }

  const RemoveXlink& options_;
  /// For each prefix, its declarations in scope, innermost last.
  parse::TextMap<std::vector<Binding>> bindings_;
  std::optional<parse::TextMap<Element>> elements_;
};

}  // namespace

JobResult run(const RemoveXlink& options, ast::Context& context) {
  for (const Element element : context.root().descendants()) {
    convert_attributes(element, options, context);
  }
  return ast::visit<JobResult>(PrefixSweeper(options), context);
}

}  // namespace zuph::optimiser
