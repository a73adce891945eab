// The car collection's rewarded buttons on the local ad network: the shop's coins pay once per
// watched ad however often the button is pressed, the chest panel's ad gives exactly 3 keys,
// and the progress-car offer unlocks and selects its car once (or, declined, moves the progress
// on), with the decision sent to analytics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/panels/chest_panel.h"
#include "src/game/screens/panels/shop_panel.h"
#include "src/game/screens/popups/progress_car_offer_popup.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "tests/src/game/screens/rewarded_screens_fixture.h"
#include "tests/src/packages/analytics/analytics_lines.h"
#include "tests/src/packages/test_build_settings.h"

namespace vantaro::testing {
namespace {

class CollectionRewardedTest : public RewardedScreensTest {
 protected:
  // Runs frames until a level exists, so the test bodies can open panels over it at once.
  CollectionRewardedTest() {
    RunUntil([this] { return level() != nullptr; }, 10);
  }
  // Waits in real time rather than in simulated frames until the adapter reports a rewarded ad
  // ready. The ASSERT returns from this helper only, so after a failed wait the calling test still
  // runs on.
  void WaitForAnAd() {
    ASSERT_TRUE(
        RunRealUntil([this] { return ads->Adapter()->RewardedStatus() == AdStatus::Ready; }, 3));
  }
};

TEST_F(CollectionRewardedTest, TheShopsCoinsArePaidOncePerWatchedAdHoweverOftenItIsPressed) {
  StartAds();
  ui().OpenPanelWithName("ShopPanel");
  runtime.RunFrames(30);
  ShopPanel& shop = Screen<ShopPanel>();
  engine::Button& rewarded = ButtonAt(shop, "Card/RewardedCoinsButton");
  ASSERT_TRUE(rewarded.entity().ActiveInHierarchy());
  // The amount is read from the shop's configuration, so changing it there does not break the
  // test.
  const int reward = GameConfig::Instance()->ShopData().CoinRewardOfRewardedAd();
  Tap(CentreOf(rewarded.entity()));
  // The handler is called directly, past anything the button itself might block, so the panel has
  // to ignore the repeats while the first request is pending. If each press paid, the balance
  // would be three times the reward instead of one.
  shop.OnRewardedCoinsClicked();
  shop.OnRewardedCoinsClicked();
  WatchToTheEndAndClose();
  runtime.RunFrames(5);
  EXPECT_EQ(player().GetMoneyAmount(), reward);
  EXPECT_EQ(adsStarted, 1);

  // Reopened and watched again: once more, not twice.
  ui().CloseCurrentPanel();
  runtime.RunFrames(20);
  ui().OpenPanelWithName("ShopPanel");
  runtime.RunFrames(30);
  // The second watch needs an ad that is ready again, as the first one was used up. The button
  // reference from the first opening is still used below, so this test relies on the panel object
  // surviving its close.
  WaitForAnAd();
  Tap(CentreOf(rewarded.entity()));
  WatchToTheEndAndClose();
  runtime.RunFrames(5);
  EXPECT_EQ(player().GetMoneyAmount(), 2 * reward);
}

TEST_F(CollectionRewardedTest, TheChestPanelsAdGivesExactlyThreeKeys) {
  StartAds();
  ui().OpenPanelWithParameters(std::make_shared<ChestPanelParameters>(nullptr));
  runtime.RunFrames(30);
  ChestPanel& chests = Screen<ChestPanel>();
  engine::Button& rewarded = ButtonAt(chests, "Card/Group/RewardedButton");
  ASSERT_TRUE(rewarded.entity().ActiveInHierarchy()) << "no keys: the ad is offered";
  Tap(CentreOf(rewarded.entity()));
  WatchToTheEndAndClose();
  runtime.RunFrames(5);
  // The player starts without keys, so the total is the reward itself. Once it is paid the panel
  // remembers that the ad was watched and takes the button away, so the same opening cannot offer
  // it twice.
  EXPECT_EQ(player().GetKeyCount(), ChestPanel::RewardedKeyCount);
  EXPECT_TRUE(chests.RewardedWatched());
  EXPECT_FALSE(rewarded.entity().ActiveInHierarchy());
}

class ProgressCarOfferTest : public CollectionRewardedTest {
 protected:
  ProgressCarOfferTest() {
    AddBuildSettings(runtime);
    analytics = runtime.CreateEntity("Analytics")->AddComponent<KelAnalyticsController>();
    analytics->Initialize();
  }
  ProgressCarOfferPopup& popup() { return Screen<ProgressCarOfferPopup>(); }
  // The game over panel's way in: the car in progress, complete.
  void OfferTheCarInProgress() {
    ASSERT_TRUE(player().TryGetCarInProgressName(offered));
    // Adds the whole number of required levels in one step, so the car is complete whatever its
    // requirement is. The name has to be fetched first, because both the requirement and the
    // popup's parameters are looked up or built from it.
    player().AddCarUnlockProgress(
        GameConfig::Instance()->CarData().GetCarData(offered).RequiredLevelsToUnlock);
    ui().OpenPopupWithParameters(std::make_shared<ProgressCarOfferPopupParameters>(
        "car_icon_" + offered, offered, [this] { ++closed; }));
    // The tests tap the popup's buttons right after this helper, so it returns only when the
    // opening has finished.
    ASSERT_TRUE(
        RunUntil([this] { return popup().State() == KelUIFrameBase::FrameState::Open; }, 2));
  }
  // Gives the parameters of each offer decision found among the analytics lines, in the order they
  // were written. They are returned as JSON text, so the comparisons in the tests depend on key
  // order and spacing too, and a decision sent twice shows up as an extra element.
  std::vector<std::string> Decisions() {
    std::vector<std::string> decisions;
    for (const auto& line : AnalyticsLines(runtime)) {
      if (line.at("name") == "progress_car_offer_result")
        decisions.push_back(line.at("params").dump());
    }
    return decisions;
  }
  KelAnalyticsController* analytics = nullptr;
  // Kept from before the decision, because afterwards the player's car in progress is a different
  // one.
  std::string offered;
  int closed = 0;
};

TEST_F(ProgressCarOfferTest, AcceptedForAWatchedAdTheCarIsUnlockedOnceAndSelected) {
  StartAds();
  OfferTheCarInProgress();
  engine::Button& rewarded = ButtonAt(popup(), "Card/RewardedButton");
  Tap(CentreOf(rewarded.entity()));
  // The tap and this call both precede the end of the ad. One unlocked entry, one decision and one
  // closing callback are expected below, so a second grant would show in at least one of them.
  popup().OnRewardedButtonClicked();  // again while the ad loads: no second reward
  WatchToTheEndAndClose();
  ASSERT_TRUE(RunUntil([this] { return !popup().IsShown(); }, 2));
  EXPECT_TRUE(player().IsCarUnlocked(offered));
  EXPECT_EQ(player().GetNameOfSelectedLotCar(), offered);
  EXPECT_EQ(player().GetCarUnlockProgress(), 0);
  std::string next;
  ASSERT_TRUE(player().TryGetCarInProgressName(next));
  EXPECT_NE(next, offered) << "never both owned and in progress";
  const auto owned = player().UnlockedCarNames();
  // IsCarUnlocked would also be true for a name stored twice, so the entries are counted.
  EXPECT_EQ(std::count(owned.begin(), owned.end(), offered), 1);
  EXPECT_EQ(Decisions(),
            (std::vector<std::string>{R"({"car_id":")" + offered + R"(","is_accepted":1})"}));
  EXPECT_EQ(closed, 1);
}

TEST_F(ProgressCarOfferTest, DeclinedTheCarStaysLockedAndTheNextOneIsInProgressFromZero) {
  StartAds();
  OfferTheCarInProgress();
  // Read before declining, so the later check proves that the selection was left alone and not
  // merely that the offered car was not chosen.
  const std::string selected = player().GetNameOfSelectedLotCar();
  Tap(CentreOf(Find(popup(), "Card/NoThanksButton")));
  ASSERT_TRUE(RunUntil([this] { return !popup().IsShown(); }, 2));
  EXPECT_FALSE(player().IsCarUnlocked(offered));
  EXPECT_EQ(player().GetNameOfSelectedLotCar(), selected);
  std::string next;
  ASSERT_TRUE(player().TryGetCarInProgressName(next));
  const auto& order = GameConfig::Instance()->ShopData().OrderOfCarsUnlockByProgress();
  // The offered car is the first of the unlock order, so declining it makes the second one, at
  // index 1, the car in progress. Its progress starts from zero and does not inherit the levels
  // already counted.
  EXPECT_EQ(next, order[1]);
  EXPECT_EQ(player().GetCarUnlockProgress(), 0);
  EXPECT_EQ(Decisions(),
            (std::vector<std::string>{R"({"car_id":")" + offered + R"(","is_accepted":0})"}));
  EXPECT_EQ(closed, 1);
}

TEST_F(ProgressCarOfferTest, AnAdClosedBeforeItsEndLeavesTheOfferOpenToTryAgain) {
  StartAds();
  OfferTheCarInProgress();
  engine::Button& rewarded = ButtonAt(popup(), "Card/RewardedButton");
  Tap(CentreOf(rewarded.entity()));
  // An ad left early is not a decision: the popup stays, its button can be pressed again and
  // nothing is sent to analytics. A decision logged at the press instead of at the reward would
  // make the last check fail.
  CloseAsSoonAsItMayBeSkipped();
  runtime.RunFrames(5);
  EXPECT_TRUE(popup().IsShown());
  EXPECT_TRUE(rewarded.IsInteractable());
  EXPECT_FALSE(player().IsCarUnlocked(offered));
  EXPECT_TRUE(Decisions().empty());
}

}  // namespace
}  // namespace vantaro::testing
