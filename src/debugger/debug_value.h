#pragma once
// A debug option's value as the console and the command line show and enter it.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vantaro {

enum class DebugOptionKind { Action, Int, Float, Bool, Text };

using DebugValue = std::variant<int, float, bool, std::string>;

// None when the text is not a value of the kind ("true"/"false" or 1/0 for a switch).
std::optional<DebugValue> ParseDebugValue(DebugOptionKind kind, std::string_view text);
std::string FormatDebugValue(const DebugValue& value);
std::string_view DebugOptionKindName(DebugOptionKind kind);

}  // namespace vantaro
