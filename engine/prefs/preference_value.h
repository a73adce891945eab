#pragma once
// The three kinds a preference can hold, and a value of any of them.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PreferenceKind { Int = 0, Float = 1, String = 2 };

// The alternatives are in PreferenceKind order, so value.index() is the kind.
using PreferenceValue = std::variant<int, float, std::string>;

inline PreferenceKind KindOf(const PreferenceValue& value) {
  return static_cast<PreferenceKind>(value.index());
}

struct PreferenceEntry {
  std::string key;
  PreferenceValue value;
  bool operator==(const PreferenceEntry&) const = default;
};

}  // namespace engine
