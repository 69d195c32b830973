#pragma once

#include "collections/attribute/value.hpp"
#include "collections/content_type/content_type.hpp"
#include "css/printer.hpp"

namespace zuph::collections {

/// Writes the value of an attribute of that content type.
void write(const Value& value, const ContentType& type, css::Printer& printer);

}  // namespace zuph::collections
