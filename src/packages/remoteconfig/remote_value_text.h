#pragma once
// How remote values are read from their text. Every remote value travels as text; these are
// the only rules that turn it into numbers, switches and lists, the same on every device
// (never the user's locale) and for any text at all: what does not fit a rule is "no value",
// never a crash and never a guess.
//   int    decimal, optional sign, white space around it; out of range is no value
//   float  decimal with '.' as the point (exponent allowed), finite only
//   bool   "true" or "false" in any letter case, white space around it
//   list   split at ','; every piece, empty ones included, by the element rule
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro::RemoteValueText {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

// Keeps empty parts and does not trim: "a, b," gives "a", " b" and "".
std::vector<std::string> Split(std::string_view text, char separator);

template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text,
                                        std::optional<T> (*parseElement)(std::string_view)) {
  std::vector<T> values;
  for (const std::string& piece : Split(text, ',')) {
    std::optional<T> value = parseElement(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace vantaro::RemoteValueText
