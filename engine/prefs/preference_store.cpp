/*
 * Opens the preference store and carries on when its file cannot be used. Opening has four
 * outcomes: a good file, a broken one that is renamed and replaced, one out of reach, and a
 * read-only one; the last two continue in memory. Reads go through Run and changes through
 * RunWrite, which moves the store to memory when the file refuses a change and repeats the
 * operation there. They share _connection, which can be null, and _file, which is empty once the
 * store lives in memory.
 */
#include "engine/prefs/preference_store.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/preference_connection.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The form has no colons or spaces, so it can be part of a file name.
std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  const size_t length = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return std::string(text.data(), length);
}

// The kinds are kept apart: a value of another kind than the one asked for reads as absent.
template <class T>
T ValueOfKind(std::optional<PreferenceValue> found, T defaultValue) {
  // `found` is this function's own copy, so a string can be moved out of it.
  T* value = found ? std::get_if<T>(&*found) : nullptr;
  return value ? std::move(*value) : std::move(defaultValue);
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  // += adds no separator, unlike /: "preferences.sqlite" becomes "preferences.sqlite-wal".
  path += std::string(suffix);
  return path;
}

// SQLite finds a database's write-ahead log and shared memory by adding these to its name, so they
// must be renamed to match it.
constexpr std::array<std::string_view, 2> kCompanionSuffixes = {"-wal", "-shm"};

// Renames the store file and its companions to one time-stamped name, so the set can still be
// opened together later. Returns the new name of the store file, or nothing if it could not be
// moved (then nothing was).
std::optional<fs::path> MoveAside(const fs::path& file) {
  const std::string stamp = UtcStamp();
  std::error_code error;
  fs::path aside;
  for (int attempt = 1;; ++attempt) {
    if (attempt > 1000) return std::nullopt;
    // A second file moved within the same second gets "-2" after the stamp.
    aside = WithSuffix(file, attempt == 1 ? fmt::format(".broken-{}", stamp)
                                          : fmt::format(".broken-{}-{}", stamp, attempt));
    // A leftover log under the candidate name rules it out too, since SQLite would pair it with
    // the moved file.
    if (!fs::exists(aside, error) && !fs::exists(WithSuffix(aside, "-wal"), error)) break;
  }
  // The store file goes first, so a failure here returns before a companion has been touched. A
  // missing store file is no failure.
  if (fs::exists(file, error)) {
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
  }
  for (std::string_view suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    if (fs::exists(companion, error)) fs::rename(companion, WithSuffix(aside, suffix), error);
  }
  return aside;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file, std::unique_ptr<PreferenceConnection> connection,
                                 PreferenceDurability durability)
    : _file(std::move(file)),
      _readFrom(_file),
      _connection(std::move(connection)),
      _durability(durability) {}

// Defined here, where PreferenceConnection is a complete type, as its unique_ptr needs.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInDirectory(const fs::path& directory,
                                                                  PreferenceDurability durability) {
  std::error_code ignored;  // a directory we cannot create shows up as a file we cannot open
  fs::create_directories(directory, ignored);
  const fs::path file = directory / kFileName;
  PreferenceConnection::Attempt attempt = PreferenceConnection::Open(file, durability);
  // Built even when the attempt failed and the connection is null: the recovery methods below are
  // members that work on its _file and _connection.
  std::unique_ptr<PreferenceStore> store(
      new PreferenceStore(file, std::move(attempt.connection), durability));
  if (attempt.problem.broken) {
    store->ReplaceBrokenFile(attempt.problem.reason);
  } else if (!store->_connection) {
    store->FallBackToMemory(attempt.problem.reason);
  } else if (store->_connection->IsReadOnly()) {
    store->KeepInMemory("the file is read-only");
  }
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  // The durability has no effect here, since Open sets the sync mode only for a file.
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(
      {}, PreferenceConnection::Open({}, PreferenceDurability::CrashSafe).connection,
      PreferenceDurability::CrashSafe));
}

void PreferenceStore::ReplaceBrokenFile(std::string_view reason) {
  _connection.reset();  // closed before its file moves
  const std::optional<fs::path> aside = MoveAside(_file);
  if (!aside) {
    FallBackToMemory(fmt::format("{}; it could not be moved aside", reason));
    return;
  }
  Log::Error(fmt::format("preferences: {} cannot be read ({}); moved it to {} and started afresh",
                         _file.string(), reason, aside->string()));
  // Tried once only: if the fresh file fails as well, for whatever reason, the store goes to
  // memory.
  PreferenceConnection::Attempt fresh = PreferenceConnection::Open(_file, _durability);
  if (!fresh.connection) {
    FallBackToMemory(fresh.problem.reason);
    return;
  }
  _connection = std::move(fresh.connection);
}

void PreferenceStore::FallBackToMemory(std::string_view reason) {
  Log::Error(
      fmt::format("preferences: cannot use {} ({}); preferences are kept in memory for "
                  "this run only",
                  _file.string(), reason));
  // Cleared after the message that names it. From here IsPersistent() is false, so RunWrite will
  // not try to leave the file again.
  _file.clear();
  _readFrom.clear();
  _connection = PreferenceConnection::Open({}, _durability).connection;
}

void PreferenceStore::KeepInMemory(std::string_view reason) {
  std::vector<PreferenceEntry> entries;
  // The entries must be read before _connection is replaced below.
  const bool listed = _connection && _connection->List(entries);
  Log::Error(
      fmt::format("preferences: {} cannot be written ({}); {} kept in memory for this run "
                  "only, and the file is left as it is",
                  _file.string(), reason,
                  listed ? "what it holds is read, changes are"
                         : "it could not be read either; preferences are"));
  // When the list was read, _readFrom keeps the path, so ReadFrom() still names the file after
  // _file is cleared.
  if (!listed) _readFrom.clear();
  _file.clear();
  _connection = PreferenceConnection::Open({}, _durability).connection;
  if (!_connection) return;
  for (const PreferenceEntry& entry : entries) _connection->Write(entry.key, entry.value);
}

// The operation may run twice, so it must be repeatable. If the disk is full during SetInt, the
// first Write fails, KeepInMemory copies the entries, and the second Write lands in memory and
// returns true.
template <class Operation>
bool PreferenceStore::RunWrite(std::string_view what, std::optional<std::string_view> key,
                               Operation operation) {
  if (!_connection) return false;
  if (operation(*_connection)) return true;
  if (!IsPersistent()) return Run(what, key, operation);  // memory refusing: said each time
  KeepInMemory(_connection->LastError());
  return Run(what, key, operation);
}

template <class Operation>
bool PreferenceStore::Run(std::string_view what, std::optional<std::string_view> key,
                          Operation operation) {
  if (!_connection) return false;
  if (operation(*_connection)) return true;
  // With "write" and the key "volume" the message reads "could not write 'volume'".
  const std::string subject = key ? fmt::format("{} '{}'", what, *key) : std::string(what);
  Log::Error(fmt::format("preferences: could not {}: {}", subject, _connection->LastError()));
  return false;
}

// A failed read and an absent key both give nothing; only the failure is logged.
std::optional<PreferenceValue> PreferenceStore::Find(std::string_view key) {
  std::optional<PreferenceValue> found;
  Run("read", key, [&](PreferenceConnection& connection) { return connection.Find(key, found); });
  return found;
}

// True for a value of any kind, so GetInt can still give its default for such a key.
bool PreferenceStore::HasKey(std::string_view key) { return Find(key).has_value(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
  return ValueOfKind(Find(key), defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  return ValueOfKind(Find(key), defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  return ValueOfKind(Find(key), std::string(defaultValue));
}

bool PreferenceStore::Set(std::string_view key, const PreferenceValue& value) {
  return RunWrite("write", key,
                  [&](PreferenceConnection& connection) { return connection.Write(key, value); });
}

// Deleting an absent key succeeds, as SQLite counts removing no rows as done.
bool PreferenceStore::DeleteKey(std::string_view key) {
  return RunWrite("delete", key,
                  [&](PreferenceConnection& connection) { return connection.Erase(key); });
}

// Once the store has moved to memory this empties only the copy there; the file keeps its entries.
bool PreferenceStore::DeleteAll() {
  return RunWrite("delete every entry", std::nullopt,
                  [](PreferenceConnection& connection) { return connection.EraseAll(); });
}

std::vector<PreferenceEntry> PreferenceStore::Entries() {
  std::vector<PreferenceEntry> entries;
  if (!Run("list the entries", std::nullopt,
           [&](PreferenceConnection& connection) { return connection.List(entries); })) {
    entries.clear();  // no partial list
  }
  return entries;
}

}  // namespace engine
