/*
 * Drives the in-game HUD's counters by raising the game events they listen to and by changing the
 * player's money, then reads the shown texts and values back. Money takes two steps: it is
 * credited to the player at once, while a picked up coin first flies and is held back from the
 * shown balance until it lands. The tests therefore compare the stored amount, the amount in
 * flight and the shown amount at chosen moments. They also check that pooled texts and coin
 * widgets return after use and that listeners are released when they are done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/lot/road_join_score_handler.h"
#include "src/game/player/economy.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/car_counter_element.h"
#include "src/game/screens/elements/coin_container_element.h"
#include "src/game/screens/elements/coins_in_flight.h"
#include "src/game/screens/elements/hud_flights.h"
#include "src/game/screens/elements/road_join_score_visualizer_element.h"
#include "src/game/screens/panels/in_game_panel.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

// A lot as the car counter sees it.
class FakeLot : public engine::Component {
 public:
  engine::Event<> CarLeft;
};

class HudElementsTest : public ScreensFixture {
 protected:
  InGamePanel& hud() { return Screen<InGamePanel>(); }
  std::string TextAt(engine::Component& screen, const char* path) {
    return Find(screen, path).GetComponent<engine::Text>()->GetText();
  }
  // The frames let the panel become current, but its opening may still be running. Tests that need
  // coins to fly wait for the Open state as well.
  void OpenHud() {
    ui().OpenPanelWithParameters(std::make_shared<InGamePanelParameters>(level()));
    runtime.RunFrames(3);
    ASSERT_EQ(CurrentPanelKey(), "InGamePanel");
  }
};

TEST_F(HudElementsTest, TheCarCounterCountsTheLotsCarsAsTheyLeave) {
  OpenHud();
  auto* counter = Find(hud(), "CarCounter").GetComponent<CarCounterElement>();
  FakeLot* lots[] = {runtime.CreateEntity("Lot1")->AddComponent<FakeLot>(),
                     runtime.CreateEntity("Lot2")->AddComponent<FakeLot>()};
  // Each entry gives a lot, its number of cars and the event raised as one leaves. The total is 6
  // + 8 = 14.
  counter->Initialize({{lots[0], 6, &lots[0]->CarLeft}, {lots[1], 8, &lots[1]->CarLeft}});
  EXPECT_EQ(TextAt(hud(), "CarCounter/Count"), "0/14");

  for (int i = 0; i < 3; ++i) lots[0]->CarLeft.Raise();
  lots[1]->CarLeft.Raise();
  EXPECT_EQ(TextAt(hud(), "CarCounter/Count"), "4/14");

  // The lots have now raised 3 and 11 times, 14 together, although they were given 6 and 8 cars.
  // The counter adds up departures over all lots and does not cap them per lot.
  for (int i = 0; i < 10; ++i) lots[1]->CarLeft.Raise();
  EXPECT_EQ(TextAt(hud(), "CarCounter/Count"), "14/14");
  EXPECT_EQ(lots[0]->CarLeft.Count() + lots[1]->CarLeft.Count(), 0);  // all left: let go
}

TEST_F(HudElementsTest, MergesShowTheTotalAndOneRisingTextEachEvenPastThePool) {
  OpenHud();
  auto& score = *Find(hud(), "Score").GetComponent<RoadJoinScoreVisualizerElement>();
  RoadJoinScoreHandler handler(RoadJoinScoreConfig{{10, 20, 30, 50}, 2});
  EXPECT_EQ(TextAt(hud(), "Score/Value"), "0");
  // All merges come without a frame in between, so none of the texts can return to the pool and 20
  // have to be created. The first three score 10, 20 and 30 and the other 17 stay at the last step
  // of 50, which makes 60 + 850 = 910.
  for (int i = 0; i < 20; ++i) handler.OnCarJoinedRoad({0, 0, 0}, /*isChallangeLevel=*/false);
  EXPECT_EQ(TextAt(hud(), "Score/Value"), std::to_string(10 + 20 + 30 + 17 * 50));
  EXPECT_EQ(score.CreatedTextCount(), 20);
  EXPECT_EQ(score.PooledTextCount(), 0);

  Seconds(RoadJoinScoreVisualizerElement::FloatSeconds + 0.1);
  EXPECT_EQ(score.PooledTextCount(), 20);  // every one came back, hidden

  // The event is raised on the class and not on the handler, so the shown total must follow it
  // without a new merge.
  RoadJoinScoreHandler::ScoreReset.Raise();
  EXPECT_EQ(TextAt(hud(), "Score/Value"), "0");
}

TEST_F(HudElementsTest, TheBalanceCountsToTheNewAmountAbbreviated) {
  OpenHud();
  auto& coins = *Find(hud(), "CoinContainer").GetComponent<CoinContainerElement>();
  Economy(player()).Credit(Currency::Coins, 1234567, EconomyReason::RoadCoin);
  Seconds(CoinContainerElement::CountSeconds / 2);
  EXPECT_TRUE(coins.IsCounting());
  const int halfway = coins.ShownAmount();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1234567);

  // A change mid-count counts on from the shown value.
  ASSERT_TRUE(Economy(player()).TrySpend(Currency::Coins, 1234567 - 999, EconomyReason::LevelEnd));
  Seconds(0.02);
  EXPECT_LT(coins.ShownAmount(), halfway);
  Seconds(CoinContainerElement::CountSeconds);
  EXPECT_EQ(TextAt(hud(), "CoinContainer/Amount"), "999");

  // Brings the balance from 999 back to 1234567, which is shown shortened, while 999 above was
  // shown in full.
  Economy(player()).Credit(Currency::Coins, 1234567 - 999, EconomyReason::RoadCoin);
  Seconds(CoinContainerElement::CountSeconds + 0.05);
  EXPECT_EQ(TextAt(hud(), "CoinContainer/Amount"), "1.23 M");
  EXPECT_FALSE(coins.IsCounting());
}

// The collector credits a coin as it picks it up; the HUD flies it to the counter, which shows
// it only once it lands.
TEST_F(HudElementsTest, PickupsFlyOnlyWhileTheHudIsOpenAndACoinMovesTheBalanceShownAsItLands) {
  // Credits first and raises the event second, as the collector does. The HUD takes the flying
  // amount off a balance that already contains it, so the order matters.
  const auto pickUpCoin = [&](int amount) {
    Economy(player()).Credit(Currency::Coins, amount, EconomyReason::RoadCoin);
    CollectableCollectorBehaviour::CollectedCoin.Raise(amount, {0, 0, 10});
  };
  pickUpCoin(5);  // before the HUD opened: paid, but nothing flies
  OpenHud();
  ASSERT_TRUE(RunUntil([&] { return hud().State() == KelUIFrameBase::FrameState::Open; }, 2));
  auto& coins = *Find(hud(), "CoinContainer").GetComponent<CoinContainerElement>();
  Seconds(CoinContainerElement::CountSeconds + 0.05);
  EXPECT_EQ(coins.ShownAmount(), 5);

  pickUpCoin(5);
  pickUpCoin(7);
  EXPECT_EQ(player().MoneyAmount(), 17) << "stored at the pickup";
  // 5 + 7 = 12 coins are in flight out of a stored 17, which leaves the 5 that are still shown.
  EXPECT_EQ(CoinsInFlight::Of(runtime).Total(), 12);
  Seconds(0.4);
  EXPECT_EQ(coins.ShownAmount(), 5) << "both coins still in flight";
  Seconds(0.6);
  EXPECT_EQ(CoinsInFlight::Of(runtime).Total(), 0);
  Seconds(CoinContainerElement::CountSeconds + 0.05);
  EXPECT_EQ(coins.ShownAmount(), 17);

  // Closing the HUD mid-flight: the coin lands all the same; a later pickup flies no more.
  pickUpCoin(3);
  ui().CloseCurrentPanel();
  // The HUD is closing, so these 4 coins are stored without a flight. The balance becomes 17 + 3 +
  // 4 = 24, and the total in flight falls back to zero once the 3 have landed.
  pickUpCoin(4);
  Seconds(1 + CoinContainerElement::CountSeconds);
  EXPECT_EQ(player().MoneyAmount(), 24);
  EXPECT_EQ(CoinsInFlight::Of(runtime).Total(), 0);
}

// Coin widgets are ready when the HUD opens, kept once they land and flown again: a busy level
// makes one only when more coins fly at once than it holds.
TEST_F(HudElementsTest, CoinWidgetsAreReadyKeptWhenTheyLandAndFlownAgain) {
  OpenHud();
  ASSERT_TRUE(RunUntil([&] { return hud().State() == KelUIFrameBase::FrameState::Open; }, 2));
  HudFlights& flights = HudFlights::Of(runtime);
  EXPECT_EQ(flights.KeptCount(), InGamePanel::kCoinWidgetsKeptReady);
  // Taken after the HUD has made its ready widgets, so any later growth comes from widgets made
  // during play.
  const int children = hud().entity().ChildCount();
  const auto pickUpCoin = [&] {
    Economy(player()).Credit(Currency::Coins, 2, EconomyReason::RoadCoin);
    CollectableCollectorBehaviour::CollectedCoin.Raise(2, {0, 0, 10});
  };
  // The loop includes its upper bound, so it flies one coin more than there are widgets ready.
  // That forces exactly one new widget, which is then kept with the others.
  for (int i = 0; i <= InGamePanel::kCoinWidgetsKeptReady; ++i) pickUpCoin();  // one too many
  EXPECT_EQ(hud().entity().ChildCount(), children + 1);
  EXPECT_EQ(flights.FlyingCount(), InGamePanel::kCoinWidgetsKeptReady + 1);
  Seconds(1);
  EXPECT_EQ(flights.FlyingCount(), 0);
  EXPECT_EQ(flights.KeptCount(), InGamePanel::kCoinWidgetsKeptReady + 1);
  EXPECT_EQ(CoinsInFlight::Of(runtime).Total(), 0);

  // Each coin lands before the next is picked up, so one kept widget is enough and the child count
  // must not grow.
  for (int i = 0; i < 5; ++i) {
    pickUpCoin();
    Seconds(1);
  }
  EXPECT_EQ(hud().entity().ChildCount(), children + 1) << "no widget made anew";
  EXPECT_EQ(CoinsInFlight::Of(runtime).Total(), 0);
  Seconds(CoinContainerElement::CountSeconds + 0.05);
  auto& coins = *Find(hud(), "CoinContainer").GetComponent<CoinContainerElement>();
  // Every pickup paid 2 coins. If four widgets were kept ready, this would be 2 * (4 + 1 + 5) =
  // 20.
  EXPECT_EQ(coins.ShownAmount(), 2 * (InGamePanel::kCoinWidgetsKeptReady + 1 + 5));
}

}  // namespace
}  // namespace vantaro::testing
