#include "engine/prefs/preference_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/preference_text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks a file as ours, so another program's database is never taken for a store.
constexpr int kApplicationId = 0x56414E54;
constexpr int kLayoutVersion = 1;

// Readers and writers in other processes (the prefs command while the game runs) take turns.
constexpr int kBusyTimeoutMs = 5000;

// The SQLite storage class each kind's value must have, in PreferenceKind order.
constexpr std::array<int, 3> kStorageClass = {SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT};

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabasePtr = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a statement reset after use, so no read snapshot outlives the call.
class StatementUse {
 public:
  explicit StatementUse(const StatementPtr& statement) : _statement(statement.get()) {}
  ~StatementUse() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* operator*() const { return _statement; }

 private:
  sqlite3_stmt* _statement;
};

// Results that say the file itself is unreadable, as opposed to busy, full or unwritable.
bool IsBroken(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Succeeded(int result) { return result == SQLITE_OK || result == SQLITE_DONE; }

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// A row whose kind is unknown or whose value does not have its kind's storage class was not
// written by us; it reads as absent.
std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* statement, int kindColumn,
                                           int valueColumn) {
  const std::optional<PreferenceKind> kind = ParseKind(ColumnText(statement, kindColumn));
  if (!kind) return std::nullopt;
  if (sqlite3_column_type(statement, valueColumn) != kStorageClass[static_cast<size_t>(*kind)]) {
    return std::nullopt;
  }
  switch (*kind) {
    case PreferenceKind::Int: {
      const sqlite3_int64 number = sqlite3_column_int64(statement, valueColumn);
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return PreferenceValue(static_cast<int>(number));
    }
    case PreferenceKind::Float:
      return PreferenceValue(static_cast<float>(sqlite3_column_double(statement, valueColumn)));
    case PreferenceKind::String: return PreferenceValue(ColumnText(statement, valueColumn));
  }
  return std::nullopt;
}

void BindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  switch (KindOf(value)) {
    case PreferenceKind::Int: sqlite3_bind_int(statement, index, std::get<int>(value)); break;
    case PreferenceKind::Float:
      sqlite3_bind_double(statement, index, static_cast<double>(std::get<float>(value)));
      break;
    case PreferenceKind::String: BindText(statement, index, std::get<std::string>(value)); break;
  }
}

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
  T* value = found ? std::get_if<T>(&*found) : nullptr;
  return value ? std::move(*value) : std::move(defaultValue);
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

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
    aside = WithSuffix(file, attempt == 1 ? fmt::format(".broken-{}", stamp)
                                          : fmt::format(".broken-{}-{}", stamp, attempt));
    if (!fs::exists(aside, error) && !fs::exists(WithSuffix(aside, "-wal"), error)) break;
  }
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

class PreferenceStore::Connection {
 public:
  struct Problem {
    bool broken = false;  // the file is no readable store (rather than out of reach)
    std::string reason;
  };
  struct Attempt {
    std::unique_ptr<Connection> connection;  // empty when the attempt failed
    Problem problem;
  };

  // An empty path opens a store in memory.
  static Attempt Open(const fs::path& file, PreferenceDurability durability) {
    auto connection = std::unique_ptr<Connection>(new Connection());
    bool empty = false;
    std::optional<Problem> problem = connection->Connect(file);
    if (!problem) problem = connection->CheckIsStore(empty);
    if (!problem && !file.empty()) problem = connection->SkipSyncWhileMaking(durability, empty);
    if (!problem && !file.empty()) problem = connection->UseWriteAheadLog();
    if (!problem && empty) problem = connection->CreateLayout();
    if (!problem && !file.empty()) problem = connection->UseDurability(durability);
    if (!problem) problem = connection->PrepareStatements();
    if (problem) return {nullptr, std::move(*problem)};
    sqlite3_db_config(connection->_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(connection), {}};
  }

  int Find(std::string_view key, std::optional<PreferenceValue>& found) {
    StatementUse use(_find);
    BindText(*use, 1, key);
    const int result = Step(*use);
    found.reset();
    if (result == SQLITE_ROW) {
      found = DecodeValue(*use, 0, 1);
      return SQLITE_DONE;
    }
    return result;
  }

  int Write(std::string_view key, const PreferenceValue& value) {
    StatementUse use(_write);
    BindText(*use, 1, key);
    BindText(*use, 2, KindName(KindOf(value)));
    BindValue(*use, 3, value);
    return Step(*use);
  }

  int Erase(std::string_view key) {
    StatementUse use(_erase);
    BindText(*use, 1, key);
    return Step(*use);
  }

  int EraseAll() {
    StatementUse use(_eraseAll);
    return Step(*use);
  }

  int List(std::vector<PreferenceEntry>& entries) {
    StatementUse use(_list);
    entries.clear();
    int result;
    while ((result = Step(*use)) == SQLITE_ROW) {
      if (auto value = DecodeValue(*use, 1, 2)) {
        entries.push_back({ColumnText(*use, 0), std::move(*value)});
      }
    }
    return result;
  }

  const std::string& LastError() const { return _lastError; }

 private:
  Connection() = default;

  Problem ProblemOf(int result) const {
    return {IsBroken(result), _db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(result)};
  }

  std::optional<Problem> Connect(const fs::path& file) {
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _db.reset(db);
    if (opened != SQLITE_OK) return ProblemOf(opened);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A file that turns out to be no store is moved aside exactly as it was. Closing normally
    // would fold its write-ahead log into it, or delete a log SQLite cannot read; so until the
    // store has opened, closing leaves both alone.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return std::nullopt;
  }

  // Reads the whole file and its marks before changing anything in it.
  std::optional<Problem> CheckIsStore(bool& empty) {
    std::string integrity;
    if (int result = QueryText("PRAGMA quick_check(1)", integrity); !Succeeded(result)) {
      return ProblemOf(result);
    }
    if (integrity != "ok") return Problem{true, "integrity check: " + integrity};
    int objects = 0, applicationId = 0, layoutVersion = 0;
    for (auto [sql, out] : {std::pair{"SELECT count(*) FROM sqlite_schema", &objects},
                            std::pair{"PRAGMA application_id", &applicationId},
                            std::pair{"PRAGMA user_version", &layoutVersion}}) {
      if (int result = QueryInt(sql, *out); !Succeeded(result)) return ProblemOf(result);
    }
    empty = objects == 0 && applicationId == 0 && layoutVersion == 0;
    if (!empty && (applicationId != kApplicationId || layoutVersion != kLayoutVersion)) {
      return Problem{true, fmt::format("not a preference store (application id {:#x}, layout "
                                       "version {})",
                                       applicationId, layoutVersion)};
    }
    return std::nullopt;
  }

  std::optional<Problem> UseWriteAheadLog() {
    std::string journal;
    if (int result = QueryText("PRAGMA journal_mode=WAL", journal); !Succeeded(result)) {
      return ProblemOf(result);
    }
    if (journal != "wal") return Problem{false, "write-ahead log refused: " + journal};
    return std::nullopt;
  }

  std::optional<Problem> UseDurability(PreferenceDurability durability) {
    const char* sync = durability == PreferenceDurability::PowerLossSafe
                           ? "PRAGMA synchronous=FULL"
                           : "PRAGMA synchronous=NORMAL";
    if (int result = Execute(sync); result != SQLITE_OK) return ProblemOf(result);
    return std::nullopt;
  }

  // A crash-safe store being made afresh holds nothing yet: the few writes that switch it to
  // the log and lay out its table need no sync (a process killed meanwhile still leaves the
  // file whole; only a power cut could spoil it, and a spoilt store is moved aside and made
  // again). Its later writes follow the durability asked for.
  std::optional<Problem> SkipSyncWhileMaking(PreferenceDurability durability, bool empty) {
    if (!empty || durability != PreferenceDurability::CrashSafe) return std::nullopt;
    if (int result = Execute("PRAGMA synchronous=OFF"); result != SQLITE_OK) return ProblemOf(result);
    return std::nullopt;
  }

  std::optional<Problem> CreateLayout() {
    // IF NOT EXISTS: another process may have created it since we looked.
    const std::string layout = fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs ("
        "  key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id = {};"
        "PRAGMA user_version = {};"
        "COMMIT;",
        kApplicationId, kLayoutVersion);
    if (int result = Execute(layout.c_str()); result != SQLITE_OK) {
      Problem problem = ProblemOf(result);
      Execute("ROLLBACK");
      return problem;
    }
    return std::nullopt;
  }

  std::optional<Problem> PrepareStatements() {
    constexpr std::array<std::pair<StatementPtr Connection::*, const char*>, 5> kStatements = {{
        {&Connection::_find, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&Connection::_write,
         "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&Connection::_erase, "DELETE FROM prefs WHERE key = ?1"},
        {&Connection::_eraseAll, "DELETE FROM prefs"},
        {&Connection::_list, "SELECT key, kind, value FROM prefs ORDER BY key"},
    }};
    for (const auto& [member, sql] : kStatements) {
      sqlite3_stmt* statement = nullptr;
      const int prepared =
          sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
      (this->*member).reset(statement);
      if (prepared != SQLITE_OK) {
        Problem problem = ProblemOf(prepared);
        // A marked store whose table lacks a column we need has the wrong layout.
        problem.broken = problem.broken || (prepared & 0xff) == SQLITE_ERROR;
        return problem;
      }
    }
    return std::nullopt;
  }

  // Keeps the message of a failed step: resetting the statement would replace it.
  int Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) _lastError = sqlite3_errmsg(_db.get());
    return result;
  }

  int Execute(const char* sql) {
    const int result = sqlite3_exec(_db.get(), sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) _lastError = sqlite3_errmsg(_db.get());
    return result;
  }

  // One row, one column of a pragma or query.
  template <class Read>
  int QueryOne(const char* sql, Read read) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(_db.get(), sql, -1, &raw, nullptr);
    const StatementPtr statement(raw);
    if (result != SQLITE_OK) return result;
    result = sqlite3_step(raw);
    if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_ERROR : result;
    read(raw);
    return SQLITE_OK;
  }
  int QueryText(const char* sql, std::string& out) {
    return QueryOne(sql, [&](sqlite3_stmt* s) { out = ColumnText(s, 0); });
  }
  int QueryInt(const char* sql, int& out) {
    return QueryOne(sql, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 0); });
  }

  // The database outlives its statements: members are destroyed in reverse order.
  DatabasePtr _db;
  StatementPtr _find, _write, _erase, _eraseAll, _list;
  std::string _lastError;
};

PreferenceStore::PreferenceStore(fs::path file, std::unique_ptr<Connection> connection,
                                 PreferenceDurability durability)
    : _file(std::move(file)), _connection(std::move(connection)), _durability(durability) {}

PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInDirectory(const fs::path& directory,
                                                                  PreferenceDurability durability) {
  std::error_code ignored;  // a directory we cannot create shows up as a file we cannot open
  fs::create_directories(directory, ignored);
  const fs::path file = directory / kFileName;
  Connection::Attempt attempt = Connection::Open(file, durability);
  std::unique_ptr<PreferenceStore> store(
      new PreferenceStore(file, std::move(attempt.connection), durability));
  if (attempt.problem.broken) {
    store->ReplaceBrokenFile(attempt.problem.reason);
  } else if (!store->_connection) {
    store->FallBackToMemory(attempt.problem.reason);
  }
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  return std::unique_ptr<PreferenceStore>(
      new PreferenceStore({}, Connection::Open({}, PreferenceDurability::CrashSafe).connection,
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
  Connection::Attempt fresh = Connection::Open(_file, _durability);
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
  _file.clear();
  _connection = Connection::Open({}, _durability).connection;
}

template <class Operation>
bool PreferenceStore::Run(std::string_view what, std::optional<std::string_view> key,
                          Operation operation) {
  if (!_connection) return false;
  if (Succeeded(operation(*_connection))) return true;
  const std::string subject = key ? fmt::format("{} '{}'", what, *key) : std::string(what);
  Log::Error(fmt::format("preferences: could not {}: {}", subject, _connection->LastError()));
  return false;
}

std::optional<PreferenceValue> PreferenceStore::Find(std::string_view key) {
  std::optional<PreferenceValue> found;
  Run("read", key, [&](Connection& connection) { return connection.Find(key, found); });
  return found;
}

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
  return Run("write", key, [&](Connection& connection) { return connection.Write(key, value); });
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  return Run("delete", key, [&](Connection& connection) { return connection.Erase(key); });
}

bool PreferenceStore::DeleteAll() {
  return Run("delete every entry", std::nullopt,
             [](Connection& connection) { return connection.EraseAll(); });
}

std::vector<PreferenceEntry> PreferenceStore::Entries() {
  std::vector<PreferenceEntry> entries;
  if (!Run("list the entries", std::nullopt,
           [&](Connection& connection) { return connection.List(entries); })) {
    entries.clear();  // no partial list
  }
  return entries;
}

}  // namespace engine
