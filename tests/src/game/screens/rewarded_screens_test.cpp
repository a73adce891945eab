// The rewarded buttons of the screens, on the local ad network: each reward is paid once,
// only for an ad that started and was watched, and only while its screen is open.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/buttons_back_on_timer.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "src/game/screens/panels/main_menu_panel.h"
#include "src/game/screens/popups/mission_popup.h"
#include "src/missions/player_mission_data.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/ad/sdk/local_ad_network.h"
#include "src/packages/ad/sdk/local_ad_view.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/game/screens/rewarded_screens_fixture.h"
#include "tests/src/missions/mission_test_support.h"

namespace vantaro::testing {
namespace {

class MainMenuFreeCoinsTest : public RewardedScreensTest {
 protected:
  MainMenuPanel& menu() { return Screen<MainMenuPanel>(); }
  engine::Button& FreeCoins() { return ButtonAt(menu(), "FreeCoinsButton"); }
  void OpenMenu() {
    ui().OpenPanelWithParameters(
        std::make_shared<MainMenuPanelParameters>(LevelType::Default, nullptr));
    runtime.RunFrames(30);
  }
};

TEST_F(MainMenuFreeCoinsTest, AWatchedAdPays200OnceAndOneClosedEarlyPaysNothing) {
  StartAds();
  OpenMenu();
  ASSERT_TRUE(FreeCoins().entity().ActiveInHierarchy());
  Tap(CentreOf(FreeCoins().entity()));
  menu().FreeMoneyClicked();  // pressed again before the ad is up: no second request
  menu().FreeMoneyClicked();
  ASSERT_TRUE(RunRealUntil([this] { return adsStarted == 1; }, 1));
  EXPECT_FALSE(FreeCoins().IsInteractable());  // off while the ad runs
  EXPECT_EQ(ads->RewardedAdController()->RewardEarned.Count(), 1);
  WatchToTheEndAndClose();
  EXPECT_EQ(player().MoneyAmount(), MainMenuPanel::FreeCoinRewardedAdRewardAmount);
  EXPECT_EQ(adsStarted, 1);
  Seconds(ButtonsBackOnTimer::Seconds + 0.1);
  EXPECT_TRUE(FreeCoins().IsInteractable());

  ASSERT_TRUE(
      RunRealUntil([this] { return ads->Adapter()->RewardedStatus() == AdStatus::Ready; }, 2));
  Tap(CentreOf(FreeCoins().entity()));
  CloseAsSoonAsItMayBeSkipped();
  runtime.RunFrames(3);
  EXPECT_EQ(player().MoneyAmount(), MainMenuPanel::FreeCoinRewardedAdRewardAmount);
  EXPECT_TRUE(FreeCoins().IsInteractable());  // back at once: the ad ended without a reward
}

TEST_F(MainMenuFreeCoinsTest, ARewardArrivingAfterTheMenuClosedPaysNothing) {
  StartAds();
  OpenMenu();
  menu().FreeMoneyClicked();
  ASSERT_TRUE(RunRealUntil([this] { return adsStarted == 1; }, 1));
  ui().CloseCurrentPanel();  // the menu goes while its ad is still playing
  ui().OpenPanelWithParameters(std::make_shared<GameOverPanelParameters>(20, true, nullptr));
  WatchToTheEndAndClose();
  Seconds(1);
  EXPECT_EQ(player().MoneyAmount(), 0);
}

TEST_F(MainMenuFreeCoinsTest, AnAdThatCannotShowGivesTheButtonsBackAtOnce) {
  StartAds(/*failEveryLoad=*/true);
  OpenMenu();
  Tap(CentreOf(FreeCoins().entity()));
  EXPECT_TRUE(FreeCoins().IsInteractable());
  EXPECT_EQ(adsStarted, 0);
  EXPECT_EQ(player().MoneyAmount(), 0);
}

class RewardedMissionTest : public MainMenuFreeCoinsTest {
 protected:
  engine::Entity& RewardedPrize() {
    return Find(Screen<MissionPopup>(), "Card/Missions/Row0/PrizeButton");
  }
  void OpenMissions() {
    StoreMissions("1,10,20", R"({"1":0,"10":0,"20":0})");
    KelPlayerDataManager::SetIntPlayerPref(PlayerMissionData::RewardedMissionStepKey, 0);
    ui().OpenPopupWithName("MissionPopup");
    runtime.RunFrames(30);
  }
  static int FirstSlot() { return PlayerMissionData::Load().GetActiveMissionIds()[0]; }
};

TEST_F(RewardedMissionTest, AWatchedAdClaimsTheRewardedMissionAndAnAdItLeftBehindClaimsNothing) {
  StartAds();
  OpenMissions();
  Tap(CentreOf(RewardedPrize()));
  ASSERT_TRUE(RunRealUntil([this] { return adsStarted == 1; }, 1));
  WatchToTheEndAndClose();
  runtime.RunFrames(3);
  EXPECT_EQ(player().MoneyAmount(), 150);
  EXPECT_NE(FirstSlot(), 1);
  ui().CloseCurrentPopup();
  runtime.RunFrames(30);

  // Its ad is left playing when the popup closes; neither it nor a later ad claims anything.
  ASSERT_TRUE(
      RunRealUntil([this] { return ads->Adapter()->RewardedStatus() == AdStatus::Ready; }, 2));
  OpenMissions();
  Tap(CentreOf(RewardedPrize()));
  ASSERT_TRUE(RunRealUntil([this] { return adsStarted == 2; }, 1));
  ui().CloseCurrentPopup();
  WatchToTheEndAndClose();
  runtime.RunFrames(30);
  EXPECT_EQ(player().MoneyAmount(), 150);
  ASSERT_TRUE(
      RunRealUntil([this] { return ads->Adapter()->RewardedStatus() == AdStatus::Ready; }, 2));
  OpenMenu();
  menu().FreeMoneyClicked();
  WatchToTheEndAndClose();
  runtime.RunFrames(3);
  EXPECT_EQ(player().MoneyAmount(), 150 + MainMenuPanel::FreeCoinRewardedAdRewardAmount);
  EXPECT_EQ(FirstSlot(), 1) << "still waiting for its own ad";
}

TEST_F(RewardedMissionTest, ThePrizeButtonIsBackAtTheLatestTwoSecondsAfterItsAdStarted) {
  StartAds();
  OpenMissions();
  engine::Button& prize = *RewardedPrize().GetComponent<engine::Button>();
  Tap(CentreOf(RewardedPrize()));
  ASSERT_TRUE(RunRealUntil([this] { return adsStarted == 1; }, 1));
  EXPECT_FALSE(prize.IsInteractable());
  Seconds(ButtonsBackOnTimer::Seconds + 0.1);
  EXPECT_TRUE(prize.IsInteractable()) << "the ad is still up and has not said it ended";
  WatchToTheEndAndClose();
  runtime.RunFrames(3);
  EXPECT_EQ(player().MoneyAmount(), 150);  // the reward still comes, once
}

class GameOverRewardedTest : public RewardedScreensTest {
 protected:
  GameOverPanel& panel() { return Screen<GameOverPanel>(); }
  // Ends the current level onto the panel; how it is completed goes to `completions`.
  void EndLevel(int earnedCoins, bool success) {
    cycle->StartLevel();
    StandInLevel* ended = level();
    completions.clear();
    ended->Completed.Subscribe([this](bool won) { completions.push_back(won); });
    ui().OpenPanelWithParameters(
        std::make_shared<GameOverPanelParameters>(earnedCoins, success, ended));
    runtime.RunFrames(30);
  }
  std::vector<bool> completions;
  void ContinueAfterAMultiplyWithoutReward(bool adCanLoad);
  engine::Button& Multiply() { return ButtonAt(panel(), "Card/Success/RewardButton"); }
  engine::Button& Skip() { return ButtonAt(panel(), "Card/Failure/SkipButton"); }
  engine::Button& ContinueAfterWin() { return ButtonAt(panel(), "Card/Success/Continue"); }
  void PutArrowAt(float x) {
    engine::RectTransform* arrow =
        engine::RectTransform::Of(Find(panel(), "Card/Success/Multiplier/Arrow"));
    arrow->SetAnchoredPosition({x, arrow->AnchoredPosition().y});
  }
};

// Multiply stops the arrow; the factor where it stopped times the earned coins is paid once,
// and never the earned coins besides.
TEST_F(GameOverRewardedTest, MultiplyPaysTheArrowsFactorOnce) {
  StartAds();
  struct Case {
    float arrowX;
    int factor;
  };
  const Case cases[] = {{30, 2}, {80, 3}, {140, 5}, {200, 10}, {300, 3}};
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrowX);
    ASSERT_TRUE(
        RunRealUntil([this] { return ads->Adapter()->RewardedStatus() == AdStatus::Ready; }, 2));
    EndLevel(20, true);
    ASSERT_TRUE(Multiply().entity().ActiveInHierarchy());
    Tap(CentreOf(Multiply().entity()));
    PutArrowAt(c.arrowX);                     // the arrow has stopped: it stays wherever it is
    panel().OnRewardedMultiplyButtonClick();  // again before the ad is up: ignored
    WatchToTheEndAndClose();
    panel().OnNoThanksClicked();  // continue during the payout pays nothing more
    Seconds(2);
    ASSERT_TRUE(ContinuePastTheLeaderboard());
    expected += 20 * c.factor;
    EXPECT_EQ(player().MoneyAmount(), expected);
    EXPECT_EQ(completions, (std::vector<bool>{true}));
  }
}

// A panel closed while its buttons wait to come back on starts the wait afresh next time.
TEST_F(GameOverRewardedTest, ButtonsComeBackOnTimeAfterAPanelClosedDuringTheWait) {
  StartAds();
  ASSERT_TRUE(
      RunRealUntil([this] { return ads->Adapter()->RewardedStatus() == AdStatus::Ready; }, 2));
  EndLevel(20, true);
  Tap(CentreOf(Multiply().entity()));
  ASSERT_TRUE(RunRealUntil([this] { return adsStarted == 1; }, 1));
  ui().CloseCurrentPanel();
  WatchToTheEndAndClose();
  runtime.RunFrames(30);

  ASSERT_TRUE(
      RunRealUntil([this] { return ads->Adapter()->RewardedStatus() == AdStatus::Ready; }, 2));
  EndLevel(20, true);
  Tap(CentreOf(Multiply().entity()));
  ASSERT_TRUE(RunRealUntil([this] { return adsStarted == 2; }, 1));
  EXPECT_FALSE(ContinueAfterWin().IsInteractable());
  Seconds(ButtonsBackOnTimer::Seconds + 0.1);
  EXPECT_TRUE(ContinueAfterWin().IsInteractable()) << "the ad is still up and has not ended";
  WatchToTheEndAndClose();
}

TEST_F(GameOverRewardedTest, SkipOnAFailedLevelMovesOnAsWon) {
  StartAds();
  const int startLevel = KelGameController::CurrentLevelValue();
  EndLevel(20, false);
  ASSERT_TRUE(Skip().entity().ActiveInHierarchy());
  Tap(CentreOf(Skip().entity()));
  WatchToTheEndAndClose();
  Seconds(1);
  EXPECT_EQ(completions, (std::vector<bool>{true}));
  EXPECT_EQ(KelGameController::CurrentLevelValue(), startLevel + 1);
  EXPECT_EQ(player().MoneyAmount(), 0);
}

// The interstitial at a lost level's end covers the panel as it opens: its countdown starts
// only once the ad has gone, so the skip is not lost unseen.
TEST_F(GameOverRewardedTest, TheFailureCountdownWaitsForAnInterstitialToClose) {
  StartAds();
  ASSERT_TRUE(
      RunRealUntil([this] { return ads->Adapter()->InterstitialStatus() == AdStatus::Ready; }, 2));
  ads->StartInterstitialAd();
  EndLevel(20, false);
  ASSERT_TRUE(network->IsShowingFullScreenAd());
  Seconds(panel()._skipButtonCooldownInSeconds - 1);  // most of the ad
  WatchToTheEndAndClose();
  Seconds(panel()._skipButtonCooldownInSeconds - 0.5);
  EXPECT_TRUE(completions.empty());
  Seconds(1);
  EXPECT_EQ(completions, (std::vector<bool>{false}));
}

// The multiply ad ends without its reward; the buttons are usable again at once and continue
// pays the earned coins alone.
void GameOverRewardedTest::ContinueAfterAMultiplyWithoutReward(bool adCanLoad) {
  StartAds(/*failEveryLoad=*/!adCanLoad);
  EndLevel(20, true);
  Tap(CentreOf(Multiply().entity()));
  if (adCanLoad) CloseAsSoonAsItMayBeSkipped();
  runtime.RunFrames(3);
  EXPECT_TRUE(Multiply().IsInteractable());
  EXPECT_FALSE(panel().IsPayingOut());
  ASSERT_TRUE(RunUntil([this] { return ContinueAfterWin().entity().ActiveInHierarchy(); }, 5));
  Tap(CentreOf(ContinueAfterWin().entity()));
  Seconds(1);
  ASSERT_TRUE(ContinuePastTheLeaderboard());
  EXPECT_EQ(player().MoneyAmount(), 20);
  EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST_F(GameOverRewardedTest, AMultiplyAdClosedBeforeItsEndPaysTheEarnedCoinsOnContinue) {
  ContinueAfterAMultiplyWithoutReward(/*adCanLoad=*/true);
}

TEST_F(GameOverRewardedTest, AMultiplyAdThatCannotLoadGivesTheButtonsBackAtOnce) {
  ContinueAfterAMultiplyWithoutReward(/*adCanLoad=*/false);
}

}  // namespace
}  // namespace vantaro::testing
