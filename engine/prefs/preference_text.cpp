/*
 * Turns preference kinds and values into text and back. One table serves kind names both ways,
 * indexed by kind or searched by name. Numbers go through charconv, strings pass unchanged, and
 * text that does not fit its kind gives nothing.
 */
#include "engine/prefs/preference_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Indexed by the kind's numeric value, so the order must follow the enum. Stored rows hold these
// names: rename one and its rows read as absent.
constexpr std::array<std::string_view, 3> kKindNames = {"int", "float", "string"};

// from_chars is locale-independent and reports how much of the text it used.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Empty text, " 7" and "+7" fail too: from_chars skips no spaces and takes no plus sign.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::string_view KindName(PreferenceKind kind) { return kKindNames.at(static_cast<size_t>(kind)); }

std::optional<PreferenceKind> ParseKind(std::string_view name) {
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == name) return static_cast<PreferenceKind>(i);
  }
  return std::nullopt;
}

std::string FormatPreference(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  std::array<char, 64> buffer{};
  const auto [end, error] = std::visit(
      [&](const auto& number) -> std::to_chars_result {
        // Strings have returned above, but visit still needs the lambda to compile for them.
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(number)>>) {
          return std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        } else {
          return {buffer.data(), std::errc::invalid_argument};
        }
      },
      value);
  if (error != std::errc()) return {};
  return std::string(buffer.data(), end);
}

std::optional<PreferenceValue> ParsePreference(PreferenceKind kind, std::string_view text) {
  switch (kind) {
    case PreferenceKind::Int:
      if (auto number = ParseWhole<int>(text)) return PreferenceValue(*number);
      return std::nullopt;
    case PreferenceKind::Float:
      // from_chars itself accepts "inf" and "nan"; the finite check refuses them.
      if (auto number = ParseWhole<float>(text); number && std::isfinite(*number)) {
        return PreferenceValue(*number);
      }
      return std::nullopt;
    case PreferenceKind::String:
      return PreferenceValue(std::string(text));
  }
  return std::nullopt;
}

}  // namespace engine
