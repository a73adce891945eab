#pragma once
// Name <-> value tables of enumerations, so JSON can write "Bonus" or 1 and logs can print
// names. Give the enum a function EnumNames found beside it (in its namespace, or as a friend
// in its class):
//
//   enum class LevelType { Default = 0, Bonus = 1, Challenge = 2 };
//   inline std::span<const engine::EnumName<LevelType>> EnumNames(LevelType) {
//     static constexpr engine::EnumName<LevelType> kNames[] = {
//         {"Default", LevelType::Default}, {"Bonus", LevelType::Bonus},
//         {"Challenge", LevelType::Challenge}};
//     return kNames;
//   }
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
std::span<const EnumName<E>> NamesOf() {
  return EnumNames(E{});
}

// The name of a value, or its number when it has none.
template <NamedEnum E>
std::string EnumToString(E value) {
  for (const auto& entry : NamesOf<E>()) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
bool EnumFromString(std::string_view name, E& out) {
  for (const auto& entry : NamesOf<E>()) {
    if (entry.name == name) {
      out = entry.value;
      return true;
    }
  }
  return false;
}

}  // namespace engine
