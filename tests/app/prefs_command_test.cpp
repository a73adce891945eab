// Drives the real game binary's `prefs` command.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/scenarios/game_process.h"

namespace {

namespace fs = std::filesystem;

using Outcome = vantaro::testing::GameProcessOutcome;

// Each call is a process of its own, so a value read back has really been through the file in the
// data directory.
class PrefsCommandTest : public ::testing::Test {
 protected:
  // Runs `vantaro prefs <arguments> --data-dir <scratch>`.
  Outcome Prefs(std::vector<std::string> arguments) {
    // The subcommand goes to the front and the data directory to the end, leaving the caller's
    // arguments in between as typed.
    arguments.insert(arguments.begin(), "prefs");
    arguments.insert(arguments.end(), {"--data-dir", (dir.Path() / "data").string()});
    return vantaro::testing::RunGameProcess(std::move(arguments), dir.Path());
  }

  engine::testing::ScratchDirectory dir;
};

TEST_F(PrefsCommandTest, SetValuesReadBackThroughGetAndList) {
  ASSERT_EQ(Prefs({"set", "currentLevel", "7", "--kind", "int"}).exitCode, 0);
  // 0.1 has no exact binary form; the checks below want it printed back as "0.1", without the
  // digits of the nearest float.
  ASSERT_EQ(Prefs({"set", "volume", "0.1", "--kind", "float"}).exitCode, 0);
  ASSERT_EQ(Prefs({"set", "playerName", "Ann Lee", "--kind", "string"}).exitCode, 0);
  // The leading minus must be read as part of the value and not as the start of an option.
  ASSERT_EQ(Prefs({"set", "debt", "-3", "--kind", "int"}).exitCode, 0);

  const Outcome get = Prefs({"get", "currentLevel", "--kind", "int"});
  EXPECT_EQ(get.exitCode, 0);
  EXPECT_EQ(get.out, "7\n");
  EXPECT_EQ(Prefs({"get", "currentLevel"}).out, "7\n");  // int unless told
  EXPECT_EQ(Prefs({"get", "volume", "--kind", "float"}).out, "0.1\n");
  EXPECT_EQ(Prefs({"get", "playerName", "--kind", "string"}).out, "Ann Lee\n");
  // The listing is sorted by key: "volume" was set second but comes last.
  EXPECT_EQ(Prefs({"list"}).out,
            "currentLevel\tint\t7\n"
            "debt\tint\t-3\n"
            "playerName\tstring\tAnn Lee\n"
            "volume\tfloat\t0.1\n");

  EXPECT_EQ(Prefs({"delete", "currentLevel"}).exitCode, 0);
  // A missing value gives exit code 1 and nothing on stdout, which sets it apart from a stored
  // empty string.
  const Outcome gone = Prefs({"get", "currentLevel"});
  EXPECT_EQ(gone.exitCode, 1);
  EXPECT_EQ(gone.out, "");
  EXPECT_EQ(Prefs({"delete-all"}).exitCode, 0);
  EXPECT_EQ(Prefs({"list"}).out, "");
}

TEST_F(PrefsCommandTest, ADataDirGivenBeforeTheCommandIsTheOneItUses) {
  const std::string data = (dir.Path() / "data").string();
  // Calls the game directly because the `Prefs` helper puts the directory after the command, and
  // this test needs it in front. The helper then reads the same folder to show that the value
  // landed there.
  ASSERT_EQ(vantaro::testing::RunGameProcess(
                {"--data-dir", data, "prefs", "set", "KeyCount", "3", "--kind", "int"}, dir.Path())
                .exitCode,
            0);
  EXPECT_EQ(Prefs({"get", "KeyCount"}).out, "3\n");
}

TEST_F(PrefsCommandTest, GetUnderAnotherKindFails) {
  ASSERT_EQ(Prefs({"set", "playerName", "Ann", "--kind", "string"}).exitCode, 0);
  // A stored string is not converted to the kind asked for. The request is well formed, so the
  // code is 1 and not 2, and the message names the kind that is stored.
  const Outcome outcome = Prefs({"get", "playerName", "--kind", "int"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("string"), std::string::npos) << outcome.err;
}

// Keys and values are written by anyone (a hand edit, another tool): the listing stays one line
// an entry with three columns, and a message naming such a key stays one line.
TEST_F(PrefsCommandTest, ListAndMessagesEscapeTabsLineBreaksAndControlCharacters) {
  ASSERT_EQ(Prefs({"set", "tab\tkey", "line\nbreak", "--kind", "string"}).exitCode, 0);
  // The value mixes an escape byte with a real backslash. The listing has to double the backslash,
  // or a stored "\x1b" typed as four characters would look the same as the control byte.
  ASSERT_EQ(Prefs({"set", "esc", "\x1b[2Jback\\slash", "--kind", "string"}).exitCode, 0);
  EXPECT_EQ(Prefs({"list"}).out,
            "esc\tstring\t\\x1b[2Jback\\\\slash\n"
            "tab\\tkey\tstring\tline\\nbreak\n");
  EXPECT_EQ(Prefs({"get", "tab\tkey", "--kind", "string"}).out, "line\nbreak\n");  // as stored

  const Outcome missing = Prefs({"get", "two\nlines"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "vantaro prefs: no value under 'two\\nlines'\n");
}

TEST_F(PrefsCommandTest, RefusesAnUnknownKindOrAValueOfTheWrongKindAndWritesNothing) {
  // The refusals cover trailing characters, a fraction, a number beyond 32 bits, an empty value, a
  // word, and "nan", which common float parsers accept. The last two rows use a kind that does not
  // exist, once for writing and once for reading.
  const std::vector<std::vector<std::string>> refused = {
      {"set", "currentLevel", "7x", "--kind", "int"},
      {"set", "currentLevel", "1.5", "--kind", "int"},
      {"set", "currentLevel", "99999999999", "--kind", "int"},
      {"set", "currentLevel", "", "--kind", "int"},
      {"set", "volume", "loud", "--kind", "float"},
      {"set", "volume", "nan", "--kind", "float"},
      {"set", "soundOn", "1", "--kind", "bool"},
      {"get", "soundOn", "--kind", "bool"},
  };
  for (const auto& arguments : refused) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const Outcome outcome = Prefs(arguments);
    // Code 2 marks a request that is wrong in itself, unlike the 1 for a key that is not there.
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("vantaro prefs:"), std::string::npos) << outcome.err;
  }
  // Checked once after the loop: a single refused request that still wrote something would leave
  // the file behind. A row that succeeds must therefore not be added to the list.
  EXPECT_FALSE(fs::exists(dir.Path() / "data" / engine::PreferenceStore::kFileName));
}

}  // namespace

namespace {

// A tick is 100 ns, so the count below is 63902822700 s since year 1. Taking off the 62135596800 s
// up to 1970 leaves 1767225900, five minutes into 2026. The kind sits in a bit above the largest
// tick count, so adding it leaves the ticks intact.
TEST_F(PrefsCommandTest, AdsShowsThePacingTimesAsStoredAndInUtc) {
  // 2026-01-01T00:05:00Z as the game stores it: UTC ticks since 0001 with the UTC kind.
  const std::string watched = std::to_string(0x4000000000000000LL + 639028227000000000LL);
  ASSERT_EQ(Prefs({"set", "kelAdInterstitialWatchTimeKey", watched, "--kind", "string"}).exitCode,
            0);
  // Text that is no time must not make the command fail: it is shown as stored with a note, and
  // the exit code stays 0.
  ASSERT_EQ(Prefs({"set", "kelAdNextInterstitialTimeKey", "soon", "--kind", "string"}).exitCode, 0);
  Outcome shown = Prefs({"ads"});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_EQ(shown.out, "kelAdInterstitialWatchTimeKey\t" + watched +
                           "\t2026-01-01T00:05:00Z\n"
                           "kelAdNextInterstitialTimeKey\tsoon\tnot a time\n");
  // With the keys gone the command still prints a line for both, so "absent" differs from a value
  // that cannot be read.
  ASSERT_EQ(Prefs({"delete-all"}).exitCode, 0);
  shown = Prefs({"ads"});
  EXPECT_EQ(shown.out,
            "kelAdInterstitialWatchTimeKey\tabsent\nkelAdNextInterstitialTimeKey\tabsent\n");
}

}  // namespace
