/*
 * Reads one item of `begin` or `end` and writes it back. `TimingValue::parse` tries the fixed
 * forms first and leaves the rest to `parse_event`, since that takes any XML name and would read
 * `indefinite` as an event. The helpers `parse_offset` and `parse_call` work on a copy of the
 * parser, so a form that doesn't match leaves the input in place for the next one. The texts in
 * the result are views of the input, which must outlive them.
 */
#include "collections/attribute/animation/timing_value.hpp"

namespace zuph::collections {
namespace {

using Form = TimingValue::Form;

/// Consumes a clock value, if one follows.
std::optional<ClockValue> parse_offset(parse::Parser& parser) {
  parse::Parser ahead = parser;
  const auto offset = ClockValue::parse(ahead);
  if (offset) parser = ahead;
  return offset;
}

/// Consumes `function(...)` and returns what stands between the brackets.
std::optional<std::string_view> parse_call(parse::Parser& parser, std::string_view function) {
  parse::Parser ahead = parser;
  if (ahead.take(function.size()) != function || !ahead.expect_char('(')) return std::nullopt;
  // The first `)` ends the argument, so it can't hold one itself. If there is none, the check
  // below fails and `parser` stays where it was.
  const std::string_view argument = ahead.take(ahead.rest().find(')'));
  if (!ahead.expect_char(')')) return std::nullopt;
  parser = ahead;
  return argument;
}

/// The forms that may name an element.
std::optional<TimingValue> parse_event(parse::Parser& parser) {
  // The name is read on a temporary parser because a hyphen and digits belong to an XML name:
  // `fade.end-1s` is one word. Only `fade.end`, the part before its last hyphen, is then taken
  // from `parser`, which leaves `-1s` for the offset.
  const auto word = parse::Parser(parser).ident();
  if (!word) return std::nullopt;
  TimingValue timing{.form = Form::Event,
                     .name = parser.take(word->substr(0, word->rfind('-')).size())};
  // The first dot parts the id from the event: `fade.end` gives `fade` and `end`. The id must be
  // cut out before the name loses its front.
  if (const std::size_t dot = timing.name.find('.'); dot != std::string_view::npos) {
    timing.id = timing.name.substr(0, dot);
    timing.name.remove_prefix(dot + 1);
  }
  if (timing.name == "repeat") {
    if (!parser.expect_char('(')) return std::nullopt;
    const auto iteration = parser.integer();
    if (!iteration || !parser.expect_char(')')) return std::nullopt;
    timing.form = Form::Repeat;
    timing.iteration = *iteration;
  } else if (!timing.id.empty() && (timing.name == "begin" || timing.name == "end")) {
    // Without an id, `begin` and `end` remain plain events.
    timing.form = Form::SyncBase;
  }
  parser.skip_whitespace();
  timing.offset = parse_offset(parser);
  // `a-b-0s` would be written `a-b+0`, where the last hyphen is no longer the offset's sign.
  const bool has_inner_hyphen = word->find('-') != word->rfind('-');
  // With no hyphen both searches give `npos`, and with one the same index, so `click-1s` passes
  // this test and only names with two or more can be refused.
  if (has_inner_hyphen && timing.offset && !timing.offset->negative) return std::nullopt;
  return timing;
}

void write_call(std::string_view function, std::string_view argument, css::Printer& printer) {
  printer.text(function);
  printer.text('(');
  printer.text(argument);
  printer.text(')');
}

}  // namespace

std::optional<TimingValue> TimingValue::parse(parse::Parser& parser) {
  if (parser.eat_ident("indefinite")) return TimingValue{.form = Form::Indefinite};
  if (const auto clock = parse_offset(parser)) {
    return TimingValue{.form = Form::Offset, .offset = clock};
  }
  if (const auto key = parse_call(parser, "accessKey")) {
    return TimingValue{.form = Form::AccessKey, .name = *key, .offset = parse_offset(parser)};
  }
  if (const auto date = parse_call(parser, "wallclock")) {
    return TimingValue{.form = Form::Wallclock, .name = *date};
  }
  return parse_event(parser);
}

void write(const TimingValue& timing, css::Printer& printer) {
  if (!timing.id.empty()) {
    printer.text(timing.id);
    printer.text('.');
  }
  switch (timing.form) {
    case Form::Offset: break;
    case Form::SyncBase:
    case Form::Event: printer.text(timing.name); break;
    case Form::Repeat:
      printer.text("repeat(");
      printer.integer(timing.iteration);
      printer.text(')');
      break;
    case Form::AccessKey: write_call("accessKey", timing.name, printer); break;
    case Form::Wallclock: write_call("wallclock", timing.name, printer); break;
    case Form::Indefinite: printer.text("indefinite"); break;
  }
  if (!timing.offset) return;
  // The plus joins the offset to what stands before it, as in `click+2s`. An offset alone needs
  // none and stays `2s`.
  if (timing.form != Form::Offset && !timing.offset->negative) printer.text('+');
  write(*timing.offset, printer);
}

}  // namespace zuph::collections
