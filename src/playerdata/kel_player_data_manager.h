#pragma once
// Typed access to the player's preferences. Every game read and write of a stored value goes
// through here, to the engine's current preference store.
//
// Each operation takes two optional callbacks, run just before and just after the store is
// touched.
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/preference_value.h"

namespace vantaro {

// The value types a preference can be read or written as. Any other type does not compile:
// an unsupported type is a programming error, caught before the game runs.
template <class T>
concept PlayerPrefValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string>;

class KelPlayerDataManager {
 public:
  using Callback = std::function<void()>;

  // Stored as the integer 1 or 0; any non-zero integer reads as true.
  static bool GetBooleanPlayerPref(std::string_view key, bool defaultValue,
                                   const Callback& before = {}, const Callback& after = {});
  static void SetBooleanPlayerPref(std::string_view key, bool value, const Callback& before = {},
                                   const Callback& after = {});

  static int GetIntPlayerPref(std::string_view key, int defaultValue, const Callback& before = {},
                              const Callback& after = {});
  static void SetIntPlayerPref(std::string_view key, int value, const Callback& before = {},
                               const Callback& after = {});

  static float GetFloatPlayerPref(std::string_view key, float defaultValue,
                                  const Callback& before = {}, const Callback& after = {});
  static void SetFloatPlayerPref(std::string_view key, float value, const Callback& before = {},
                                 const Callback& after = {});

  // An unset key reads as "" when no default is given.
  static std::string GetStringPlayerPref(std::string_view key, std::string defaultValue = "",
                                         const Callback& before = {}, const Callback& after = {});
  static void SetStringPlayerPref(std::string_view key, std::string value,
                                  const Callback& before = {}, const Callback& after = {});

  // The entry under the key whatever its kind, or none: for the checks that repair a value
  // stored as another kind than the game reads it as (stored_int_repair.h).
  static std::optional<engine::PreferenceValue> FindStoredEntry(std::string_view key);
  static void SetStoredEntry(std::string_view key, const engine::PreferenceValue& value);

 private:
  template <PlayerPrefValue T>
  static T GetPlayerPref(std::string_view key, T defaultValue, const Callback& before,
                         const Callback& after);

  // Value first, key second.
  template <PlayerPrefValue T>
  static void SetPlayerPref(T value, std::string_view key, const Callback& before,
                            const Callback& after);
};

}  // namespace vantaro
