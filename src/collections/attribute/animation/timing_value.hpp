#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "collections/attribute/animation/clock_value.hpp"

namespace zuph::collections {

/// One item of `begin` or `end`.
struct TimingValue {
  enum class Form : std::uint8_t {
    Offset,      ///< `2s`
    SyncBase,    ///< `fade.end-1s`
    Event,       ///< `button.click+2s`
    Repeat,      ///< `spin.repeat(2)`
    AccessKey,   ///< `accessKey(s)`
    Wallclock,   ///< `wallclock(2001-01-01)`
    Indefinite,  ///< `indefinite`
  };

  Form form = Form::Indefinite;
  /// The id of the element that it waits for; empty if it names none.
  std::string_view id = {};
  /// The event, `begin` or `end`, or the text between the brackets of a key or a date.
  std::string_view name = {};
  std::int32_t iteration = 0;
  std::optional<ClockValue> offset = std::nullopt;

  /// As in SMIL, the last `-` begins the offset, so `fade-in.end` is not read in full.
  static std::optional<TimingValue> parse(parse::Parser& parser);
  bool operator==(const TimingValue&) const = default;
};

void write(const TimingValue& timing, css::Printer& printer);

}  // namespace zuph::collections
