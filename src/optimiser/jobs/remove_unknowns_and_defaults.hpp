#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes what SVG does not know or permit, and values that would apply anyway.
struct RemoveUnknownsAndDefaults {
  static constexpr std::string_view kName = "RemoveUnknownsAndDefaults";

  /// Remove elements that their parent may not contain.
  bool unknown_content = true;
  /// Remove attributes unknown to their element.
  bool unknown_attrs = true;
  /// Remove attributes that have their default value.
  bool default_attrs = true;
  /// Remove `standalone="no"` from the XML declaration.
  bool default_markup_declarations = true;
  /// Remove attributes that repeat the inherited value.
  bool useless_overrides = true;
  /// Keep `data-*`.
  bool keep_data_attrs = true;
  /// Keep `aria-*`.
  bool keep_aria_attrs = true;
  /// Keep `role`.
  bool keep_role_attr = false;

  static void describe(auto& record, auto&& member) {
    member("unknownContent", record.unknown_content);
    member("unknownAttrs", record.unknown_attrs);
    member("defaultAttrs", record.default_attrs);
    member("defaultMarkupDeclarations", record.default_markup_declarations);
    member("uselessOverrides", record.useless_overrides);
    member("keepDataAttrs", record.keep_data_attrs);
    member("keepAriaAttrs", record.keep_aria_attrs);
    member("keepRoleAttr", record.keep_role_attr);
  }
};

JobResult run(const RemoveUnknownsAndDefaults& options, ast::Context& context);

}  // namespace zuph::optimiser
