#pragma once
// The SQLite connection under a PreferenceStore: opens a file (or memory) as a store, making
// sure a file is one of ours before changing anything in it, lays out a new one, and runs the
// store's few prepared statements. What to do when a file is no store (move it aside, fall
// back to memory) is the store's business.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceConnection {
 public:
  struct Problem {
    bool broken = false;  // the file is no readable store (rather than out of reach)
    std::string reason;
  };
  struct Attempt {
    std::unique_ptr<PreferenceConnection> connection;  // empty when the attempt failed
    Problem problem;
  };

  // An empty path opens a store in memory.
  static Attempt Open(const std::filesystem::path& file, PreferenceDurability durability);
  ~PreferenceConnection();
  PreferenceConnection(const PreferenceConnection&) = delete;
  PreferenceConnection& operator=(const PreferenceConnection&) = delete;

  // Each is false when SQLite failed, with its words in LastError().
  bool Find(std::string_view key, std::optional<PreferenceValue>& found);
  bool Write(std::string_view key, const PreferenceValue& value);
  bool Erase(std::string_view key);
  bool EraseAll();
  bool List(std::vector<PreferenceEntry>& entries);

  const std::string& LastError() const { return _lastError; }
  // The file opened, but SQLite may only read it (a read-only file in a writable folder).
  bool IsReadOnly() const;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using DatabasePtr = std::unique_ptr<sqlite3, CloseDatabase>;
  using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  PreferenceConnection() = default;

  Problem ProblemOf(int result) const;
  std::optional<Problem> Connect(const std::filesystem::path& file);
  std::optional<Problem> CheckIsStore(bool& empty);
  std::optional<Problem> UseWriteAheadLog();
  std::optional<Problem> UseDurability(PreferenceDurability durability);
  std::optional<Problem> SkipSyncWhileMaking(PreferenceDurability durability, bool empty);
  std::optional<Problem> CreateLayout();
  std::optional<Problem> PrepareStatements();

  int Step(sqlite3_stmt* statement);
  int Execute(const char* sql);
  template <class Read>
  int QueryOne(const char* sql, Read read);
  int QueryText(const char* sql, std::string& out);
  int QueryInt(const char* sql, int& out);

  // The database outlives its statements: members are destroyed in reverse order.
  DatabasePtr _db;
  StatementPtr _find, _write, _erase, _eraseAll, _list;
  std::string _lastError;
};

}  // namespace engine
