#include "src/missions/mission_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/missions/mission_test_support.h"

namespace vantaro {
namespace {

using Slots = PlayerMissionData::Slots;
constexpr int E = PlayerMissionData::EmptySlot;

class MissionRulesTest : public ::testing::Test {
 protected:
  PlayerMissionData Filled() {
    PlayerMissionData data = PlayerMissionData::Load();
    std::vector<std::string> repairs;
    MissionRules::FillSlots(catalog, data, random, repairs);
    return data;
  }
  void SetCount(int count) {
    KelPlayerDataManager::SetIntPlayerPref(PlayerMissionData::CompletedMissionCountKey, count);
  }
  void SetStep(int step) {
    KelPlayerDataManager::SetIntPlayerPref(PlayerMissionData::RewardedMissionStepKey, step);
  }

  testing::ScratchPreferences prefs;
  MissionDataCatalog catalog = testing::SmallMissionCatalog();
  engine::Random random{3};
};

TEST_F(MissionRulesTest, AFirstStartHandsOutTheRewardedMissionThenTheOrder) {
  const PlayerMissionData data = Filled();
  EXPECT_EQ(data.GetActiveMissionIds(), (Slots{1, 11, 12}));
  EXPECT_EQ(data.GetRewardedMissionStep(), 0);
  EXPECT_EQ(testing::StoredSlots(), "1,11,12");
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref(PlayerMissionData::MissionProgressesKey),
            R"({"1":0,"11":0,"12":0})");
}

TEST_F(MissionRulesTest, ClaimsTakeTheOrderPastTheCompletedCountAndBringTheRewardedMissionBack) {
  testing::StoreMissions("11,12,13", R"({"11":5,"12":2,"13":3})");
  SetStep(0);
  PlayerMissionData data = PlayerMissionData::Load();
  // 11 and 12 are still in their slots while the choice is made.
  auto claim = MissionRules::ClaimMission(catalog, data, 11, random);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->newMissionId, 14);
  EXPECT_EQ(claim->prizeCoins, 50);
  EXPECT_EQ(data.GetCompletedMissionCount(), 1);
  EXPECT_EQ(data.GetCompletedMissionProgress(), 1);
  EXPECT_EQ(data.GetRewardedMissionStep(), 1);
  // Count 1: the first free mission of the order (11) is passed over.
  claim = MissionRules::ClaimMission(catalog, data, 12, random);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->newMissionId, 15);
  // Two claims without the rewarded mission: it comes next.
  claim = MissionRules::ClaimMission(catalog, data, 13, random);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->newMissionId, 1);
  EXPECT_EQ(data.GetActiveMissionIds(), (Slots{14, 15, 1}));
  EXPECT_EQ(data.GetRewardedMissionStep(), 1) << "the step restarts at 0 and counts this claim";
  EXPECT_EQ(PlayerMissionData::Load().GetActiveMissionIds(), data.GetActiveMissionIds());
}

TEST_F(MissionRulesTest, PastTheOrderTheDrawIsAmongMissionsOfOtherTypesAndNeverHangs) {
  using T = MissionTypeCode;
  struct Case {
    std::vector<MissionData> missions;
    std::vector<int> order;
    Slots active;
    std::vector<int> possible;  // E: none is left
  };
  const Case cases[] = {
      // Positions from 2 on whose type no slot has: 13 and 15.
      {catalog._missions, {11, 12, 13, 14, 15, 16}, {11, 14, 16}, {13, 15}},
      // Every mission from position 2 on shares a type with a slot: the order from its start.
      {{{1, T::WatchRewarded, 1, 1},
        {11, T::CarJoin, 1, 1},
        {12, T::CarJoin, 1, 1},
        {13, T::CarJoin, 1, 1},
        {14, T::CarJoin, 1, 1}},
       {11, 12, 13, 14},
       {12, 13, 14},
       {11}},
      // An order of two: no position from 2 on to draw from.
      {{{1, T::WatchRewarded, 1, 1}, {11, T::CarJoin, 1, 1}, {12, T::ClearLot, 1, 1}},
       {11, 12},
       {1, 12, E},
       {11}},
      // Every mission of the order is in a slot.
      {{{1, T::WatchRewarded, 1, 1}, {11, T::CarJoin, 1, 1}}, {11}, {1, 11, E}, {E}},
  };
  for (const Case& c : cases) {
    MissionDataCatalog own = catalog;
    own._missions = c.missions;
    own._missionOrder = c.order;
    testing::StoreMissions(PlayerMissionData::SlotsText(c.active), "");
    SetCount(1000);  // the walk along the order finds nothing
    SetStep(0);
    PlayerMissionData data = PlayerMissionData::Load();
    for (int draw = 0; draw < 20; ++draw) {
      const int id = MissionRules::GetNextMissionId(own, data, random);
      EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), id), c.possible.end())
          << "drew " << id << " with slots " << PlayerMissionData::SlotsText(c.active);
    }
  }
}

TEST_F(MissionRulesTest, AMissionCompletesOnceAtItsGoalAndWaits) {
  testing::StoreMissions("1,11,14", R"({"1":0,"11":0,"14":0})");
  PlayerMissionData data = PlayerMissionData::Load();
  int completions = 0;
  for (int merge = 1; merge <= 6; ++merge) {
    if (auto done = MissionRules::AddProgress(catalog, data, 11, 1)) {
      ++completions;
      EXPECT_EQ(merge, 5);
      EXPECT_EQ(done->description, "mission.car_join");
      EXPECT_EQ(done->currentProgress, 5);
      EXPECT_EQ(done->targetProgress, 5);
    }
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(data.GetProgressOfMissionId(11), 5);
  // A large step stops at the goal, so the finished mission can still be claimed.
  EXPECT_TRUE(MissionRules::AddProgress(catalog, data, 14, 99));
  EXPECT_EQ(PlayerMissionData::Load().GetProgressOfMissionId(14), 10);
  EXPECT_FALSE(MissionRules::AddProgress(catalog, data, 77, 1)) << "not in the catalog";
}

TEST_F(MissionRulesTest, AClaimCountsOnceAndOnlyForAFinishedMissionInASlot) {
  testing::StoreMissions("1,11,12", R"({"1":0,"11":5,"12":1})");
  SetStep(0);
  PlayerMissionData data = PlayerMissionData::Load();
  EXPECT_FALSE(MissionRules::ClaimMission(catalog, data, 12, random)) << "1 of 2";
  ASSERT_TRUE(MissionRules::ClaimMission(catalog, data, 11, random));
  EXPECT_FALSE(MissionRules::ClaimMission(catalog, data, 11, random)) << "claimed already";
  EXPECT_FALSE(MissionRules::ClaimMission(catalog, data, 16, random)) << "never in a slot";
  EXPECT_EQ(data.GetCompletedMissionCount(), 1);
  EXPECT_EQ(data.GetCompletedMissionProgress(), 1);
  // The rewarded mission is finished by its ad: claimable at any progress, not counted.
  const auto rewarded = MissionRules::ClaimMission(catalog, data, 1, random);
  ASSERT_TRUE(rewarded);
  EXPECT_TRUE(rewarded->wasRewardedMission);
  EXPECT_EQ(data.GetCompletedMissionCount(), 1);
  EXPECT_EQ(data.GetCompletedMissionProgress(), 2);
}

TEST_F(MissionRulesTest, TheTenthClaimFillsTheBarWhichPaysAndStartsAgain) {
  KelPlayerDataManager::SetIntPlayerPref(PlayerMissionData::CompletedMissionProgressKey, 9);
  testing::StoreMissions("1,11,12", R"({"11":5})");
  PlayerMissionData data = PlayerMissionData::Load();
  const auto claim = MissionRules::ClaimMission(catalog, data, 11, random);
  ASSERT_TRUE(claim);
  EXPECT_TRUE(claim->completedBarFilled);
  EXPECT_EQ(claim->completedBarPrizeCoins, 500);
  EXPECT_EQ(data.GetCompletedMissionProgress(), 0);
}

// Stored missions as an older build, a hand edit or a damaged store may leave them.
TEST_F(MissionRulesTest, BrokenStoredMissionsLoadAsWhatParsesAndRefillToThreePlayableOnes) {
  struct Case {
    const char* slots;
    const char* progresses;
    Slots kept;      // the slots that survive the load and the checks (E: refilled)
    int problems;    // things the load leaves out
    int finished11;  // progress of mission 11 afterwards
  };
  const Case cases[] = {
      {"11,x,13", R"({"11":5,"13":1})", {11, E, 13}, 1, 5},
      // Slots lost: the missions handed out again start afresh (a claimed mission keeps its
      // old progress in the map, so an unslotted one cannot count as unclaimed).
      {"garbage", R"({"11":5})", {E, E, E}, 2, 0},
      {"11,13", R"({"11":5,"13":0})", {11, 13, E}, 1, 5},
      {"11,11,13", R"({"11":5,"13":0})", {11, E, 13}, 0, 5},
      {"11,999,13", R"({"11":5,"13":0})", {11, E, 13}, 0, 5},
      {"11,12,13", "{not json", {11, 12, 13}, 1, 0},
      {"11,12,13", R"([5,2])", {11, 12, 13}, 1, 0},
      {"11,12,13", R"({"11":5,"12":"two","x":1,"13":-4})", {11, 12, 13}, 3, 5},
      // Slots stored, progress lost: the three slots are kept, nothing is added to them.
      {"11,12,13", "", {11, 12, 13}, 0, 0},
  };
  for (const Case& c : cases) {
    testing::StoreMissions(c.slots, c.progresses);
    SetStep(0);
    SetCount(0);
    std::vector<std::string> problems;
    PlayerMissionData data = PlayerMissionData::Load(&problems);
    EXPECT_EQ(static_cast<int>(problems.size()), c.problems) << c.slots << " " << c.progresses;
    std::vector<std::string> repairs;
    ASSERT_NO_THROW(MissionRules::FillSlots(catalog, data, random, repairs))
        << c.slots << " " << c.progresses;
    const Slots slots = PlayerMissionData::Load().GetActiveMissionIds();
    std::set<int> distinct(slots.begin(), slots.end());
    EXPECT_EQ(distinct.size(), 3u) << c.slots << " -> " << testing::StoredSlots();
    for (int i = 0; i < PlayerMissionData::SlotCount; ++i) {
      EXPECT_NE(slots[i], E) << c.slots;
      if (c.kept[i] != E) EXPECT_EQ(slots[i], c.kept[i]) << c.slots << " slot " << i;
    }
    EXPECT_EQ(PlayerMissionData::Load().GetProgressOfMissionId(11), c.finished11)
        << "a finished prize that parsed is kept: " << c.slots << " " << c.progresses;
  }
}

}  // namespace
}  // namespace vantaro
