#pragma once
// Names of enumerators, for records written as JSON and for error texts. Each enumeration
// declares one table:
//
//   template <> struct EnumNames<LevelType> {
//     static constexpr std::string_view kTypeName = "LevelType";
//     static constexpr std::array kEntries{EnumName{LevelType::Default, "Default"}, ...};
//   };
#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantaro {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <class E>
struct EnumNames;  // specialised next to each enumeration

// The enumerator's name; a value without a name reads as its number, as in "7".
template <class E>
std::string ToName(E value) {
  for (const auto& entry : EnumNames<E>::kEntries) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// Exact, case-sensitive.
template <class E>
bool TryParseName(std::string_view name, E& value) {
  for (const auto& entry : EnumNames<E>::kEntries) {
    if (entry.name == name) {
      value = entry.value;
      return true;
    }
  }
  return false;
}

// Throws std::invalid_argument naming the enumeration and the unknown name.
template <class E>
E ParseName(std::string_view name) {
  E value{};
  if (!TryParseName(name, value)) {
    throw std::invalid_argument(
        fmt::format("{} has no value named '{}'", EnumNames<E>::kTypeName, name));
  }
  return value;
}

}  // namespace vantaro
