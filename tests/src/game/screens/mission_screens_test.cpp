// The mission popup and the HUD's toast on the game's own templates: each row's progress and
// prize button, a claim paid at once and kept when the popup closes mid-flight, the bar of ten
// claims, and toasts shown one after the other.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/coins_in_flight.h"
#include "src/game/screens/elements/mission_progress_element.h"
#include "src/game/screens/elements/prize_coin_flight.h"
#include "src/game/screens/popups/mission_popup.h"
#include "src/missions/mission_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/game/screens/screens_fixture.h"
#include "tests/src/missions/mission_test_support.h"

namespace vantaro::testing {
namespace {

class MissionScreensTest : public ScreensFixture {
 protected:
  MissionPopup& popup() { return Screen<MissionPopup>(); }
  void OpenPopup() {
    // The step goes back to 0 before the popup opens, so its rows are built from a known starting
    // point. Tests store their missions before calling this.
    KelPlayerDataManager::SetIntPlayerPref(PlayerMissionData::RewardedMissionStepKey, 0);
    ui().OpenPopupWithName("MissionPopup");
    runtime.RunFrames(30);
    // Thirty frames let the opening run to its end, and the state check proves it before a test
    // taps anything. A failed assertion here returns from this helper only, not from the test that
    // called it.
    ASSERT_EQ(popup().State(), KelUIFrameBase::FrameState::Open);
  }
  std::string TextAt(const std::string& path) {
    return Find(popup(), path.c_str()).GetComponent<engine::Text>()->GetText();
  }
  engine::Entity& Prize(int row) {
    return Find(popup(), ("Card/Missions/Row" + std::to_string(row) + "/PrizeButton").c_str());
  }
  engine::Entity& Goal(int row) {
    return Find(popup(), ("Card/Missions/Row" + std::to_string(row) + "/Goal").c_str());
  }
};

TEST_F(MissionScreensTest, RowsShowProgressAndOnlyFinishedOrRewardedPrizesCanBePressed) {
  // The rewarded mission, a finished merge mission, a lot mission at 1 of 3.
  StoreMissions("1,10,20", R"({"1":0,"10":10,"20":1})");
  OpenPopup();
  EXPECT_FALSE(Goal(0).ActiveSelf()) << "the rewarded mission shows no goal";
  // Mission 1 can be pressed although its stored progress is 0, because its prize depends on an ad
  // and not on a count.
  EXPECT_TRUE(Prize(0).GetComponent<engine::Button>()->IsInteractable());
  EXPECT_TRUE(Find(popup(), "Card/Missions/Row0/PrizeButton/Video").ActiveSelf());
  EXPECT_EQ(TextAt("Card/Missions/Row1/Goal"), "10/10");
  EXPECT_EQ(TextAt("Card/Missions/Row1/Description"), "Merge 10 cars into traffic");
  EXPECT_EQ(TextAt("Card/Missions/Row1/PrizeButton/Label"), "Collect");
  EXPECT_FLOAT_EQ(Prize(1).GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(TextAt("Card/Missions/Row2/Goal"), "1/3");
  EXPECT_EQ(TextAt("Card/Missions/Row2/PrizeButton/Label"), "Prize");
  // At 1 of 3 the prize is dimmed to half and takes no press, while the finished row above it
  // shows full alpha and the word Collect.
  EXPECT_FLOAT_EQ(Prize(2).GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_FALSE(Prize(2).GetComponent<engine::Button>()->IsInteractable());
  EXPECT_EQ(TextAt("Card/CompletedBar/Description"), "0/10 completed");
}

TEST_F(MissionScreensTest, AClaimIsPaidAtThePressAndKeptWhenThePopupClosesMidFlight) {
  StoreMissions("1,10,20", R"({"1":0,"10":10,"20":1})");
  OpenPopup();
  const int before = player().MoneyAmount();
  // The tap runs four frames in all, far fewer than the coins need to land, so the checks below
  // see the claim in mid-flight.
  Tap(CentreOf(Prize(1)));
  EXPECT_EQ(player().MoneyAmount(), before + 50) << "paid with the press, not on landing";
  // The stored preference is read as well as the live amount, so a payment held only in memory
  // would fail here.
  EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("moneyAmount", 0), before + 50);
  EXPECT_GT(CoinsInFlight::Of(runtime).Total(), 0) << "the counter waits for the coins";
  EXPECT_EQ(TextAt("Card/Missions/Row1/Goal"), "0/5") << "the next mission takes the row";
  EXPECT_EQ(TextAt("Card/CompletedBar/Description"), "1/10 completed");
  ui().CloseCurrentPopup();
  // One interval for each coin plus one full flight is long enough for the last coin to have
  // landed, had the popup stayed open.
  Seconds(PrizeCoinFlight::CoinInterval * PrizeCoinFlight::CoinCount +
          PrizeCoinFlight::CoinFlySeconds);
  EXPECT_EQ(player().MoneyAmount(), before + 50);
  // The total must return to 0 although the popup has closed, or the money counter would go on
  // waiting for coins that never arrive.
  EXPECT_EQ(CoinsInFlight::Of(runtime).Total(), 0);
  Tap(CentreOf(Prize(1)));  // a closed popup takes no press
  EXPECT_EQ(player().MoneyAmount(), before + 50);
}

TEST_F(MissionScreensTest, TheTenthClaimPaysTheBarAndShowsItEmptyAgain) {
  // Nine claims are already counted, so the single claim below is the tenth.
  KelPlayerDataManager::SetIntPlayerPref(PlayerMissionData::CompletedMissionProgressKey, 9);
  StoreMissions("1,10,20", R"({"1":0,"10":10,"20":1})");
  OpenPopup();
  const int before = player().MoneyAmount();
  Tap(CentreOf(Prize(1)));
  // The mission pays its own 50 and the full bar adds 500, both with the same press.
  EXPECT_EQ(player().MoneyAmount(), before + 50 + 500);
  EXPECT_EQ(TextAt("Card/CompletedBar/Description"), "0/10 completed");
  // Loading the data afresh shows that the count itself was reset in storage, not just the label.
  EXPECT_EQ(PlayerMissionData::Load().GetCompletedMissionProgress(), 0);
}

TEST_F(MissionScreensTest, MissionsFinishedTogetherAreToastedOneAfterTheOther) {
  // The search includes inactive entities because the toast's entity is switched off while it has
  // nothing to show.
  auto& toast = *uiRoot->GetComponentInChildren<MissionProgressElement>(/*includeInactive=*/true);
  toast.Initialize();
  // The event belongs to the class, so it can be raised without a mission controller in the scene.
  // Both are raised before a frame runs, which makes the second one queue.
  MissionController::MissionCompleted.Raise(10, "Merge 10 cars into traffic", 10, 10);
  MissionController::MissionCompleted.Raise(20, "Clear 3 parking lots", 3, 3);
  runtime.RunFrames(1);
  EXPECT_TRUE(toast.entity().ActiveSelf());
  EXPECT_EQ(toast._progressText->GetText(), "10/10 Completed");
  // The first toast is already on show and no longer counts as waiting, so only the second is
  // left.
  EXPECT_EQ(toast.Waiting(), 1);
  // A little over two seconds takes the first toast off and brings up the second. The same wait
  // again empties the queue.
  Seconds(2.1);
  EXPECT_TRUE(toast.IsShowing());
  EXPECT_EQ(toast._progressText->GetText(), "3/3 Completed");
  Seconds(2.1);
  EXPECT_FALSE(toast.IsShowing());
  EXPECT_FALSE(toast.entity().ActiveSelf());
  toast.DeInitialize();
  MissionController::MissionCompleted.Raise(10, "x", 1, 1);
  EXPECT_FALSE(toast.IsShowing()) << "only while the HUD is open";
}

}  // namespace
}  // namespace vantaro::testing
