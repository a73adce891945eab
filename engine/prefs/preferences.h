#pragma once
// The process-wide preference store that static, game-wide typed access goes through. The app
// makes its store current at start; tests make a temporary one current.
//
// With no current store, reads give their defaults and writes are dropped, with one error
// logged (not one per write) until a store is made current again.
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace engine {

class Preferences {
 public:
  // Not owned: the store must outlive its time as current. nullptr detaches.
  static void SetCurrent(PreferenceStore* store);
  static PreferenceStore* Current();

  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static bool Set(std::string_view key, const PreferenceValue& value);
};

// Makes a store current for its own lifetime, then restores whichever was current before.
class ScopedCurrentPreferences {
 public:
  explicit ScopedCurrentPreferences(PreferenceStore& store);
  ~ScopedCurrentPreferences();
  ScopedCurrentPreferences(const ScopedCurrentPreferences&) = delete;
  ScopedCurrentPreferences& operator=(const ScopedCurrentPreferences&) = delete;

 private:
  PreferenceStore* _previous;
};

}  // namespace engine
