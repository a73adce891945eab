#pragma once
// The key-value preference store: one SQLite file per data directory, one row per key holding
// its kind and value.
//
// Every write is committed (and, unless asked otherwise, synced to the disk) before the call
// returns, so a process killed at any moment keeps every write it acknowledged. A file that is not
// a readable store (garbage, truncated, another program's database) is never deleted: it is renamed
// aside with a time stamp, an error is logged, and a fresh store takes its place. The SQLite
// side of it is PreferenceConnection's.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_value.h"

namespace engine {

class PreferenceConnection;

enum class PreferenceDurability {
  PowerLossSafe,  // fsync on every commit: an acknowledged write survives a power cut
  CrashSafe,      // survives the process being killed, not the machine losing power
};

class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.sqlite";

  // Opens `directory`/preferences.sqlite, creating the directory and the file as needed. When
  // no file can be used at all (the directory cannot be written, ...), the store keeps its
  // values in memory for this run, logs an error, and IsPersistent() is false. A file that can
  // be read but not written (read-only, or a write that fails later in the run) is the same,
  // except that the store starts from what the file holds: the player's progress stays
  // readable, the run's changes are kept in memory, and the file is left as it is. Either is
  // told once, however many writes follow.
  static std::unique_ptr<PreferenceStore> OpenInDirectory(
      const std::filesystem::path& directory,
      PreferenceDurability durability = PreferenceDurability::PowerLossSafe);

  // A store that lives in memory only.
  static std::unique_ptr<PreferenceStore> OpenInMemory();

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A key that is absent, or holds another kind than the one read, gives the default.
  int GetInt(std::string_view key, int defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  std::string GetString(std::string_view key, std::string_view defaultValue);

  // The value a key holds, of whatever kind.
  std::optional<PreferenceValue> Find(std::string_view key);
  bool HasKey(std::string_view key);

  // Writing a key replaces its value and its kind. False (and an error logged) when the
  // write could not be committed.
  bool Set(std::string_view key, const PreferenceValue& value);
  bool SetInt(std::string_view key, int value) { return Set(key, PreferenceValue(value)); }
  bool SetFloat(std::string_view key, float value) { return Set(key, PreferenceValue(value)); }
  bool SetString(std::string_view key, std::string_view value) {
    return Set(key, PreferenceValue(std::string(value)));
  }

  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Every entry, ordered by key.
  std::vector<PreferenceEntry> Entries();

  // The store file; empty for a store in memory.
  const std::filesystem::path& File() const { return _file; }
  bool IsPersistent() const { return !_file.empty(); }
  // The file whose entries the store holds: the store file, or the one it could read but not
  // write; empty when it holds no file's entries.
  const std::filesystem::path& ReadFrom() const { return _readFrom; }

 private:
  PreferenceStore(std::filesystem::path file, std::unique_ptr<PreferenceConnection> connection,
                  PreferenceDurability durability);

  // Runs one statement, logging its failure. A file that breaks while open is moved aside
  // at the next start, not mid-run; a write the file refuses moves the store to memory.
  template <class Operation>
  bool Run(std::string_view what, std::optional<std::string_view> key, Operation operation);
  template <class Operation>
  bool RunWrite(std::string_view what, std::optional<std::string_view> key, Operation operation);
  void ReplaceBrokenFile(std::string_view reason);
  void FallBackToMemory(std::string_view reason);
  // Goes on in memory from the entries the file holds now.
  void KeepInMemory(std::string_view reason);

  std::filesystem::path _file;
  std::filesystem::path _readFrom;
  std::unique_ptr<PreferenceConnection> _connection;
  PreferenceDurability _durability;
};

}  // namespace engine
