/*
 * Checks missions as the running game drives them: gameplay steps come in through the tracker, the
 * controller updates the stored missions, and listeners hear of completions and claims. The
 * fixture supplies a small catalog and a player to a runtime, over a scratch preference store.
 * Tests write mission text into that store first, act, then read back the store, the player's
 * coins or the log.
 */
#include "src/missions/mission_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/missions/mission_tracker.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/game/remote_values.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/missions/mission_test_support.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

using Slots = PlayerMissionData::Slots;

class MissionControllerTest : public ::testing::Test {
 protected:
  MissionControllerTest() {
    auto* config = runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>();
    config->_missionData = engine::Asset<MissionDataCatalog>(
        "Records/MissionDataCatalog",
        std::make_shared<MissionDataCatalog>(testing::SmallMissionCatalog()));
    // The runtime and the test share one player object, so coins paid by a claim can be read here
    // directly.
    PlayerRecord::HandOver(runtime, player);
    // The event belongs to the class, not to this fixture, and the handler captures this. The
    // destructor must unsubscribe it, or later tests would call into a destroyed object.
    _completed = MissionController::MissionCompleted.Subscribe(
        [this](int id, const std::string&, int, int) { completed.push_back(id); });
  }
  ~MissionControllerTest() override { MissionController::MissionCompleted.UnSubscribe(_completed); }

  testing::ScratchPreferences prefs;
  engine::Runtime runtime;
  std::shared_ptr<VantaroPlayerData> player = std::make_shared<VantaroPlayerData>(
      std::vector<std::string>{"missouri_theme"}, [] { return std::vector<std::string>{}; });
  std::vector<int> completed;
  testing::LogCapture log;

 private:
  engine::SubscriptionId _completed = 0;
};

TEST_F(MissionControllerTest, WithTheSwitchOffGameplayChangesNothingStored) {
  // Mission 11 is one step short of its goal of 5, so a step that was let through would show in
  // both the stored text and the completed list.
  testing::StoreMissions("1,11,14", R"({"1":0,"11":4,"14":0})");
  MissionTracker::EarnedProgressFor(MissionTypeCode::CarJoin, 1);
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref(PlayerMissionData::MissionProgressesKey),
            R"({"1":0,"11":4,"14":0})");
  EXPECT_TRUE(completed.empty());
}

TEST_F(MissionControllerTest, AStepAdvancesEveryMissionOfItsTypeAndAnnouncesEachOnce) {
  // This remote value turns the mission system on; the test above runs without it.
  testing::RemoteValues remote(runtime, R"({"mission_system_type": "1"})");
  testing::StoreMissions("1,11,14", R"({"1":0,"11":4,"14":9})");
  MissionTracker::EarnedProgressFor(MissionTypeCode::CarJoin, 1);
  // The first step already brought mission 11 to its goal of 5, so this one must neither raise it
  // nor announce it again.
  MissionTracker::EarnedProgressFor(MissionTypeCode::CarJoin, 1);
  MissionTracker::EarnedProgressFor(MissionTypeCode::ClearLot, 1);
  EXPECT_EQ(completed, (std::vector<int>{11, 14}));
  const auto missions = MissionController::GetActiveMissionData();
  EXPECT_EQ(missions[1], (MissionDataInstance{11, 5}));
  EXPECT_EQ(missions[2], (MissionDataInstance{14, 10}));
}

TEST_F(MissionControllerTest, AClaimPaysItsPrizeAtOnceAndASecondClaimPaysNothing) {
  testing::StoreMissions("1,11,12", R"({"1":0,"11":5,"12":0})");
  int announced = 0;
  const auto id = MissionController::MissionClaimed.Subscribe([&](int, int) { ++announced; });
  const int before = player->MoneyAmount();
  const auto claim = MissionController::OnMissionRewardClaimed(11);
  ASSERT_TRUE(claim);
  EXPECT_EQ(player->MoneyAmount(), before + 50);
  // The coins are in the store as soon as the claim returns, without a separate save.
  EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("moneyAmount", 0), before + 50);
  EXPECT_FALSE(MissionController::OnMissionRewardClaimed(11));
  EXPECT_FALSE(MissionController::OnMissionRewardClaimed(12)) << "not finished";
  EXPECT_EQ(player->MoneyAmount(), before + 50);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(log.Count("for mission prize"), 1);
  // The handler refers to a local counter, so it has to go before the test returns.
  MissionController::MissionClaimed.UnSubscribe(id);
}

TEST_F(MissionControllerTest, StartUpRepairsBrokenMissionsKeepsTheTextAndWarnsOnce) {
  // One slot and one progress value cannot be read. Slots 0 and 2 must survive in place and only
  // the middle one be refilled.
  testing::StoreMissions("11,oops,12", R"({"11":5,"12":"x"})");
  MissionController::Initialize();
  const Slots slots = PlayerMissionData::Load().GetActiveMissionIds();
  EXPECT_EQ(slots[0], 11);
  EXPECT_EQ(slots[2], 12);
  EXPECT_NE(slots[1], PlayerMissionData::EmptySlot);
  EXPECT_EQ(PlayerMissionData::Load().GetProgressOfMissionId(11), 5) << "the finished prize stays";
  // The slot text as it was before the repair is kept under its own key.
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref("active_missions.unreadable"), "11,oops,12");
  std::vector<std::string> problems;
  PlayerMissionData::Load(&problems);
  // The streamed message is evaluated only on failure, when the list has a first element.
  EXPECT_TRUE(problems.empty()) << problems.front();
  int warnings = 0;
  for (const auto& line : log.lines) {
    // A find result of 0 means that the message starts with these words. Both damaged values share
    // one warning.
    if (line.kind == engine::LogKind::Warning && line.message.find("Missions repaired") == 0)
      ++warnings;
  }
  EXPECT_EQ(warnings, 1);
  // Slots kept but their progress lost start up as they are, with no error.
  testing::StoreMissions("11,12,13", "");
  EXPECT_NO_THROW(MissionController::Initialize());
  EXPECT_EQ(testing::StoredSlots(), "11,12,13");
  EXPECT_EQ(log.Count("Cannot add more than 3"), 0);
}

TEST_F(MissionControllerTest, AFirstStartIsQuiet) {
  MissionController::Initialize();
  // An empty store is a normal first start, not damage: the slots are filled without a repair
  // warning.
  EXPECT_EQ(testing::StoredSlots(), "1,11,12");
  EXPECT_EQ(log.Count("Missions repaired"), 0);
}

}  // namespace
}  // namespace vantaro
