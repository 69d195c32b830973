#include "optimiser/jobs/cleanup_ids.hpp"

#include <algorithm>

#include "ast/context.hpp"
#include "ast/selectors/simple_selectors.hpp"
#include "collections/attribute/references.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;
using collections::Text;

/// A file of nothing but definitions is there for other files to refer to.
bool draws_anything(const ast::Node& root) {
  for (const Element element : root.descendants()) {
    const auto parent = element.parent_element();
    if (parent && parent->is(ElementId::Svg) && !element.is(ElementId::Defs)) return true;
  }
  return false;
}

std::size_t count_ids(const ast::Node& root) {
  std::size_t count = 0;
  for (const Element element : root.descendants()) count += element.has_attribute(AttrId::Id);
  return count;
}

/// Counts `a` to `z`, `A` to `Z`, `aa`, `ba` and so on: the first letter is the lowest digit.
void advance(std::string& name) {
  for (char& letter : name) {
    const bool carries = letter == 'Z';
    letter = carries ? 'a' : letter == 'z' ? 'A' : static_cast<char>(letter + 1);
    if (!carries) return;
  }
  name += 'a';
}

class IdCleaner {
 public:
  IdCleaner(const CleanupIds& options, ast::Context& context)
      : options_(options), context_(context) {
    if (options.preserve) preserved_.insert(options.preserve->begin(), options.preserve->end());
  }

  void run() {
    ids_.reserve(count_ids(context_.root()));
    for (const Element element : context_.root().descendants()) note_id(element);
    if (ids_.empty()) return;
    for (const Element element : context_.root().descendants()) note_references(element);
    if (options_.minify) {
      for (Attr* attr : mentions_) rename(*attr);
    }
    if (options_.remove) remove_unreferenced();
  }

 private:
  /// What is known of a name that an element carries or a reference asks for.
  struct Id {
    /// The element whose id may be renamed or removed. Without one, the name is reserved.
    ast::Node* owner = nullptr;
    bool is_referenced = false;
    std::string_view new_link{};
  };

  bool must_keep(std::string_view id) const {
    const auto begins_it = [id](const std::string& prefix) { return id.starts_with(prefix); };
    return (!preserved_.empty() && preserved_.contains(id)) ||
           context_.references().is_pinned(id) ||
           (options_.preserve_prefixes &&
            std::ranges::any_of(*options_.preserve_prefixes, begins_it));
  }

  void note_id(Element element) {
    const Text* id = element.get<Text>(AttrId::Id);
    if (!id) {
      const std::string_view verbatim = ast::selectable_id(element);
      if (!verbatim.empty()) ids_[verbatim].owner = nullptr;
    } else if (!id->text.empty() && must_keep(id->text)) {
      ids_.try_emplace(id->text);
    } else if (id->text.empty()) {
      element.remove_attribute(AttrId::Id);
    } else {
      // A name that another element reserves stays reserved.
      ids_.try_emplace(id->text, Id{.owner = &element.node()});
    }
  }

  void note_references(Element element) {
    for (Attr& attr : element.attributes()) {
      if (attr.is_unparsed()) continue;
      bool is_mention = attr.id() == AttrId::Id;
      const auto note = [&](std::string_view id) { is_mention = ids_[id].is_referenced = true; };
      read_id_references(attr, note);
      read_urls(attr, context_.arena(), [&](const css::Url& url) {
        const auto id = ast::local_id(url.text, context_.arena());
        if (!id) return;
        note(*id);
        // Some renderers find `id="a%20b"` under `#a%20b`, and others do not.
        if (*id != url.text.substr(1)) ids_[url.text.substr(1)].owner = nullptr;
      });
      if (is_mention) mentions_.push_back(&attr);
    }
  }

  void rename(Attr& attr) {
    const auto rename_plain = [this](std::string_view& id) {
      if (const auto link = new_link(id); !link.empty()) id = link.substr(1);
    };
    if (attr.id() == AttrId::Id) return rename_plain(*attr.text());
    visit_id_references(attr, rename_plain);
    visit_urls(attr, context_.arena(), [this](css::Url& url) {
      const auto id = ast::local_id(url.text, context_.arena());
      if (const auto link = id ? new_link(*id) : ""; !link.empty()) url.text = link;
    });
  }

  /// `#` and the name that replaces `old`; empty when that stays.
  std::string_view new_link(std::string_view old) {
    const auto found = ids_.find(old);
    if (found == ids_.end() || !found->second.owner) return {};
    std::string_view& link = found->second.new_link;
    if (link.empty()) {
      do {
        advance(last_name_);
      } while (is_reserved(last_name_));
      link = context_.arena().keep('#' + last_name_);
    }
    return link;
  }

  bool is_reserved(std::string_view name) const {
    const auto found = ids_.find(name);
    return found == ids_.end() ? context_.references().is_pinned(name) : !found->second.owner;
  }

  void remove_unreferenced() const {
    for (const auto& [name, id] : ids_) {
      if (id.owner && !id.is_referenced && id.owner->parent() != &context_.root()) {
        Element(*id.owner).remove_attribute(AttrId::Id);
      }
    }
  }

  const CleanupIds& options_;
  ast::Context& context_;
  parse::TextSet preserved_;
  parse::TextMap<Id> ids_;
  /// The attributes that are or name an id, in document order.
  std::vector<Attr*> mentions_;
  std::string last_name_;
};

}  // namespace

JobResult run(const CleanupIds& options, ast::Context& context) {
  if (options.force ||
      (draws_anything(context.root()) && !context.has_stylesheets() && !context.uses_scripts())) {
    IdCleaner(options, context).run();
  }
  return {};
}

}  // namespace zuph::optimiser
