#pragma once

#include <cstdint>
#include <optional>

#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The unit of a timecount.
enum class ClockMetric : std::uint8_t { Hours, Minutes, Seconds, Milliseconds };

/// A SMIL clock value, as it was written: `60s`, `1min` and `01:00` all differ.
struct ClockValue {
  enum class Form : std::uint8_t {
    Timecount,  ///< `1.5min`
    Partial,    ///< `02:30`
    Full,       ///< `01:02:30`
  };

  Form form = Form::Timecount;
  /// The sign of the whole value, so that `-00:30` has one. No field below is negative.
  bool negative = false;
  ClockMetric metric = ClockMetric::Seconds;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  /// The number of a timecount, or the seconds of a clock.
  float value = 0;

  static std::optional<ClockValue> parse(parse::Parser& parser);
  bool operator==(const ClockValue&) const = default;
};

/// Stays within SMIL's grammar, which wants a digit before the point and knows no exponent.
void write(const ClockValue& clock, css::Printer& printer);

}  // namespace zuph::collections
