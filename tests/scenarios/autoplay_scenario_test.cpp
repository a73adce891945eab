// The real game played headless by the built-in player and by recorded input: a fresh player
// wins the first level and keeps its coins, pickups and a combo on levels 10 to 20, a crash
// replays the level, a slow frame rate wins what a fast one wins, twenty levels run clean,
// a run killed in the middle of level 3 loses nothing, and a recording replays exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/scenarios/played_run.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

class AutoplayScenarioTest : public testing::PlayedRunTest {};

TEST_F(AutoplayScenarioTest, AFreshPlayerWinsLevelOneAndKeepsItsCoins) {
  const testing::GameProcessOutcome run = Autoplay("fresh", 1);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("fresh"));
  ASSERT_EQ(levels.size(), 1u) << run.err;
  EXPECT_EQ(levels[0].levelNumber, 1);
  EXPECT_TRUE(levels[0].success) << levels[0].reason;
  EXPECT_GT(levels[0].merges, 0);
  EXPECT_GT(levels[0].coinsEarned, 0);
  EXPECT_EQ(Stored("currentLevel", "fresh"), 2);
  EXPECT_EQ(Stored("moneyAmount", "fresh"), levels[0].coinsTotal);
}

// A tap to start the level, then a press held from when the first car stands ready.
constexpr const char* kHoldOnly = "2 down\n2.05 up\n6 down\n";

TEST_F(AutoplayScenarioTest, APlayerWhoOnlyHoldsStillWinsTheTutorial) {
  const fs::path script = scratch.Path() / "hold.txt";
  std::ofstream(script) << kHoldOnly;
  // Long enough for a lost level to be continued by itself and loaded again.
  const testing::GameProcessOutcome run = Run({"--headless", "--input", script.string(), "--frames",
                                               "3600", "--data-dir", Dir("hold").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(testing::LoadedLevelNames(run.err, 1).size(), 1u) << run.err;
  EXPECT_NE(run.err.find("level 1 won"), std::string::npos) << run.err;
}

TEST_F(AutoplayScenarioTest, ACarefulPlayerWinsAnEarlyLevelWhateverTheSeed) {
  // The touch that starts a level sends the first car if it has reached its stop point by the
  // time the touch is read; a touch made while the car drew up sent it unjudged on some seeds.
  constexpr int kLevel = 4;
  for (int seed = 1; seed <= 20; ++seed) {
    const std::string name = "seed" + std::to_string(seed);
    ASSERT_EQ(Run({"prefs", "set", "currentLevel", std::to_string(kLevel), "--kind", "int",
                   "--data-dir", Dir(name).string()})
                  .exitCode,
              0);
    const testing::GameProcessOutcome run =
        Run({"--headless", "--autoplay", "--seed", std::to_string(seed), "--levels", "1",
             "--report", Report(name).string(), "--data-dir", Dir(name).string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report(name));
    ASSERT_EQ(levels.size(), 1u) << name;
    EXPECT_TRUE(levels[0].success) << name << ": " << levels[0].reason;
  }
}

// Levels 10 to 20 as the built-in player plays them: it merges into gaps that carry coins and
// keys, every coin picked up is stored with the rest, and it fires the button combo (the
// default combo type) once the HUD's button lights.
TEST_F(AutoplayScenarioTest, OnShippedLevelsThePlayerPicksUpCoinsAndKeysAndFiresACombo) {
  ASSERT_EQ(Run({"prefs", "set", "currentLevel", "10", "--kind", "int", "--data-dir",
                 Dir("pickups").string()})
                .exitCode,
            0);
  const testing::GameProcessOutcome run = Autoplay("pickups", 11);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("pickups"));
  ASSERT_EQ(levels.size(), 11u) << run.err;
  EXPECT_EQ(levels.front().levelNumber, 10);
  int roadCoins = 0, roadKeys = 0;
  for (const autoplay::LevelOutcome& level : levels) {
    roadCoins += level.roadCoins;
    roadKeys += level.roadKeys;
  }
  EXPECT_GT(roadCoins, 0);
  EXPECT_GE(roadKeys, 1);
  EXPECT_EQ(Stored("moneyAmount", "pickups"), levels.back().coinsTotal);
  EXPECT_NE(run.err.find("Combo started (combo type 3)"), std::string::npos) << run.err;
}

TEST_F(AutoplayScenarioTest, ACrashLoadsTheSameLevelAgain) {
  // A late level whose traffic a held press cannot get through.
  constexpr int kLevel = 115;
  ASSERT_EQ(Run({"prefs", "set", "currentLevel", std::to_string(kLevel), "--kind", "int",
                 "--data-dir", Dir("crash").string()})
                .exitCode,
            0);
  const fs::path script = scratch.Path() / "crash.txt";
  std::ofstream(script) << kHoldOnly;
  // The script only plays: it would never close the interstitial due at this level's end.
  const testing::GameProcessOutcome run =
      Run({"--headless", "--input", script.string(), "--frames", "3600", "--no-ads", "--report",
           Report("crash").string(), "--data-dir", Dir("crash").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("crash"));
  ASSERT_GE(levels.size(), 1u) << run.err;
  EXPECT_EQ(levels[0].levelNumber, kLevel);
  EXPECT_FALSE(levels[0].success);
  EXPECT_EQ(levels[0].reason, "traffic_car");
  const std::vector<std::string> loads = testing::LoadedLevelNames(run.err, kLevel);
  ASSERT_GE(loads.size(), 2u) << run.err;
  EXPECT_EQ(loads[0], levels[0].levelName);
  EXPECT_EQ(loads[1], loads[0]);
  EXPECT_EQ(Stored("currentLevel", "crash"), kLevel);
}

// A slow window (a third of a second a frame) plays the same game as a fast one: the player
// reads the road and presses before every physics step, not once for seventeen of them.
TEST_F(AutoplayScenarioTest, AtThreeFramesASecondThePlayerWinsWhatItWinsAtSixty) {
  for (const int level : {11, 38, 47}) {
    std::vector<bool> won;
    for (const std::string frameSeconds : {"0", "0.33"}) {
      const std::string name = "slow" + std::to_string(level) + "_" + frameSeconds;
      ASSERT_EQ(Run({"prefs", "set", "currentLevel", std::to_string(level), "--kind", "int",
                     "--data-dir", Dir(name).string()})
                    .exitCode,
                0);
      const testing::GameProcessOutcome run =
          Autoplay(name, 1, {"--no-ads", "--frame-seconds", frameSeconds});
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report(name));
      ASSERT_EQ(levels.size(), 1u) << name << run.err;
      EXPECT_EQ(levels[0].levelNumber, level);
      won.push_back(levels[0].success);
    }
    EXPECT_TRUE(won[0]) << "level " << level << " at sixty frames a second";
    EXPECT_EQ(won[1], won[0]) << "level " << level << " at three frames a second";
  }
}

TEST_F(AutoplayScenarioTest, TwentyLevelsInARowLogNoError) {
  const testing::GameProcessOutcome run = Autoplay("twenty", 20);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(testing::LevelLines(Report("twenty")).size(), 20u);
  EXPECT_EQ(testing::ErrorLines(run.err), std::vector<std::string>{});
  EXPECT_NE(run.out.find("levels completed: 20"), std::string::npos) << run.out;
}

TEST_F(AutoplayScenarioTest, TheSameSeedAndInputGiveTheSameReport) {
  const fs::path recording = scratch.Path() / "played.txt";
  ASSERT_EQ(Autoplay("played", 3, {"--record", recording.string()}).exitCode, 0);
  const std::vector<std::string> played = testing::LevelLines(Report("played"));
  ASSERT_EQ(played.size(), 3u);
  for (const std::string name : {"replay1", "replay2"}) {
    const testing::GameProcessOutcome run =
        Run({"--headless", "--input", recording.string(), "--seed", "1", "--levels", "3",
             "--report", Report(name).string(), "--data-dir", Dir(name).string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(testing::LevelLines(Report(name)), played) << name;
  }
}

TEST_F(AutoplayScenarioTest, ARunKilledInLevelThreeResumesThereWithEveryCoin) {
  // Two levels played and recorded; their replay then stands in level 3, waiting for a touch.
  const fs::path recording = scratch.Path() / "two.txt";
  ASSERT_EQ(Autoplay("two", 2, {"--record", recording.string()}).exitCode, 0);
  const std::vector<autoplay::LevelOutcome> played = testing::Levels(Report("two"));
  ASSERT_EQ(played.size(), 2u);
  {
    testing::BackgroundGame game(
        {"--headless", "--input", recording.string(), "--seed", "1", "--report",
         Report("killed").string(), "--data-dir", Dir("killed").string()},
        scratch.Path());
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          return testing::LevelLines(Report("killed")).size() == 2 &&
                 !testing::LoadedLevelNames(game.Log(), 3).empty();
        },
        std::chrono::seconds(60)))
        << game.Log();
    game.Kill();
  }
  EXPECT_EQ(Stored("currentLevel", "killed"), 3);
  EXPECT_EQ(Stored("moneyAmount", "killed"), played[1].coinsTotal);

  const testing::GameProcessOutcome resumed = Autoplay("killed", 1);
  ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
  const std::vector<autoplay::LevelOutcome> after = testing::Levels(Report("killed"));
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].levelNumber, 3);
  EXPECT_EQ(after[0].coinsTotal - after[0].coinsEarned, played[1].coinsTotal);
}

}  // namespace
}  // namespace vantaro
