// The player's car choice, as stored, is the model the next level's lots and road are made of.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/played_run.h"

namespace vantaro {
namespace {

// Checks which car model the lots use by reading the game's debug log, since the report does not
// tell it. Both tests take the same path: a first run fills the data directory, the prefs command
// overwrites the selected car, and a second run on that directory plays two levels with a report
// of its own. The second runs pass --verbose, which the log search depends on.
class SelectedCarScenarioTest : public testing::PlayedRunTest {
 protected:
  // The models the lots were given, as the debug log names them.
  static std::vector<std::string> LotModels(const std::string& log) {
    const std::string marker = "[ParkingLotController]: ";
    std::vector<std::string> models;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
      const auto at = line.find(marker);
      const auto show = line.find(" cars show ");
      // Both texts must be on the line; other messages of the same controller are passed over.
      if (at == std::string::npos || show == std::string::npos) continue;
      // " cars show " is 11 characters long with its spaces, so the copy starts at the model name
      // and runs to the end of the line.
      models.push_back(line.substr(show + 11));
    }
    return models;
  }
};

TEST_F(SelectedCarScenarioTest, TheLotsOfTheNextLevelShowTheStoredCarAndPlayStaysTheSame) {
  // A first run gives the initial car and selects it; the choice stored after it holds.
  for (const std::string name : {"default", "jeep"}) {
    ASSERT_EQ(Autoplay(name, 1, {"--no-ads"}).exitCode, 0);
  }
  ASSERT_EQ(Run({"prefs", "set", "SelectedCar", "Jeep_01", "--kind", "string", "--data-dir",
                 Dir("jeep").string()})
                .exitCode,
            0);
  std::vector<std::vector<autoplay::LevelOutcome>> played;
  for (const std::string name : {"default", "jeep"}) {
    SCOPED_TRACE(name);
    const testing::GameProcessOutcome run =
        Run({"--headless", "--autoplay", "--seed", "1", "--levels", "2", "--no-ads", "--verbose",
             "--report", Report(name + "_next").string(), "--data-dir", Dir(name).string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Joined so that the search does not depend on which stream carries the log.
    const std::vector<std::string> models = LotModels(run.out + run.err);
    // Without this, an empty list would pass the loop below with nothing compared.
    ASSERT_FALSE(models.empty()) << run.err;
    const std::string expected =
        name == "jeep" ? "Templates/Cars/Jeep_01" : "Templates/Cars/RoundyCar_01";
    for (const std::string& model : models) EXPECT_EQ(model, expected);
    // Filled in loop order: index 0 is the default car, index 1 the jeep.
    played.push_back(testing::Levels(Report(name + "_next")));
  }
  // A car's look changes nothing of how its level plays.
  ASSERT_EQ(played[0].size(), 2u);
  ASSERT_EQ(played[1].size(), played[0].size());
  // Seed and options are the same in both runs, so level numbers, results, scores and even game
  // time must agree; a difference means that the model affects play.
  for (size_t i = 0; i < played[0].size(); ++i) {
    EXPECT_EQ(played[1][i].levelNumber, played[0][i].levelNumber);
    EXPECT_EQ(played[1][i].success, played[0][i].success);
    EXPECT_EQ(played[1][i].score, played[0][i].score);
    EXPECT_DOUBLE_EQ(played[1][i].gameSeconds, played[0][i].gameSeconds);
  }
}

TEST_F(SelectedCarScenarioTest, AStoredCarThisBuildDoesNotKnowIsToldOnceAndPlayGoesOn) {
  ASSERT_EQ(Autoplay("retired", 1, {"--no-ads"}).exitCode, 0);
  ASSERT_EQ(Run({"prefs", "set", "SelectedCar", "Retired_99", "--kind", "string", "--data-dir",
                 Dir("retired").string()})
                .exitCode,
            0);
  const testing::GameProcessOutcome run =
      Run({"--headless", "--autoplay", "--seed", "1", "--levels", "2", "--no-ads", "--verbose",
           "--report", Report("retired_next").string(), "--data-dir", Dir("retired").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(testing::Levels(Report("retired_next")).size(), 2u);
  const std::string log = run.out + run.err;
  size_t told = 0;
  // Resumes one character past each match, so repeats are counted, even on one line. Two levels
  // are played, yet the message may come once.
  for (auto at = log.find("\"Retired_99\" is not known"); at != std::string::npos;
       at = log.find("\"Retired_99\" is not known", at + 1)) {
    ++told;
  }
  EXPECT_EQ(told, 1u) << log;
  const testing::GameProcessOutcome stored = Run(
      {"prefs", "get", "SelectedCar", "--kind", "string", "--data-dir", Dir("retired").string()});
  // Cuts trailing line ends: in "Retired_99\n" the last other character is at 9, so 10 characters
  // stay. With nothing but line ends, npos + 1 wraps to 0 and the text is empty.
  EXPECT_EQ(stored.out.substr(0, stored.out.find_last_not_of('\n') + 1), "Retired_99")
      << "kept for a later build that knows it";
}

}  // namespace
}  // namespace vantaro
