// Drives the real game binary's `debug` command: the options reached headless on the data
// directory's game, their answers on stdout, refusals by exit code.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/scenarios/game_process.h"

namespace {

using Outcome = vantaro::testing::GameProcessOutcome;

// Each call starts a new game process, so values pass from one call to the next through the data
// directory alone.
class DebugCommandTest : public ::testing::Test {
 protected:
  // Runs `vantaro <arguments> --data-dir <scratch>`.
  Outcome Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--data-dir", (dir.Path() / "data").string()});
    return vantaro::testing::RunGameProcess(std::move(arguments), dir.Path());
  }
  Outcome Debug(std::vector<std::string> arguments) {
    // The command's name must come first; `Run` then puts the data directory at the end, giving
    // `debug set LevelNumber 7 --data-dir ...`.
    arguments.insert(arguments.begin(), "debug");
    return Run(std::move(arguments));
  }

  engine::testing::ScratchDirectory dir;
};

TEST_F(DebugCommandTest, SetValuesAreStoredAndReadBackAsTheGameHasThem) {
  const Outcome level = Debug({"set", "LevelNumber", "7"});
  ASSERT_EQ(level.exitCode, 0) << level.err;
  EXPECT_EQ(level.out, "7\n");
  // A second process reads the value through `prefs`, which proves it was saved before the first
  // one exited. The option and its preference have different names, here `LevelNumber` and
  // `currentLevel`.
  EXPECT_EQ(Run({"prefs", "get", "currentLevel"}).out, "7\n");
  ASSERT_EQ(Debug({"set", "PlayerCoin", "250"}).exitCode, 0);
  EXPECT_EQ(Run({"prefs", "get", "moneyAmount"}).out, "250\n");

  // A value below the range is not a refusal: the exit code stays 0, stdout gives the value
  // actually stored and the remark goes to stderr, so a script can read stdout alone.
  const Outcome clamped = Debug({"set", "PlayerCoin", "-9"});
  EXPECT_EQ(clamped.exitCode, 0);
  EXPECT_EQ(clamped.out, "0\n");
  EXPECT_NE(clamped.err.find("PlayerCoin -9 is below 0; set to 0"), std::string::npos)
      << clamped.err;

  const Outcome levels = Debug({"get", "LevelsList"});
  EXPECT_EQ(levels.exitCode, 0);
  // `rfind` from position 0 can match just at the start, which makes this a prefix check.
  EXPECT_EQ(levels.out.rfind("Level 1: ", 0), 0u) << levels.out;
  EXPECT_EQ(Debug({"get", "ComboEnabled"}).out, "true\n");
}

TEST_F(DebugCommandTest, ListNamesEveryOptionAndBadRequestsAreRefused) {
  const Outcome list = Debug({"list"});
  EXPECT_EQ(list.exitCode, 0);
  // The columns are group, option, type and access, split by tabs. An action has no value, so it
  // shows "action" in both of the last two.
  EXPECT_NE(list.out.find("Overall\tWinLevel\taction\taction\n"), std::string::npos);
  EXPECT_NE(list.out.find("Join Indicator\tJoinIndicatorSpawnAmount\tint\tread-write\n"),
            std::string::npos);
  EXPECT_NE(list.out.find("Preferences\tLoadPrefs\taction\taction\n"), std::string::npos);

  // Exit code 2 means the request itself is wrong: an unknown option, a bad value, or a verb the
  // option does not take. Code 1 means a proper request that could not be carried out.
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
  } refused[] = {
      {{"get", "NoSuchOption"}, 2},    {{"set", "ComboEnabled", "maybe"}, 2},
      {{"set", "LevelsList", "x"}, 2}, {{"get", "WinLevel"}, 2},
      {{"run", "LevelNumber"}, 2},     {{"run", "LoadPrefs"}, 1},  // nothing saved
  };
  for (const auto& request : refused) {
    // Names the option in a failure message, so a row needs at least two arguments.
    SCOPED_TRACE(request.arguments[1]);
    const Outcome outcome = Debug(request.arguments);
    EXPECT_EQ(outcome.exitCode, request.exitCode) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
}

// The crash test crashes the game as an uncaught error would, and the crash reporter keeps it.
TEST_F(DebugCommandTest, TheCrashTestEndsTheProcessAndIsRecorded) {
  const Outcome crash = Debug({"run", "FreeHamburgersLifetime"});
  // The process dies by SIGABRT instead of returning a code of its own, so the test asks for
  // nothing more exact than non-zero.
  EXPECT_NE(crash.exitCode, 0);
  std::ifstream file(dir.Path() / "data" / "crashes.jsonl");
  std::stringstream recorded;
  // If the crash file was not written, the text stays empty and the searches below fail.
  recorded << file.rdbuf();
  EXPECT_NE(recorded.str().find("\"crash\":\"SIGABRT\""), std::string::npos) << recorded.str();
  EXPECT_NE(recorded.str().find("Throwing exception for crashlytics."), std::string::npos);
}

}  // namespace
