#pragma once
// Text forms of preference kinds and values. They never depend on the process locale: a
// value written as text on one machine reads back the same on any other.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/preference_value.h"

namespace engine {

// "int", "float", "string": the names the store file and the command line use.
std::string_view KindName(PreferenceKind kind);
std::optional<PreferenceKind> ParseKind(std::string_view name);

// Ints in decimal, floats in the shortest text that reads back to the same float, strings
// as they are.
std::string FormatPreference(const PreferenceValue& value);

// The whole text must be a value of the kind: "7x" is no int, "inf" and "nan" are no float,
// and an int outside the int range is refused rather than clipped.
std::optional<PreferenceValue> ParsePreference(PreferenceKind kind, std::string_view text);

}  // namespace engine
