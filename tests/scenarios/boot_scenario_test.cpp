// The real game, started headless on a fresh data directory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/scenarios/game_process.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, so no test sees another's store. Runs within
// one test share the data directory, and a later run starts from what an earlier one left there.
class BootScenarioTest : public ::testing::Test {
 protected:
  std::string DataDir() const { return (scratch.Path() / "data").string(); }
  testing::GameProcessOutcome Run(std::vector<std::string> arguments) {
    return testing::RunGameProcess(std::move(arguments), scratch.Path());
  }

  engine::testing::ScratchDirectory scratch;
};

TEST_F(BootScenarioTest, AFreshHeadlessRunStartsUpLoadsLevel1AndStoresItsNumber) {
  const testing::GameProcessOutcome run =
      Run({"--headless", "--frames", "600", "--seed", "1", "--data-dir", DataDir()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("frames: 600"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("loading level 1: tutorial_uniqueanddefault (single_lot_layout, "
                         "default_one_lot)"),
            std::string::npos)
      << run.err;
  // The services' start-up is told only in a verbose run.
  const testing::GameProcessOutcome verbose =
      Run({"--headless", "--verbose", "--frames", "300", "--seed", "1", "--data-dir", DataDir()});
  ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
  // Each text is checked both ways. The verbose check guards the quiet one: if the wording
  // changed, the absence check alone would go on passing without proving anything.
  for (const char* line : {
           "Started sdk initialization process at: ",
           "Sdk initialization process ended with sdks managed to initialize: True",
       }) {
    EXPECT_EQ(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    EXPECT_NE(verbose.err.find(line), std::string::npos) << line << "\n" << verbose.err;
  }

  // A separate process reads the number after both runs have exited, so it must have reached the
  // disk and not just the game's memory.
  const testing::GameProcessOutcome level =
      Run({"prefs", "get", "currentLevel", "--kind", "int", "--data-dir", DataDir()});
  EXPECT_EQ(level.exitCode, 0) << level.err;
  EXPECT_EQ(level.out, "1\n");
}

TEST_F(BootScenarioTest, AFailingRemoteConfigurationStillStartsTheGame) {
  const testing::GameProcessOutcome run =
      Run({"--headless", "--frames", "600", "--remote-config-fail", "--data-dir", DataDir()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Shows that the fetch really failed; without it the test would also pass if the flag did
  // nothing.
  EXPECT_NE(run.err.find("Fetch failed for unknown reason"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("loading level 1: tutorial_uniqueanddefault"), std::string::npos)
      << run.err;
}

TEST_F(BootScenarioTest, AnInputScriptThatDoesNotParseStopsTheRunBeforeItStarts) {
  const fs::path script = scratch.Path() / "input.txt";
  std::ofstream(script) << "0.5 down\nsoon up\n";
  const testing::GameProcessOutcome run =
      Run({"--headless", "--frames", "10", "--input", script.string(), "--data-dir", DataDir()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("loading level"), std::string::npos) << "the game did not start";
}

TEST_F(BootScenarioTest, TheCommandLinesLanguageIsShownAndOneWithoutATableStopsTheRun) {
  const testing::GameProcessOutcome german = Run(
      {"--headless", "--frames", "60", "--language", "de", "--verbose", "--data-dir", DataDir()});
  ASSERT_EQ(german.exitCode, 0) << german.err;
  EXPECT_NE(german.err.find("localization: de"), std::string::npos) << german.err;

  const testing::GameProcessOutcome unknown =
      Run({"--headless", "--frames", "10", "--language", "xx", "--data-dir", DataDir()});
  EXPECT_EQ(unknown.exitCode, 2);
  // The list is matched whole and in order, so adding, removing or reordering a language table
  // means changing this text too.
  EXPECT_NE(unknown.err.find("no \"xx\" table (it has en, es, de, fr, pt-BR, tr, ru, ja)"),
            std::string::npos)
      << unknown.err;
  EXPECT_EQ(unknown.err.find("loading level"), std::string::npos) << "the game did not start";
}

}  // namespace
}  // namespace vantaro
