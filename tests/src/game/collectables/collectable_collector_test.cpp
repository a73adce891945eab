// Lot cars picking up what rides the road: each kind of item, once only however many cars touch
// it in one step, the key beyond the most a chest takes, nothing while the car's collector is
// off (after a crash), and no combo fill while the lot's combo runs.
#include "src/game/collectables/collectable_collector_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "src/game/collectables/collectable_items.h"
#include "src/game/collectables/road_item_ride.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "tests/src/game/lot_scene.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro::testing {
namespace {

// Observes pickups from two sides: the events the collector class raises, recorded in coins, fills
// and keyEvents, and the player's money and keys. The constructor hands the player record over and
// subscribes before a test makes any collector. Simple cases use bare collector bodies and an item
// on a still road of its own; the later tests drive a whole lot car to see when its collector is
// switched off.
class CollectorTest : public LotScene {
 protected:
  CollectorTest() {
    PlayerRecord::HandOver(runtime, player);
    // Set here so that the key cases do not depend on the shipped limit: holding 3 is already the
    // most.
    gameConfig->_maxCollectableKeyCount = 3;
    using C = CollectableCollectorBehaviour;
    // The events belong to the class, not to one collector, so a single subscription hears every
    // collector in the scene.
    C::CollectedCoin.Subscribe(
        gameConfig, [this](int amount, const engine::Vec3&) { coins.push_back(amount); });
    C::CollectedKeyItem.Subscribe(gameConfig, [this](const engine::Vec3&) { ++keyEvents; });
    C::CollectedComboItem.Subscribe(
        gameConfig, [this](float fill, const engine::Vec3&) { fills.push_back(fill); });
  }

  // A body that reaches for items, as a lot car's does, standing at x.
  CollectableCollectorBehaviour* MakeCollector(float x) {
    engine::Entity* e = runtime.CreateEntity("Collector");
    e->transform().SetPosition({x, 0, 0});
    e->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    e->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.6f, 1.5f});
    return e->AddComponent<CollectableCollectorBehaviour>();
  }
  // The shipped item, standing at the point on a road of its own (a ride that does not move).
  engine::Entity* Place(const char* item, engine::Vec3 at) {
    engine::Entity* e = engine::InstantiateTemplate(std::string("Templates/Collectables/") + item);
    e->transform().SetPosition(at);
    auto* ride = runtime.CreateEntity("ItemRoad")->AddComponent<RoadItemRide>();
    // The road starts at the item's point and the item is carried at distance 0, so it stays where
    // it was placed. No despawner is given.
    ride->Follow(MakePath("ItemRoadPath", at, at + engine::Vec3(10, 0, 0)), nullptr,
                 RoadItemRide::UpdateMethod::PhysicsStep);
    ride->Carry(*e->GetComponent<CollectableItem>(), 0);
    return e;
  }

  ScratchPreferences prefs;
  std::shared_ptr<VantaroPlayerData> player = std::make_shared<VantaroPlayerData>(
      std::vector<std::string>{}, [] { return std::vector<std::string>{}; });
  std::vector<int> coins;
  std::vector<float> fills;
  int keyEvents = 0;
};

struct PickupCase {
  const char* name;
  const char* item;
  int keysHeld;
  bool comboRuns;
  // Expected state after the pickup. Money and keys are totals, so keys include those held before;
  // the other three count events.
  int money, keys, coinEvents, keyEvents, fillEvents;
};

class PickupTest : public CollectorTest, public ::testing::WithParamInterface<PickupCase> {};

// Two collectors touch the item in the same step: it counts once, and is gone after the frame.
TEST_P(PickupTest, AnItemTouchedByTwoCarsInOneStepCountsOnceAndIsGone) {
  const PickupCase& c = GetParam();
  if (c.keysHeld > 0) Economy(*player).Credit(Currency::Keys, c.keysHeld, EconomyReason::RoadKey);
  // The bodies are 0.8 wide and stand at -0.3 and 0.3, so they cover -0.7 to 0.1 and -0.1 to 0.7.
  // Both reach the item at 0, which makes the double touch certain.
  for (CollectableCollectorBehaviour* collector : {MakeCollector(-0.3f), MakeCollector(0.3f)}) {
    collector->comboIsActive = [&c] { return c.comboRuns; };
  }
  // A Ref turns false once its entity is gone, which a raw pointer could not show.
  engine::Ref<engine::Entity> item(Place(c.item, {0, 0, 0}));
  Frames(2);
  EXPECT_FALSE(item) << "despawned when collected";
  EXPECT_EQ(player->MoneyAmount(), c.money);
  EXPECT_EQ(player->GetKeyCount(), c.keys);
  EXPECT_EQ(static_cast<int>(coins.size()), c.coinEvents);
  // A key at the limit still raises its event although the total stays at 3, so events and total
  // are checked apart.
  EXPECT_EQ(keyEvents, c.keyEvents);
  EXPECT_EQ(static_cast<int>(fills.size()), c.fillEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PickupTest,
    ::testing::Values(PickupCase{"CoinIsPaidAtThePickup", "Coin", 0, false, 1, 0, 1, 0, 0},
                      PickupCase{"KeyIsKept", "Key", 1, false, 0, 2, 0, 1, 0},
                      PickupCase{"KeyAtTheMostIsShownNotKept", "Key", 3, false, 0, 3, 0, 1, 0},
                      PickupCase{"ComboItemFills", "ComboItem", 0, false, 0, 0, 0, 0, 1},
                      PickupCase{"ComboItemDuringTheComboIsUsedUpWithoutFill", "ComboItem", 0, true,
                                 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectorTest, ACollectorSwitchedOffPicksUpNothing) {
  // Switched off before the coin exists, so no step can pass with both present and the collector
  // on.
  MakeCollector(0)->activated = false;
  engine::Ref<engine::Entity> coin(Place("Coin", {0, 0, 0}));
  Frames(3);
  EXPECT_TRUE(coin);
  EXPECT_TRUE(coins.empty());
  EXPECT_EQ(player->MoneyAmount(), 0);
}

TEST_F(CollectorTest, ALotCarThatCrashedCollectsNothingItTouchesAfterwards) {
  TrafficCarBehaviour* traffic = MakeStandingTraffic(9.4f);
  (void)traffic;
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Hold");
  // The press has to wait until the input has an active sub-input to receive it.
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  // Stops the test here if there is no collector, since it is dereferenced below.
  ASSERT_TRUE(car->Collector()) << "the shipped lot car carries a collector";
  ASSERT_TRUE(RunUntil([&] { return car->crashed; }, 5));
  EXPECT_FALSE(car->Collector()->activated);
  // Placed right on the crashed car, so a missing pickup can't be put down to distance.
  engine::Ref<engine::Entity> coin(Place("Coin", car->transform().Position()));
  Frames(3);
  EXPECT_TRUE(coin);
  EXPECT_TRUE(coins.empty());
}

TEST_F(CollectorTest, ALotCarCollectsOnItsWayOutAndNoMoreOnceItHasJoinedTheRoad) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  // Laid on the car's way before the press, so the car has to drive over it.
  engine::Ref<engine::Entity> onTheWay(Place("Coin", {0, 0, 9}));
  Press();
  ASSERT_TRUE(RunUntil([&] { return !onTheWay; }, 5));
  EXPECT_EQ(coins, std::vector<int>{1});
  // The entity is kept because the car loses its LotCarBehaviour on joining the road. From then on
  // the car pointer must not be used, and the collector is looked up on the entity instead.
  engine::Entity* carEntity = &car->entity();
  ASSERT_TRUE(RunUntil([&] { return !carEntity->GetComponent<LotCarBehaviour>(); }, 5));
  auto* collector = carEntity->GetComponent<CollectableCollectorBehaviour>();
  ASSERT_NE(collector, nullptr);
  EXPECT_FALSE(collector->activated) << "merged cars ride as traffic";
}

}  // namespace
}  // namespace vantaro::testing
