// The chest panel on the shipped UI root: each key opens a chest that pays at the tap, the 3-key
// round after the rewarded ad, the close by itself, and the input switch that is never left off.
#include "src/game/screens/panels/chest_panel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/chest_item_element.h"
#include "src/game/screens/elements/chest_panel_rewarded_and_no_thanks_group.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

class ChestPanelTest : public ScreensFixture {
 protected:
  ChestPanelTest() {
    // Runs frames until the level exists, for at most 10 s, so that the tests begin with a level
    // in place.
    RunUntil([this] { return level() != nullptr; }, 10);
  }

  ChestPanel& panel() { return Screen<ChestPanel>(); }
  // The live tables, not a copy. A change must be made before the panel opens to have a say in
  // what its chests hold.
  ChestData& chestTables() { return GameConfig::Instance()->_vantaroChestData->_chestData; }
  // Goes through Economy like any other credit. The tests call it before OpenPanel, so the panel
  // opens with the keys already there.
  void GiveKeys(int keys) {
    Economy(player()).Credit(Currency::Keys, keys, EconomyReason::RoadKey);
  }
  void OpenPanel() {
    ui().OpenPanelWithParameters(std::make_shared<ChestPanelParameters>([this] { ++afterClose; }));
    ASSERT_TRUE(
        RunUntil([this] { return panel().State() == KelUIFrameBase::FrameState::Open; }, 2));
  }
  // Built anew on each call in the panel's own order, so the front is the first chest still
  // closed. The pointers belong to the panel.
  std::vector<ChestItemElement*> Closed() {
    std::vector<ChestItemElement*> closed;
    for (const auto& chest : panel()._chestItemElements) {
      if (!chest->IsOpened()) closed.push_back(chest.Get());
    }
    return closed;
  }
  // A tap on the first closed chest, as the player does it.
  ChestItemElement* TapAClosedChest() {
    // Needs at least one closed chest, as front() on an empty list is undefined.
    ChestItemElement* chest = Closed().front();
    Tap(CentreOf(chest->entity()));
    return chest;
  }
  bool InputOn() { return runtime.GetService<engine::EventSystem>().InputEnabled(); }
  ChestPanelRewardedAndNoThanksGroup& group() { return *panel()._rewardedAndNoThanksGroup.Get(); }

  int afterClose = 0;
};

TEST_F(ChestPanelTest, EachKeyOpensOneChestThatPaysAtTheTapAndATapWithoutKeysOnlyPulses) {
  GiveKeys(3);
  OpenPanel();
  ASSERT_EQ(Closed().size(), 9u);
  EXPECT_FALSE(group().IsOpen());
  for (int key = 3; key > 0; --key) {
    // Taken before the tap, since the balance is expected to have grown by the time the tap
    // returns.
    const int coinsBefore = player().MoneyAmount();
    ChestItemElement* chest = TapAClosedChest();
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_EQ(player().GetKeyCount(), key - 1);
    EXPECT_EQ(player().GetMoneyAmount(), coinsBefore + chest->CoinAmount()) << "stored at once";
    EXPECT_GT(chest->CoinAmount(), 0);
  }
  EXPECT_EQ(Closed().size(), 6u);
  EXPECT_TRUE(group().IsOpen());  // out of keys: the ad and, after its delay, no thanks
  engine::Entity& noThanks = Find(panel(), "Card/Group/NoThanksButton");
  EXPECT_FALSE(noThanks.ActiveSelf());
  // A little longer than the delay, so the button is out whichever frame the delay ends on.
  Seconds(group()._noThanksButtonOpenDelay + 0.1);
  EXPECT_TRUE(noThanks.ActiveSelf());

  const int coins = player().MoneyAmount();
  TapAClosedChest();
  EXPECT_EQ(Closed().size(), 6u);
  EXPECT_EQ(player().MoneyAmount(), coins);
  // Read right after the tap, while the caption is still enlarged.
  EXPECT_GT(panel()._outOfKeysText->LocalScale().x, 1.0f);  // the caption pulses

  Tap(CentreOf(noThanks));
  ASSERT_TRUE(RunUntil([this] { return !panel().IsShown(); }, 2));
  EXPECT_EQ(afterClose, 1);
}

TEST_F(ChestPanelTest, TheRewardedRoundGivesExactlyThreeKeysAndClosesBySelfASecondAfterTheLast) {
  GiveKeys(3);
  OpenPanel();
  for (int i = 0; i < 3; ++i) TapAClosedChest();
  panel().OnRewardedKeysEarned();  // the ad was watched
  EXPECT_EQ(player().GetKeyCount(), ChestPanel::RewardedKeyCount);
  EXPECT_FALSE(group().IsOpen());
  TapAClosedChest();
  TapAClosedChest();
  // One key is left here. The wait to close starts only with the last key of the rewarded round;
  // running out in the first round brings up the ad offer instead.
  EXPECT_FALSE(panel().IsClosingByItself());
  TapAClosedChest();
  EXPECT_EQ(player().GetKeyCount(), 0);
  EXPECT_TRUE(panel().IsClosingByItself());
  EXPECT_FALSE(InputOn()) << "no choice is left while it waits";
  // Half the waiting time shows that the panel does not close at once; the next wait allows a
  // second on top of the full time for the closing itself.
  Seconds(ChestPanel::AutoCloseSeconds * 0.5);
  EXPECT_TRUE(panel().IsShown());
  ASSERT_TRUE(RunUntil([this] { return !panel().IsShown(); }, ChestPanel::AutoCloseSeconds + 1));
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(afterClose, 1);
  // Nine chests less three from each round.
  EXPECT_EQ(Closed().size(), 3u);
}

TEST_F(ChestPanelTest, InputComesBackWhenThePanelClosesBeforeItsOwnClose) {
  GiveKeys(3);
  OpenPanel();
  for (int i = 0; i < 3; ++i) TapAClosedChest();
  panel().OnRewardedKeysEarned();
  for (int i = 0; i < 3; ++i) TapAClosedChest();
  ASSERT_FALSE(InputOn());
  ui().CloseCurrentPanel();  // something else closes it first
  ASSERT_TRUE(RunUntil([this] { return !panel().IsShown(); }, 2));
  EXPECT_TRUE(InputOn());
  // Waits past the moment the panel's own close was due. That pending close must neither switch
  // input off again nor run the callback a second time.
  Seconds(ChestPanel::AutoCloseSeconds + 0.5);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(afterClose, 1);
}

// A table of cars alone: one chest holds the locked car, the rest come from the table without
// cars; once the car is won it is the player's and the car in use, and no chest holds it again.
TEST_F(ChestPanelTest, ACarChestGivesTheLockedCarOnceAndSelectsIt) {
  // Set before OpenPanel, so that the chests are filled from it.
  chestTables()._possibleRewardsWithCar = {{ChestItemType::Car, 1, 0}};
  GiveKeys(3);
  OpenPanel();
  ASSERT_TRUE(panel().CarCanBeWon());
  // A copy of the name, as the panel no longer has a car to win after the tap.
  const std::string car = panel().CarToWin();
  EXPECT_FALSE(player().IsCarUnlocked(car));
  // Collects every chest with a car instead of stopping at the first, so that a second one would
  // be noticed. The size check also guards the front() used for the tap.
  std::vector<ChestItemElement*> carChests;
  for (ChestItemElement* chest : Closed()) {
    if (!chest->CarName().empty()) carChests.push_back(chest);
  }
  ASSERT_EQ(carChests.size(), 1u);
  EXPECT_TRUE(Find(panel(), "Card/BestPrize/CarHint").ActiveSelf());
  Tap(CentreOf(carChests.front()->entity()));
  EXPECT_TRUE(player().IsCarUnlocked(car));
  EXPECT_EQ(player().GetNameOfSelectedLotCar(), car);
  EXPECT_FALSE(panel().CarCanBeWon());
  for (ChestItemElement* chest : Closed()) EXPECT_TRUE(chest->CarName().empty());
  EXPECT_FALSE(Find(panel(), "Card/BestPrize/CarHint").ActiveSelf());
  EXPECT_TRUE(Find(panel(), "Card/BestPrize/CoinHint").ActiveSelf());
}

TEST_F(ChestPanelTest, ChestCoinsNeverCarryTheBalancePastTheIntRange) {
  // Leaves room for at most 5 more coins. A plain int addition of a larger prize would overflow,
  // so the balance has to stop at INT_MAX, and the key is spent all the same.
  Economy(player()).Credit(Currency::Coins, INT_MAX - 5, EconomyReason::LevelEnd);
  GiveKeys(1);
  OpenPanel();
  TapAClosedChest();
  EXPECT_EQ(player().GetMoneyAmount(), INT_MAX);
  EXPECT_EQ(player().GetKeyCount(), 0);
}

TEST_F(ChestPanelTest, ATapOnAWobblingChestOpensItWhenTheWobbleEnds) {
  GiveKeys(1);
  OpenPanel();
  ChestItemElement* chest = Closed().front();
  chest->DoIdleAnimation();
  panel().OnChestClicked(*chest);
  // The chest counts as opened from the click on, while the opening animation waits for the wobble
  // to finish. Code that asks whether a chest is taken must therefore use IsOpened, not
  // IsPlayingOpening.
  EXPECT_TRUE(chest->IsOpened());
  EXPECT_FALSE(chest->IsPlayingOpening());
  ASSERT_TRUE(RunUntil([chest] { return !chest->IsWobbling(); }, 1));
  EXPECT_TRUE(chest->IsPlayingOpening());
}

}  // namespace
}  // namespace vantaro::testing
