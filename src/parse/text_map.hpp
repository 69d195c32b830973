#pragma once

#include <string_view>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "parse/text_hash.hpp"

namespace zuph::parse {

/// Containers keyed by borrowed document text. Their order changes from run to run, so no output
/// may depend on it, and an insertion moves the entries. An empty one allocates nothing.
template <class T>
using TextMap = boost::unordered_flat_map<std::string_view, T, TextHash>;
using TextSet = boost::unordered_flat_set<std::string_view, TextHash>;

}  // namespace zuph::parse
