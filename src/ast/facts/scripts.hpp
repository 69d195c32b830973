#pragma once

#include <string_view>

#include "ast/element.hpp"

// The one test for scripts, shared by the jobs that refuse them, remove them and step around them.

namespace zuph::ast {

/// Whether following the URL may run a script: `javascript:`, `vbscript:`, or a `data:` document.
bool is_script_url(std::string_view url);

/// Whether the element is a `<script>` of SVG or XHTML.
bool is_script_element(Element element);

/// Whether the attribute is an event handler: any unprefixed name that begins with `on`.
bool is_event_handler(const Attr& attr);

/// Whether the element is an SVG `<a>` that leads to a script URL.
bool is_script_link(Element element);

/// Whether the element is an animation that gives a link a script URL, or sets a handler.
bool is_script_animation(Element element);

/// Whether the attribute would make a foreign element load a script, as an `<iframe>`'s `srcdoc`
/// or a script URL in its `src` does.
bool is_foreign_script_source(const Attr& attr);

/// Whether any of the above holds for the element itself.
bool carries_script(Element element);

/// Whether any element below `root` carries a script.
bool detect_scripts(const Node& root);

}  // namespace zuph::ast
