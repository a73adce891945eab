/*
 * Checks the points earned by merges that follow each other quickly. A handler is given a points
 * table and a time window: a merge within the window of the last one moves a step up the table,
 * and a longer gap starts again at the first entry. The fixture moves the clock to chosen times,
 * reports merges and collects the points from the handler's event. The last test reaches the
 * handler through a detector, to check what a finished level does with the total.
 */
#include "src/game/lot/road_join_score_handler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/entity.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/lot/road_join_detector.h"
#include "tests/src/game/game_scene.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

class RoadJoinScoreTest : public testing::GameScene {
 protected:
  RoadJoinScoreTest() {
    // The event is static, so one subscription hears whichever handler a test creates later.
    RoadJoinScoreHandler::ScoreEarned.Subscribe(_owner,
                                                [this](int points, int total, engine::Vec3) {
                                                  earned.push_back(points);
                                                  lastTotal = total;
                                                });
  }
  // The event outlives the fixture while the listener writes to its members, so the subscription's
  // owner goes with the fixture.
  ~RoadJoinScoreTest() override { runtime.Destroy(_owner); }

  // Merges at the given seconds after the handler's creation; the points each earned.
  std::vector<int> MergeAt(RoadJoinScoreHandler& handler, const std::vector<double>& times,
                           bool challenge = false) {
    const double start = engine::Time::Seconds();
    earned.clear();
    for (double t : times) {
      // Each wait is worked out from the common start, so rounding to whole frames does not add up
      // over a list of merges.
      Seconds(start + t - engine::Time::Seconds());
      handler.OnCarJoinedRoad({0, 0, 0}, challenge);
    }
    return earned;
  }

  std::vector<int> earned;
  int lastTotal = 0;

 private:
  engine::Entity* _owner = runtime.CreateEntity("Hud");
};

TEST_F(RoadJoinScoreTest, QuickMergesClimbTheTableAndAGapStartsAgain) {
  RoadJoinScoreHandler handler({{10, 20, 30}, 2});
  // The gaps of 1 second climb to 30 and stay there at the table's end. The gap from 4 to 7 is
  // longer than 2, so the run restarts at 10. In all 10 + 20 + 30 + 30 + 10 + 20 = 120.
  EXPECT_EQ(MergeAt(handler, {1, 2, 3, 4, 7, 8}), (std::vector<int>{10, 20, 30, 30, 10, 20}));
  EXPECT_EQ(handler.CurrentJoinScore(), 120);
  EXPECT_EQ(lastTotal, 120);
}

TEST_F(RoadJoinScoreTest, TheFirstMergeEarnsTheFirstEntryEitherWay) {
  // One time lies inside the 2-second window counted from creation, the other well outside it.
  for (double first : {0.5, 5.0}) {
    RoadJoinScoreHandler handler({{10, 20, 30}, 2});
    EXPECT_EQ(MergeAt(handler, {first}), std::vector<int>{10}) << first;
    EXPECT_EQ(handler.ConsecutiveJoinCounter(), 1);
  }
}

TEST_F(RoadJoinScoreTest, AChallengeLevelCountsRunsButEarnsNothing) {
  RoadJoinScoreHandler handler({{10, 20, 30}, 2});
  EXPECT_TRUE(MergeAt(handler, {1, 2, 3}, /*challenge=*/true).empty());
  EXPECT_EQ(handler.ConsecutiveJoinCounter(), 3);
  EXPECT_EQ(handler.CurrentJoinScore(), 0);
}

TEST_F(RoadJoinScoreTest, AnEmptyTableScoresNothingAndSaysSo) {
  testing::LogCapture log;
  RoadJoinScoreHandler handler({{}, 2});
  EXPECT_TRUE(MergeAt(handler, {1}).empty());
  EXPECT_EQ(handler.CurrentJoinScore(), 0);
  EXPECT_EQ(log.Count("points table is empty"), 1);
}

TEST_F(RoadJoinScoreTest, OnlyAWonLevelHandsTheTotalToTheLeaderboard) {
  testing::LogCapture log;
  // The detector needs the table when it is initialised, so the config comes first.
  runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>()->_roadJoinScoreConfig = {{50}, 2};
  auto* detector = runtime.CreateEntity("Exit")->AddComponent<RoadJoinDetector>();
  detector->Initialize(LevelData{}, nullptr, LevelType::Default, {});
  // Half-second gaps keep the run going, but a one-entry table pays 50 each time: 150 in all.
  MergeAt(*detector->ScoreHandler(), {0.5, 1, 1.5});
  // A lost level logs nothing and leaves the total as it is, since the won call after it still
  // reports 150.
  detector->OnLevelEnded(false);
  EXPECT_EQ(log.Count("for the leaderboard"), 0);
  detector->OnLevelEnded(true);
  EXPECT_EQ(log.Count("merge score of 150 for the leaderboard"), 1);
}

}  // namespace
}  // namespace vantaro
