#include "engine/prefs/preference_connection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <limits>
#include <utility>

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

// Leaves a statement reset after use, so no read snapshot outlives the call.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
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
    case PreferenceKind::String:
      return PreferenceValue(ColumnText(statement, valueColumn));
  }
  return std::nullopt;
}

void BindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  switch (KindOf(value)) {
    case PreferenceKind::Int:
      sqlite3_bind_int(statement, index, std::get<int>(value));
      break;
    case PreferenceKind::Float:
      sqlite3_bind_double(statement, index, static_cast<double>(std::get<float>(value)));
      break;
    case PreferenceKind::String:
      BindText(statement, index, std::get<std::string>(value));
      break;
  }
}
}  // namespace

void PreferenceConnection::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }

void PreferenceConnection::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PreferenceConnection::~PreferenceConnection() = default;

PreferenceConnection::Attempt PreferenceConnection::Open(const fs::path& file,
                                                         PreferenceDurability durability) {
  auto connection = std::unique_ptr<PreferenceConnection>(new PreferenceConnection());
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

bool PreferenceConnection::Find(std::string_view key, std::optional<PreferenceValue>& found) {
  StatementUse use(_find.get());
  BindText(*use, 1, key);
  const int result = Step(*use);
  found.reset();
  if (result == SQLITE_ROW) {
    found = DecodeValue(*use, 0, 1);
    return true;
  }
  return Succeeded(result);
}

bool PreferenceConnection::Write(std::string_view key, const PreferenceValue& value) {
  StatementUse use(_write.get());
  BindText(*use, 1, key);
  BindText(*use, 2, KindName(KindOf(value)));
  BindValue(*use, 3, value);
  return Succeeded(Step(*use));
}

bool PreferenceConnection::Erase(std::string_view key) {
  StatementUse use(_erase.get());
  BindText(*use, 1, key);
  return Succeeded(Step(*use));
}

bool PreferenceConnection::EraseAll() {
  StatementUse use(_eraseAll.get());
  return Succeeded(Step(*use));
}

bool PreferenceConnection::List(std::vector<PreferenceEntry>& entries) {
  StatementUse use(_list.get());
  entries.clear();
  int result;
  while ((result = Step(*use)) == SQLITE_ROW) {
    if (auto value = DecodeValue(*use, 1, 2)) {
      entries.push_back({ColumnText(*use, 0), std::move(*value)});
    }
  }
  return Succeeded(result);
}

bool PreferenceConnection::IsReadOnly() const {
  return sqlite3_db_readonly(_db.get(), "main") == 1;
}

PreferenceConnection::Problem PreferenceConnection::ProblemOf(int result) const {
  return {IsBroken(result), _db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(result)};
}

std::optional<PreferenceConnection::Problem> PreferenceConnection::Connect(const fs::path& file) {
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
std::optional<PreferenceConnection::Problem> PreferenceConnection::CheckIsStore(bool& empty) {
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

std::optional<PreferenceConnection::Problem> PreferenceConnection::UseWriteAheadLog() {
  std::string journal;
  if (int result = QueryText("PRAGMA journal_mode=WAL", journal); !Succeeded(result)) {
    return ProblemOf(result);
  }
  if (journal != "wal") return Problem{false, "write-ahead log refused: " + journal};
  return std::nullopt;
}

std::optional<PreferenceConnection::Problem> PreferenceConnection::UseDurability(
    PreferenceDurability durability) {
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
std::optional<PreferenceConnection::Problem> PreferenceConnection::SkipSyncWhileMaking(
    PreferenceDurability durability, bool empty) {
  if (!empty || durability != PreferenceDurability::CrashSafe) return std::nullopt;
  if (int result = Execute("PRAGMA synchronous=OFF"); result != SQLITE_OK) return ProblemOf(result);
  return std::nullopt;
}

std::optional<PreferenceConnection::Problem> PreferenceConnection::CreateLayout() {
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

std::optional<PreferenceConnection::Problem> PreferenceConnection::PrepareStatements() {
  constexpr std::array<std::pair<StatementPtr PreferenceConnection::*, const char*>, 5>
      kStatements = {{
          {&PreferenceConnection::_find, "SELECT kind, value FROM prefs WHERE key = ?1"},
          {&PreferenceConnection::_write,
           "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
          {&PreferenceConnection::_erase, "DELETE FROM prefs WHERE key = ?1"},
          {&PreferenceConnection::_eraseAll, "DELETE FROM prefs"},
          {&PreferenceConnection::_list, "SELECT key, kind, value FROM prefs ORDER BY key"},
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
int PreferenceConnection::Step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) _lastError = sqlite3_errmsg(_db.get());
  return result;
}

int PreferenceConnection::Execute(const char* sql) {
  const int result = sqlite3_exec(_db.get(), sql, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) _lastError = sqlite3_errmsg(_db.get());
  return result;
}

// One row, one column of a pragma or query.
template <class Read>
int PreferenceConnection::QueryOne(const char* sql, Read read) {
  sqlite3_stmt* raw = nullptr;
  int result = sqlite3_prepare_v2(_db.get(), sql, -1, &raw, nullptr);
  const StatementPtr statement(raw);
  if (result != SQLITE_OK) return result;
  result = sqlite3_step(raw);
  if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_ERROR : result;
  read(raw);
  return SQLITE_OK;
}

int PreferenceConnection::QueryText(const char* sql, std::string& out) {
  return QueryOne(sql, [&](sqlite3_stmt* s) { out = ColumnText(s, 0); });
}

int PreferenceConnection::QueryInt(const char* sql, int& out) {
  return QueryOne(sql, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 0); });
}

}  // namespace engine
