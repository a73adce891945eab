// The shop on the shipped UI root: its two car lists, picking an owned car, buying a random
// locked coin car (coins and car change hands at the press, the roulette only shows it).
#include "src/game/screens/panels/shop_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/shop_car_element.h"
#include "src/game/screens/elements/shop_unlock_buttons.h"
#include "src/game/screens/panels/main_menu_panel.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

class ShopPanelTest : public ScreensFixture {
 protected:
  // Runs before each test body, so the tests start once the game has a level; 10 bounds the wait.
  ShopPanelTest() {
    RunUntil([this] { return level() != nullptr; }, 10);
  }

  ShopPanel& shop() { return Screen<ShopPanel>(); }
  // Adds to the balance rather than setting it: giving 299 and later 10000 leaves 10299 when
  // nothing was spent.
  void GiveCoins(int coins) {
    Economy(player()).Credit(Currency::Coins, coins, EconomyReason::LevelEnd);
  }
  // Waits for the Open state and not just for the panel being shown, so that the taps that follow
  // meet a shop that has finished opening. A failed ASSERT here returns from this helper only, and
  // it compiles only because the helper returns void.
  void OpenShop() {
    ui().CloseCurrentPanel();
    ui().OpenPanelWithName("ShopPanel");
    ASSERT_TRUE(RunUntil([this] { return shop().State() == KelUIFrameBase::FrameState::Open; }, 3));
  }
  // Closes whichever panel is current, so the shop has to be the current one. The wait for it to
  // be hidden makes the next OpenShop a real reopening.
  void CloseShop() {
    ui().CloseCurrentPanel();
    ASSERT_TRUE(RunUntil([this] { return !shop().IsShown(); }, 3));
  }
  engine::Entity& BuyButton() { return Find(shop(), "Card/BuyButton"); }
  std::string PriceShown() {
    return Find(shop(), "Card/BuyButton/Price").GetComponent<engine::Text>()->GetText();
  }
  // A new player already owns one car, so the counts in the tests start from 1, and one purchase
  // makes 2.
  int OwnedCars() { return static_cast<int>(player().UnlockedCarNames().size()); }
  // No locked car keeps the roulette's highlight.
  void ExpectLockedCarsUnhighlighted() {
    // Owned cars are skipped because their background may rightly differ. Red, green and blue are
    // compared with the element's own unselected colour, and alpha is left out.
    for (const auto& element : shop().CoinCars()) {
      if (element->Unlocked()) continue;
      const engine::Color shown = element->entity().GetComponent<engine::Image>()->GetColor();
      const engine::Color locked = element->_notSelectedBackground.color;
      EXPECT_TRUE(shown.r == locked.r && shown.g == locked.g && shown.b == locked.b)
          << element->CarName();
    }
  }
  // Searches the progress list and then the coin list. A name found in neither gives nullptr, and
  // the tests use the result directly, so they must pass a car that the shop lists.
  ShopCarElement* ElementOf(const std::string& name) {
    for (const auto* list : {&shop().ProgressCars(), &shop().CoinCars()}) {
      for (const auto& element : *list) {
        if (element->CarName() == name) return element.Get();
      }
    }
    return nullptr;
  }
};

TEST_F(ShopPanelTest, TheMenusShopButtonOpensItAndCloseGoesBackToTheMenu) {
  ui().OpenPanelWithParameters(
      std::make_shared<MainMenuPanelParameters>(LevelType::Default, nullptr));
  // Lets the menu run for some frames before the button's centre is worked out, as the tap goes to
  // a position and not to the button object.
  runtime.RunFrames(30);
  auto& menu = Screen<MainMenuPanel>();
  Tap(CentreOf(Find(menu, "ShopButton")));
  ASSERT_TRUE(RunUntil([this] { return CurrentPanelKey() == "ShopPanel"; }, 3));
  // The shop can be the current panel before it has finished opening, so its state gets a wait of
  // its own before the close button is tapped.
  ASSERT_TRUE(RunUntil([this] { return shop().State() == KelUIFrameBase::FrameState::Open; }, 3));
  Tap(CentreOf(Find(shop(), "CloseButton")));
  ASSERT_TRUE(RunUntil([this] { return CurrentPanelKey() == "MainMenuPanel"; }, 3));
  EXPECT_FALSE(shop().IsShown());
}

TEST_F(ShopPanelTest, BothListsAreBuiltOnceInTheShopsOrderAndShowWhatIsOwnedAndInUse) {
  OpenShop();
  const VantaroShopData& data = GameConfig::Instance()->ShopData();
  // The sizes are asserted first, so that the loop below can index both lists with the same i.
  ASSERT_EQ(shop().ProgressCars().size(), data.OrderOfCarsUnlockByProgress().size());
  ASSERT_EQ(shop().CoinCars().size(), data.OrderOfCarsUnlockByCurrency().size());
  for (std::size_t i = 0; i < shop().CoinCars().size(); ++i) {
    EXPECT_EQ(shop().CoinCars()[i]->CarName(), data.OrderOfCarsUnlockByCurrency()[i]);
  }
  const std::string inUse = player().GetNameOfSelectedLotCar();
  ASSERT_FALSE(inUse.empty());
  EXPECT_TRUE(ElementOf(inUse)->Unlocked());
  EXPECT_TRUE(ElementOf(inUse)->IsMarked());
  EXPECT_FALSE(ElementOf("Taxi_01")->Unlocked());
  // A second opening must not append a second set of elements. The child count also catches
  // entities left in the scene if the list alone had been cleared and refilled.
  CloseShop();
  OpenShop();
  EXPECT_EQ(shop().CoinCars().size(), data.OrderOfCarsUnlockByCurrency().size());
  EXPECT_EQ(Find(shop(), "Card/CoinCars").ChildCount(),
            static_cast<int>(data.OrderOfCarsUnlockByCurrency().size()));
}

TEST_F(ShopPanelTest, PickingAnOwnedCarStoresItAndALockedOneChangesNothing) {
  OpenShop();
  const std::string inUse = player().GetNameOfSelectedLotCar();
  // Taxi_01 is still locked here, as the previous selection staying in place shows; the same tap
  // is repeated after the unlock.
  Tap(CentreOf(ElementOf("Taxi_01")->entity()));
  EXPECT_EQ(player().GetNameOfSelectedLotCar(), inUse);
  // Unlocks the car behind the shop's back, without a purchase. The shop is then closed and opened
  // so that the second tap meets an element built or refreshed after the unlock.
  Economy(player()).UnlockCar("Taxi_01", EconomyReason::CarProgress);
  CloseShop();
  OpenShop();
  Tap(CentreOf(ElementOf("Taxi_01")->entity()));
  EXPECT_EQ(player().GetNameOfSelectedLotCar(), "Taxi_01");
  EXPECT_TRUE(ElementOf("Taxi_01")->IsMarked());
  EXPECT_FALSE(ElementOf(inUse)->IsMarked());
}

TEST_F(ShopPanelTest, ABuyTakesThePriceAndGivesACarAtOnceAndThePriceMovesOn) {
  GiveCoins(1000);
  OpenShop();
  EXPECT_EQ(PriceShown(), "300");  // the remote default prices: 300, 450, 600, 1000
  const std::string inUse = player().GetNameOfSelectedLotCar();
  Tap(CentreOf(BuyButton()));
  // Nothing runs between the tap and these checks, so they see the state while the roulette is
  // still turning: 1000 - 300 = 700 coins and one more car.
  EXPECT_EQ(player().GetMoneyAmount(), 700);
  EXPECT_EQ(OwnedCars(), 2);
  EXPECT_EQ(player().PurchasedCarCount(), 1);
  // The car is picked at random, so the test takes its name from the shop instead of expecting a
  // fixed one.
  const std::string bought = shop().LastBoughtCar();
  EXPECT_TRUE(player().IsCarUnlocked(bought));
  EXPECT_TRUE(shop().IsSelectingRandomCar());
  ASSERT_TRUE(RunUntil([this] { return !shop().IsSelectingRandomCar(); }, 5));
  EXPECT_TRUE(ElementOf(bought)->Unlocked());
  EXPECT_FALSE(ElementOf(bought)->IsMarked()) << "bought, not selected";
  EXPECT_EQ(player().GetNameOfSelectedLotCar(), inUse);
  EXPECT_EQ(PriceShown(), "450");
  ExpectLockedCarsUnhighlighted();
}

TEST_F(ShopPanelTest, TooFewCoinsOrNoLockedCarLeftChangeNothing) {
  // One coin below the first price of 300, the closest amount that must still be refused.
  GiveCoins(299);
  OpenShop();
  Tap(CentreOf(BuyButton()));
  EXPECT_EQ(player().GetMoneyAmount(), 299);
  EXPECT_EQ(OwnedCars(), 1);
  EXPECT_EQ(player().PurchasedCarCount(), 0);
  CloseShop();

  for (const std::string& car : GameConfig::Instance()->ShopData().OrderOfCarsUnlockByCurrency()) {
    Economy(player()).UnlockCar(car, EconomyReason::ShopPurchase);
  }
  // With 10299 coins the price cannot be what stops the purchase; the only reason left is that no
  // coin car is locked.
  GiveCoins(10000);
  OpenShop();
  EXPECT_FALSE(BuyButton().GetComponent<engine::Button>()->IsInteractable());
  const int owned = OwnedCars();
  // Calls the handler directly, because a button that is not interactable would swallow a tap.
  // This shows that the handler refuses on its own and does not depend on the button's state.
  shop().OnBuyRandomCarClicked();
  EXPECT_EQ(OwnedCars(), owned);
  EXPECT_EQ(player().GetMoneyAmount(), 10299);
}

TEST_F(ShopPanelTest, ClosingDuringTheRouletteKeepsCarAndCoinsAsTheyWereAfterThePress) {
  GiveCoins(500);
  OpenShop();
  Tap(CentreOf(BuyButton()));
  ASSERT_TRUE(shop().IsSelectingRandomCar());
  const std::string bought = shop().LastBoughtCar();
  CloseShop();
  EXPECT_EQ(player().GetMoneyAmount(), 200);
  EXPECT_TRUE(player().IsCarUnlocked(bought));
  OpenShop();
  EXPECT_TRUE(ElementOf(bought)->Unlocked());
  // The purchase was counted at the press, so the price has moved to the second step although the
  // roulette never finished.
  EXPECT_EQ(PriceShown(), "450");
  ExpectLockedCarsUnhighlighted();
  // 200 coins do not cover 450, yet the button stays interactable: its state follows whether
  // locked cars are left, not the balance.
  EXPECT_TRUE(BuyButton().GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(ShopPanelTest, ThePriceShownFollowsTheRemotePricesAndRepeatsTheLast) {
  GameConfig::Instance()->ShopData().SetPricesForUnlockableCarsWithCash({200, 400, 800});
  struct Case {
    int bought;
    const char* price;
  };
  // The purchase count is only ever raised, so the cases must stay in ascending order. With three
  // prices, 0, 1 and 2 purchases pick 200, 400 and 800, and 5 purchases run past the end and stay
  // at 800.
  for (const Case& c : {Case{0, "200"}, Case{1, "400"}, Case{2, "800"}, Case{5, "800"}}) {
    while (player().PurchasedCarCount() < c.bought) player().IncreasePurchasedCarCount();
    OpenShop();
    EXPECT_EQ(PriceShown(), c.price) << c.bought << " bought";
    CloseShop();
  }
}

}  // namespace
}  // namespace vantaro::testing
