/*
 * Converts debug option values between text and a typed variant: the option's kind picks the
 * alternative the text is parsed into, while formatting goes by the alternative held. Text that
 * does not fit its kind gives no value rather than a default. An action carries no value, so
 * parsing one fails whatever the text.
 */
#include "src/debugger/debug_value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

namespace vantaro {
namespace {

// The whole text must be the number: "12" gives 12, while "12x" stops at the x and gives none, as
// does a number out of the type's range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DebugValue> ParseDebugValue(DebugOptionKind kind, std::string_view text) {
  switch (kind) {
    case DebugOptionKind::Int:
      if (auto value = ParseNumber<int>(text)) return *value;
      return std::nullopt;
    case DebugOptionKind::Float:
      // from_chars also reads "inf" and "nan", which are turned away here.
      if (auto value = ParseNumber<float>(text); value && std::isfinite(*value)) return *value;
      return std::nullopt;
    case DebugOptionKind::Bool:
      if (text == "true" || text == "1") return true;
      if (text == "false" || text == "0") return false;
      return std::nullopt;
    case DebugOptionKind::Text:
      return std::string(text);
    case DebugOptionKind::Action:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string FormatDebugValue(const DebugValue& value) {
  struct Formatter {
    std::string operator()(int v) const { return std::to_string(v); }
    // Gives the shortest text that reads back as the same float: 0.1 rather than the 0.100000 of
    // std::to_string.
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Formatter{}, value);
}

std::string_view DebugOptionKindName(DebugOptionKind kind) {
  switch (kind) {
    case DebugOptionKind::Action:
      return "action";
    case DebugOptionKind::Int:
      return "int";
    case DebugOptionKind::Float:
      return "float";
    case DebugOptionKind::Bool:
      return "bool";
    case DebugOptionKind::Text:
      return "text";
  }
  return "?";
}

}  // namespace vantaro
