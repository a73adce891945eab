/*
 * Forwards static typed reads and writes to the one store a file-level pointer names; while it is
 * null, reads hand back the caller's default and writes fail. The scoped guard swaps that pointer
 * and later puts the earlier one back, so nested guards must end in reverse order of creation.
 */
#include "engine/prefs/preferences.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

PreferenceStore* g_currentStore = nullptr;
bool g_reportedMissingStore = false;

}  // namespace

void Preferences::SetCurrent(PreferenceStore* store) {
  g_currentStore = store;
  // Re-arms the error, so a later spell without a store logs once again.
  g_reportedMissingStore = false;
}

PreferenceStore* Preferences::Current() { return g_currentStore; }

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return g_currentStore ? g_currentStore->GetInt(key, defaultValue) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return g_currentStore ? g_currentStore->GetFloat(key, defaultValue) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return g_currentStore ? g_currentStore->GetString(key, defaultValue) : std::string(defaultValue);
}

bool Preferences::Set(std::string_view key, const PreferenceValue& value) {
  if (g_currentStore) return g_currentStore->Set(key, value);
  if (!g_reportedMissingStore) {
    g_reportedMissingStore = true;
    Log::Error(fmt::format("preferences: no store is open; '{}' and later writes are lost", key));
  }
  return false;
}

// _previous is read before the body replaces the pointer.
ScopedCurrentPreferences::ScopedCurrentPreferences(PreferenceStore& store)
    : _previous(Preferences::Current()) {
  Preferences::SetCurrent(&store);
}

ScopedCurrentPreferences::~ScopedCurrentPreferences() { Preferences::SetCurrent(_previous); }

}  // namespace engine
