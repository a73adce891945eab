/*
 * Gives the game typed reads and writes over a store that has no bool kind. The public functions
 * name the type and forward to two private templates, where ToStored, ReadStored and FromStored
 * convert it; overloads on the stored type choose the matching Preferences getter. The templates
 * are defined here, so only this file can instantiate them. The stored-entry functions skip both
 * conversion and callbacks.
 */
#include "src/playerdata/kel_player_data_manager.h"

#include "engine/prefs/preferences.h"

namespace vantaro {
namespace {

// How each value type maps to the store's kinds: bool to the integers 1 and 0.
int ToStored(bool value) { return value ? 1 : 0; }
// The other types are stored as they are. The string overload returns a reference to its argument,
// so the result must not outlive that argument.
int ToStored(int value) { return value; }
float ToStored(float value) { return value; }
const std::string& ToStored(const std::string& value) { return value; }

template <PlayerPrefValue T, class Stored>
T FromStored(Stored stored) {
  // The branch must be chosen at compile time, because a string cannot be compared with 0. For
  // bool, a stored 2 reads as true.
  if constexpr (std::same_as<T, bool>) {
    return stored != 0;
  } else {
    return stored;
  }
}

// The type of the default picks the overload: a bool default has already become an int through
// ToStored, so it arrives here.
int ReadStored(std::string_view key, int defaultValue) {
  return engine::Preferences::GetInt(key, defaultValue);
}
float ReadStored(std::string_view key, float defaultValue) {
  return engine::Preferences::GetFloat(key, defaultValue);
}
std::string ReadStored(std::string_view key, const std::string& defaultValue) {
  return engine::Preferences::GetString(key, defaultValue);
}

void Invoke(const KelPlayerDataManager::Callback& callback) {
  // Callbacks default to empty, and calling an empty std::function throws.
  if (callback) callback();
}

}  // namespace

template <PlayerPrefValue T>
T KelPlayerDataManager::GetPlayerPref(std::string_view key, T defaultValue, const Callback& before,
                                      const Callback& after) {
  Invoke(before);
  // The value is held in a local while `after` runs, so a callback that changes the store does not
  // change what this call returns. A bool default of true travels as 1 and, when the key is unset,
  // comes back as true.
  T value = FromStored<T>(ReadStored(key, ToStored(defaultValue)));
  Invoke(after);
  return value;
}

template <PlayerPrefValue T>
void KelPlayerDataManager::SetPlayerPref(T value, std::string_view key, const Callback& before,
                                         const Callback& after) {
  Invoke(before);
  // ToStored fixes the kind of the entry: true is written as the integer 1, a float as a float.
  engine::Preferences::Set(key, engine::PreferenceValue(ToStored(value)));
  Invoke(after);
}

bool KelPlayerDataManager::GetBooleanPlayerPref(std::string_view key, bool defaultValue,
                                                const Callback& before, const Callback& after) {
  return GetPlayerPref<bool>(key, defaultValue, before, after);
}
void KelPlayerDataManager::SetBooleanPlayerPref(std::string_view key, bool value,
                                                const Callback& before, const Callback& after) {
  // The order turns round here: callers pass key then value, the template takes value then key.
  SetPlayerPref<bool>(value, key, before, after);
}

int KelPlayerDataManager::GetIntPlayerPref(std::string_view key, int defaultValue,
                                           const Callback& before, const Callback& after) {
  return GetPlayerPref<int>(key, defaultValue, before, after);
}
void KelPlayerDataManager::SetIntPlayerPref(std::string_view key, int value, const Callback& before,
                                            const Callback& after) {
  SetPlayerPref<int>(value, key, before, after);
}

float KelPlayerDataManager::GetFloatPlayerPref(std::string_view key, float defaultValue,
                                               const Callback& before, const Callback& after) {
  return GetPlayerPref<float>(key, defaultValue, before, after);
}
void KelPlayerDataManager::SetFloatPlayerPref(std::string_view key, float value,
                                              const Callback& before, const Callback& after) {
  SetPlayerPref<float>(value, key, before, after);
}

std::string KelPlayerDataManager::GetStringPlayerPref(std::string_view key,
                                                      std::string defaultValue,
                                                      const Callback& before,
                                                      const Callback& after) {
  // The default is taken by value and moved on, which saves a second copy of the string.
  return GetPlayerPref<std::string>(key, std::move(defaultValue), before, after);
}
void KelPlayerDataManager::SetStringPlayerPref(std::string_view key, std::string value,
                                               const Callback& before, const Callback& after) {
  SetPlayerPref<std::string>(std::move(value), key, before, after);
}

std::optional<engine::PreferenceValue> KelPlayerDataManager::FindStoredEntry(std::string_view key) {
  engine::PreferenceStore* store = engine::Preferences::Current();
  // With no current store the answer is the same as for an unset key, so callers cannot tell the
  // two apart.
  return store ? store->Find(key) : std::nullopt;
}

void KelPlayerDataManager::SetStoredEntry(std::string_view key,
                                          const engine::PreferenceValue& value) {
  // The entry keeps the kind it already has, which lets a repair set aside a float or a string
  // unchanged.
  engine::Preferences::Set(key, value);
}

}  // namespace vantaro
