/*
 * Exercises a preference store against real files: typed reads and writes, deletion, reopening,
 * recovery from a spoiled file and the fallback to memory. The fixture's scratch directory
 * outlives the stores opened in it, so destroying one store and opening the next plays the part of
 * restarting the program. The failure tests first put the directory into a bad state, then start
 * capturing errors, and only then open the store, because the opening itself is what should log.
 * Bytes read before the opening are compared with the files found afterwards.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <optional>
#include <set>

#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LoggedErrors;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::WriteBytes;

// These defaults differ from the values written in the table test (7, 0, 1.5, "7" and the empty
// string), so a returned default cannot pass for a stored value.
constexpr int kIntDefault = 11;
constexpr float kFloatDefault = 2.5f;
const std::string kStringDefault = "fallback";

// Maps a kind picked at run time to the matching typed getter, which lets one table drive the
// three getters. The getter gets that kind's default, so a miss is recognisable.
PreferenceValue ReadAs(PreferenceStore& store, std::string_view key, PreferenceKind kind) {
  switch (kind) {
    case PreferenceKind::Int:
      return store.GetInt(key, kIntDefault);
    case PreferenceKind::Float:
      return store.GetFloat(key, kFloatDefault);
    case PreferenceKind::String:
      return store.GetString(key, kStringDefault);
  }
  // Reached only if `kind` holds something other than the three enumerators. With no default label
  // in the switch, compilers can warn when an enumerator is added.
  return {};
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> Open() { return PreferenceStore::OpenInDirectory(dir.Path()); }
  // Built from the store's own file name constant, so a test that alters this path alters the file
  // Open() will use.
  fs::path StoreFile() const { return dir.Path() / PreferenceStore::kFileName; }
  ScratchDirectory dir;
};

TEST_F(PreferenceStoreTest, ReadsTheValueOnlyUnderTheKindItWasWrittenAs) {
  struct Case {
    const char* name;
    // nullopt means nothing is written under the key, so HasKey must then be false.
    std::optional<PreferenceValue> written;
    PreferenceKind read;
    PreferenceValue expected;
  };
  // A read under the wrong kind gives the default although the key exists: int 7 read as a float
  // gives 2.5, while HasKey stays true. Zero and the empty string must not be taken for absence.
  const Case cases[] = {
      {"absent int", std::nullopt, PreferenceKind::Int, kIntDefault},
      {"absent float", std::nullopt, PreferenceKind::Float, kFloatDefault},
      {"absent string", std::nullopt, PreferenceKind::String, kStringDefault},
      {"int as int", 7, PreferenceKind::Int, 7},
      {"zero int is a value", 0, PreferenceKind::Int, 0},
      {"int as float", 7, PreferenceKind::Float, kFloatDefault},
      {"int as string", 7, PreferenceKind::String, kStringDefault},
      {"float as float", 1.5f, PreferenceKind::Float, 1.5f},
      {"float as int", 1.5f, PreferenceKind::Int, kIntDefault},
      {"float as string", 1.5f, PreferenceKind::String, kStringDefault},
      {"string as string", std::string("7"), PreferenceKind::String, std::string("7")},
      {"empty string is a value", std::string(), PreferenceKind::String, std::string()},
      {"numeric string as int", std::string("7"), PreferenceKind::Int, kIntDefault},
      {"numeric string as float", std::string("7"), PreferenceKind::Float, kFloatDefault},
  };
  auto store = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so each needs a key of its own, or the "absent" ones could find
    // an earlier case's value.
    const std::string key = std::string("key ") + c.name;
    if (c.written) {
      ASSERT_TRUE(store->Set(key, *c.written));
    }
    EXPECT_EQ(ReadAs(*store, key, c.read), c.expected);
    EXPECT_EQ(store->HasKey(key), c.written.has_value());
  }
}

TEST_F(PreferenceStoreTest, WritingUnderAnotherKindReplacesTheEntry) {
  auto store = Open();
  store->SetInt("level", 3);
  store->SetString("level", "three");
  // -1 was never stored, so getting it back shows that the int 3 is gone and not merely hidden
  // behind the string.
  EXPECT_EQ(store->GetInt("level", -1), -1);
  EXPECT_EQ(store->GetString("level", ""), "three");
  EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{{"level", std::string("three")}}));
}

TEST_F(PreferenceStoreTest, DeletesOneKeyOrAll) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetFloat("b", 2.0f);
  store->SetString("c", "3");
  EXPECT_TRUE(store->DeleteKey("a"));
  // Deleting a missing key counts as success: the result tells whether the operation worked, not
  // whether something was removed.
  EXPECT_TRUE(store->DeleteKey("never written"));
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));
  EXPECT_TRUE(store->DeleteAll());
  EXPECT_TRUE(store->Entries().empty());
  // DeleteAll must leave a store that still accepts writes, even under a key deleted before.
  EXPECT_TRUE(store->SetInt("a", 4));
  EXPECT_EQ(store->GetInt("a", 0), 4);
}

TEST_F(PreferenceStoreTest, KeepsEveryValueExactlyAcrossReopening) {
  // Values that a detour through text or a wider type could damage: the int limits, the smallest
  // subnormal float, and 0.1f, which has no exact binary form. The string with a nul is given its
  // length, 3, because otherwise it would end after "a".
  const std::vector<PreferenceEntry> written = {
      {"", 5},  // the empty key is a key like any other
      {"'; DROP TABLE prefs; --", std::string("keys are data, never SQL")},
      {"int max", INT_MAX},
      {"int min", INT_MIN},
      {"float smallest", FLT_TRUE_MIN},
      {"float tenth", 0.1f},
      {"float largest", -FLT_MAX},
      {"string text", std::string("Zoë's \"car\"\nline two\t✓")},
      {"string with nul", std::string("a\0b", 3)},
  };
  {
    // The inner scope destroys this store before the next one opens, so the values must come from
    // the file.
    auto store = Open();
    for (const PreferenceEntry& entry : written) ASSERT_TRUE(store->Set(entry.key, entry.value));
  }
  auto reopened = Open();
  std::vector<PreferenceEntry> expected = written;
  // Entries() returns keys in ascending order, so the expectation is sorted the same way; the
  // empty key comes first.
  std::sort(expected.begin(), expected.end(),
            [](const auto& a, const auto& b) { return a.key < b.key; });
  EXPECT_EQ(reopened->Entries(), expected);
  EXPECT_EQ(reopened->GetFloat("float tenth", 0.0f), 0.1f);
  EXPECT_TRUE(reopened->IsPersistent());
}

// A file that is not a readable store is renamed aside untouched and a fresh store replaces it.
TEST_F(PreferenceStoreTest, MovesAnUnreadableFileAsideAndStartsAfresh) {
  // A failed ASSERT returns from the enclosing function only, here the lambda, which therefore has
  // to return void.
  const auto runSql = [](const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
  // The store is destroyed when the lambda returns, so the caller can alter a file that is no
  // longer open.
  const auto makeStore = [&](const fs::path& directory, int entries) {
    auto store = PreferenceStore::OpenInDirectory(directory);
    for (int i = 0; i < entries; ++i)
      store->SetString("key " + std::to_string(i), std::string(100, 'x'));
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path& directory)> spoil;
    bool withLog;  // a write-ahead log sits next to the file and must move with it
  };
  // The first three cases damage the bytes. The last two are valid SQLite databases that open
  // normally and have to be rejected for their tables.
  const Case cases[] = {
      {"garbage",
       [](const fs::path& d) {
         WriteBytes(d / PreferenceStore::kFileName, std::string(5000, '\x5a'));
       },
       false},
      {"garbage with its log",
       [](const fs::path& d) {
         WriteBytes(d / PreferenceStore::kFileName, "not a database at all");
         WriteBytes(d / "preferences.sqlite-wal", "nor a log");
       },
       true},
      {"truncated",
       [&](const fs::path& d) {
         // 400 values of 100 characters spread the data over many pages, so halving the file cuts
         // off real content.
         makeStore(d, 400);
         const fs::path file = d / PreferenceStore::kFileName;
         fs::resize_file(file, fs::file_size(file) / 2);
       },
       false},
      {"another program's database",
       [&](const fs::path& d) {
         runSql(d / PreferenceStore::kFileName,
                "CREATE TABLE scores (name TEXT, points INTEGER);"
                "INSERT INTO scores VALUES ('ann', 3);");
       },
       false},
      {"a store with the wrong columns",
       [&](const fs::path& d) {
         makeStore(d, 1);
         // The new table is still called prefs but has only the columns key and value, so finding
         // a table of that name is not enough to accept the file.
         runSql(d / PreferenceStore::kFileName,
                "DROP TABLE prefs; CREATE TABLE prefs (key TEXT PRIMARY KEY, value);");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A directory per case, not the fixture's, keeps the count of files moved aside at one.
    const ScratchDirectory caseDir;
    const fs::path file = caseDir.Path() / PreferenceStore::kFileName;
    c.spoil(caseDir.Path());
    const std::string original = ReadBytes(file);
    // path += appends text without a separator, giving "preferences.sqlite-wal", and works on a
    // temporary copy, so `file` is unchanged. The result is used only when withLog is set.
    const std::string originalLog = ReadBytes(fs::path(file) += "-wal");

    LoggedErrors errors;
    auto store = PreferenceStore::OpenInDirectory(caseDir.Path());
    ASSERT_TRUE(store->IsPersistent());
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("moved it to"), std::string::npos) << errors.Messages()[0];

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(caseDir.Path())) {
      const std::string name = entry.path().filename().string();
      // Log and shared-memory files moved along carry the same prefix; they are skipped so that
      // only main files are counted.
      const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.starts_with("preferences.sqlite.broken-") && !companion)
        aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    if (c.withLog) {
      // SQLite looks for a log under the database's name plus "-wal", so the moved log must follow
      // the new name to stay paired with its file.
      EXPECT_EQ(ReadBytes(fs::path(aside[0]) += "-wal"), originalLog);
    }

    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(store->SetInt("currentLevel", 4));
    // Closes the fresh store first, so the 4 read next comes from disk. The error count staying at
    // 1 then shows that the replacement opens without a second recovery.
    store.reset();
    EXPECT_EQ(PreferenceStore::OpenInDirectory(caseDir.Path())->GetInt("currentLevel", 0), 4);
    EXPECT_EQ(errors.Messages().size(), 1u);
  }
}

// Two recoveries within one second must not rename the second file over the first.
TEST_F(PreferenceStoreTest, KeepsEveryFileMovedAside) {
  // Compares contents, not names, so the test does not depend on how a name clash is resolved.
  std::set<std::string> kept;
  for (const char* garbage : {"first garbage", "second garbage"}) {
    WriteBytes(StoreFile(), garbage);
    // The returned store is destroyed at once, which closes its file before the next round
    // overwrites it.
    Open();
  }
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    if (entry.path().filename().string().find(".broken-") != std::string::npos) {
      kept.insert(ReadBytes(entry.path()));
    }
  }
  EXPECT_TRUE(kept.contains("first garbage"));
  EXPECT_TRUE(kept.contains("second garbage"));
}

TEST_F(PreferenceStoreTest, KeepsValuesInMemoryWhenNoFileCanBeUsed) {
  // A regular file takes the directory's place, so no store file can be created beneath it.
  const fs::path notADirectory = dir.Path() / "occupied";
  WriteBytes(notADirectory, "a file where the data directory should be");
  LoggedErrors errors;
  auto store = PreferenceStore::OpenInDirectory(notADirectory);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(errors.Messages().size(), 1u);
  EXPECT_TRUE(store->SetInt("coins", 9));
  EXPECT_EQ(store->GetInt("coins", 0), 9);
  EXPECT_EQ(ReadBytes(notADirectory), "a file where the data directory should be");
}

// Runs `checks` in a process that cannot override file permissions (a child that drops to
// "nobody" when the tests run as root) and returns the number of the first check that failed,
// or 0.
int RunWithoutPrivileges(const std::function<int()>& checks) {
  if (geteuid() != 0) return checks();
  const pid_t child = fork();
  if (child == 0) {
    // The group has to go first: once the user is no longer root, the process may not change its
    // group. 100 reports that dropping failed.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
    // _exit skips destructors and exit handlers, so the child does not clean up things that belong
    // to the parent, such as the scratch directory. An exit status keeps only 8 bits, so check
    // numbers must stay below 256 and apart from 100 and 101.
    _exit(checks());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // 101 stands for a child that did not exit normally, for example one killed by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// A store file that opens but cannot be written (read-only, in a folder that can be written):
// the progress in it stays readable, the run goes on in memory, it is said once however many
// writes follow, and the file is left exactly as it was.
TEST_F(PreferenceStoreTest, AFileThatCannotBeWrittenIsReadAndTheRunKeptInMemory) {
  {
    auto store = Open();
    ASSERT_TRUE(store->SetInt("currentLevel", 7));
    ASSERT_TRUE(store->SetString("UnlockedCars", "RoundyCar_01,SpaceCar"));
  }
  fs::permissions(StoreFile(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Lets the unprivileged child enter and write the folder, leaving the file's own mode as the
  // only obstacle.
  fs::permissions(dir.Path(), fs::perms::all);
  const std::string before = ReadBytes(StoreFile());
  // Failures are returned as numbers because an EXPECT failing in a forked child would be recorded
  // in the child's memory and lost to the parent.
  const int failed = RunWithoutPrivileges([this] {
    LoggedErrors errors;
    auto store = Open();
    if (store->IsPersistent()) return 1;
    if (store->ReadFrom() != StoreFile()) return 2;
    if (store->GetInt("currentLevel", 0) != 7) return 3;
    if (store->GetString("UnlockedCars", "") != "RoundyCar_01,SpaceCar") return 4;
    // 492 writes, 8 to 499, each of which must succeed in memory while the message count stays at
    // 1.
    for (int level = 8; level < 500; ++level) {
      if (!store->SetInt("currentLevel", level)) return 5;
    }
    if (store->GetInt("currentLevel", 0) != 499) return 6;
    if (!store->DeleteKey("UnlockedCars") || store->HasKey("UnlockedCars")) return 7;
    if (errors.Messages().size() != 1) return 8;
    if (errors.Messages()[0].find("cannot be written") == std::string::npos) return 9;
    return 0;
  });
  EXPECT_EQ(failed, 0) << "check " << failed << " failed (see the test's numbered checks)";
  EXPECT_EQ(ReadBytes(StoreFile()), before);
}

}  // namespace
}  // namespace engine
