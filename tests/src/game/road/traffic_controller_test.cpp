/*
 * Checks how a road is prefilled, fed by its spawner, joined by lot cars and emptied at its end,
 * from either a written pattern or random distributions. The fixture prepares a level, a tuning
 * and a road; a test changes them, calls Start, steps time and reads back cars and items. Changes
 * to the level or the tuning must come before Start, which hands both to the road. Most spacing
 * checks rest on one rule: riders stand a whole number of slots apart.
 */
#include "src/game/road/traffic_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "src/game/cars/car_despawner_behaviour.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/collectables/collectable_item.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/src/game/road/road_scene.h"

namespace vantaro {
namespace {

// Cars 1.5 long with the default 0.75 between slots, at 4.5 a second: one slot every 0.5 s on
// a road five slots long.
class TrafficRoadTest : public testing::RoadScene {
 protected:
  static constexpr float kPitch = 2.25f;
  static constexpr float kSpeed = 4.5f;

  TrafficRoadTest() {
    runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>();
    path = Road(5 * kPitch, "RoadPath");
    road = runtime.CreateEntity("Road")->AddComponent<TrafficController>();
    road->carTemplates = {TrafficCarTemplate()};
    road->collectableCoinTemplate = ItemTemplate("Coin");
    road->_collectableComboItemTemplate = ItemTemplate("ComboItem");
    road->collectableKeyTemplate = ItemTemplate("Key");
    road->trafficPath = path;
    road->spawnPoint = runtime.CreateEntity("Spawn");
    road->destroyer = runtime.CreateEntity("Destroyer");
    // The road ends at 11.25 and the trigger is centred 0.5 beyond it, at the height of the centre
    // of a car's box.
    road->destroyer->transform().SetPosition({0, 0.35f, 5 * kPitch + 0.5f});
    road->destroyer->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    road->destroyer->AddComponent<CarDespawnerBehaviour>();
    level.TrafficFlowSpeed = kSpeed;
    // With certainty in place of chance, the number of coins depends on the gaps and the limits
    // alone.
    level.CoinSpawnProbability = 1;
    const RemoteDataAccessController builtIn;
    tuning = TrafficTuning::FromRemote(builtIn, 1);
  }

  // Derives the bonus flag from the type, so the two arguments cannot disagree.
  void Start(LevelType type = LevelType::Default) {
    road->Initialize(level, type == LevelType::Bonus, false, type, tuning);
  }
  // Sets the gaps on both the road and the level, because the tuning's distribution type and the
  // kind of level decide which of the two is used. Call it before Start.
  void UseDistributions(DistributionVector cars, DistributionVector gaps) {
    road->generateTrafficByDistribution = true;
    road->_emptySpaceDistribution = gaps;
    level.EmptySpaceDistribution = gaps;
    level.CarDistribution = cars;
  }

  // In the order of the road's own list, which on an open road starts with the car furthest along.
  std::vector<float> CarPositions() const {
    std::vector<float> at;
    for (const auto& car : road->CarsOnTheRoad()) at.push_back(car->CurrentDollyPosition());
    return at;
  }
  // Children of the road whose name starts so ("Coin", "ComboItem", "Key", "TrafficCar").
  std::vector<engine::Entity*> Riders(const std::string& kind) const {
    std::vector<engine::Entity*> found;
    for (int i = 0; i < road->entity().ChildCount(); ++i) {
      engine::Entity* child = road->entity().Child(i);
      // The opening bracket ends the kind's name, as in "Coin(Clone)", so that a longer name
      // starting the same way does not match. Inactive children are skipped because cars and items
      // that left are kept that way.
      if (!child->IsDestroying() && child->ActiveSelf() && child->Name().rfind(kind + "(", 0) == 0)
        found.push_back(child);
    }
    return found;
  }
  int Count(const std::string& kind) const { return static_cast<int>(Riders(kind).size()); }
  // Steps `seconds` and counts the items of a kind put on the road, those on it at the start
  // included. An item that left is kept and may be carried again as a new one: it counts anew
  // when it rides again after a break or from further back.
  std::map<std::string, int> CarriedWhile(double seconds) {
    struct Ride {
      bool riding = false;
      float along = 0;
    };
    // Lives through the whole call, so each frame is compared with the one before. The entity
    // pointers serve only as keys.
    std::map<const engine::Entity*, Ride> seen;
    std::map<std::string, int> counts;
    const auto note = [&] {
      for (const char* kind : {"Coin", "ComboItem", "Key"}) {
        for (engine::Entity* rider : Riders(kind)) {
          const auto* item = rider->GetComponent<CollectableItem>();
          const std::optional<float> along = road->ItemRide().DistanceAlong(*item);
          Ride& last = seen[rider];
          // An item first seen riding counts once, and moving on from 4 to 4.1 adds nothing. One
          // last seen at 11 and now at 0.1 has been sent out again and counts as new.
          if (along && (!last.riding || *along < last.along)) ++counts[kind];
          // An active item that is off the ride is recorded as not riding, so its next ride
          // counts. An inactive one is not visited and keeps its last distance, which is why the
          // test for being further back is needed too.
          last = {along.has_value(), along.value_or(0)};
        }
      }
    };
    // Before the first step, so that the items laid by the prefill are counted.
    note();
    // The small allowance keeps rounding in the summed frame times from adding one frame too many.
    const double end = engine::Time::Seconds() + seconds - 1e-6;
    while (engine::Time::Seconds() < end) {
      Frames(1);
      note();
    }
    return counts;
  }
  // How far along the road a car's cart or the road's item ride has the rider; none for one
  // that rides neither.
  std::optional<float> DistanceAlong(const engine::Entity& rider) const {
    // Items are asked for first: the road's ride holds their distance, while a car's is on its own
    // cart.
    if (const auto* item = rider.GetComponent<CollectableItem>()) {
      return road->ItemRide().DistanceAlong(*item);
    }
    if (const auto* cart = rider.GetComponent<DollyCartCustom>()) return cart->m_Position;
    return std::nullopt;
  }
  // Every rider on the road still short of its end, furthest along first (a kept car waiting
  // inactive is not on the road).
  std::vector<float> RiderPositions() const {
    std::vector<float> at;
    for (int i = 0; i < road->entity().ChildCount(); ++i) {
      engine::Entity* child = road->entity().Child(i);
      const std::optional<float> along = DistanceAlong(*child);
      // Riders within a thousandth of the end are left out, as one held at the end of the path
      // would no longer be a whole slot from the next.
      if (along && !child->IsDestroying() && child->ActiveSelf() &&
          *along < path->PathLength() - 1e-3f) {
        at.push_back(*along);
      }
    }
    // Sorting through reverse iterators gives descending order, which the spacing check expects.
    std::sort(at.rbegin(), at.rend());
    return at;
  }
  // Neighbours a whole number of slots apart, and never less than one.
  static void ExpectWholeSlotsApart(const std::vector<float>& at) {
    for (size_t i = 1; i < at.size(); ++i) {
      // Riders at 6.75 and 2.25 are 4.5 / 2.25 = 2 slots apart. A result below one means that two
      // riders share a slot, and a fraction means that one was placed early or late.
      const float slots = (at[i - 1] - at[i]) / kPitch;
      EXPECT_GE(slots, 1 - 1e-3f) << "riders " << i - 1 << " and " << i;
      EXPECT_NEAR(slots, std::round(slots), 1e-3f) << "riders " << i - 1 << " and " << i;
    }
  }

  engine::SplinePath* path;
  // Several tests point this at a new road for each case; the helpers above then work on that one.
  TrafficController* road;
  LevelData level;
  TrafficTuning tuning;
};

TEST_F(TrafficRoadTest, APatternIsLaidBackwardsFromTheStartOfTheRoad) {
  level.SpawnSequenceText = "1-0";
  Start();
  // Reversed the tokens are 0, 1, 0, 1, 0: cars one and three slots along.
  EXPECT_EQ(CarPositions(), (std::vector<float>{3 * kPitch, kPitch}));
  // Holds even though the fixture makes coins certain.
  EXPECT_EQ(Count("Coin") + Count("ComboItem") + Count("Key"), 0) << "patterns carry no items";
}

TEST_F(TrafficRoadTest, ThePatternSpawnerWaitsOneIntervalSoItsFirstCarMissesThePrefill) {
  // The prefill ends with a car on the start of the road, and the pattern begins with one.
  level.SpawnSequenceText = "1-0-1";
  Start();
  ASSERT_EQ(CarPositions().front(), 3 * kPitch);
  ASSERT_EQ(CarPositions().back(), 0);
  EXPECT_FLOAT_EQ(road->SpawnInterval(), 0.5f);
  // The two waits, 0.3 and then 0.25, bracket the spawn due at 0.5 s: none before it, one after.
  Seconds(0.3);
  EXPECT_EQ(CarPositions().size(), 3u);
  Seconds(0.25);
  EXPECT_EQ(CarPositions().size(), 4u);
  // The expected distance uses the engine's clock, since the steps need not add up to exactly 0.55
  // s. At that time it would be 0.05 * 4.5 = 0.225.
  EXPECT_NEAR(CarPositions().back(), (engine::Time::Seconds() - 0.5) * kSpeed, 1e-3)
      << "spawned at 0.5 s";
  for (int i = 0; i < 6; ++i) {
    // Shorter than the interval of 0.5 s, so each check falls at a different point between two
    // spawns.
    Seconds(0.45);
    ExpectWholeSlotsApart(RiderPositions());
  }
}

TEST_F(TrafficRoadTest, ASpeedChangeMovesLaterSpawnsButNotTheInterval) {
  level.SpawnSequenceText = "1";
  Start();
  // The interval was fixed at the start from 2.25 / 4.5. Cars already out keep 4.5, and those
  // spawned from now on get 9.
  road->ChangeTrafficFlowSpeed(9);
  EXPECT_FLOAT_EQ(road->SpawnInterval(), 0.5f);
  Seconds(0.55);
  EXPECT_EQ(road->CarsOnTheRoad().back()->dolly->m_Speed, 9);
  EXPECT_EQ(road->CarsOnTheRoad().front()->dolly->m_Speed, kSpeed);
}

TEST_F(TrafficRoadTest, GapsCarryCoinsComboItemsAndTheKeyByTheKindOfLevel) {
  // Runs of one car and gaps of one slot: the prefill lays gap, car, gap, car, gap; the
  // spawner car, gap, car, gap... and the third gap takes the key.
  UseDistributions({{1, 0}}, {{1, 0}});
  struct Case {
    const char* what;
    LevelType type;
    std::uint8_t comboType;
    int coins, comboItems, keys;
  };
  // Seven gaps pass in each case, three from the prefill and four from the spawner. The default
  // case fills them with 3 coins, 3 combo items and the key; the bonus case with 6 coins and the
  // key. With coins limited to three and no combo items, three gaps stay empty.
  const Case cases[] = {
      {"default: sure combo items in single gaps", LevelType::Default, 3, 3, 3, 1},
      {"EnterRoad: coins, at most three", LevelType::Default, 1, 3, 0, 1},
      {"bonus: coins without limit", LevelType::Bonus, 1, 3 + 3, 0, 1},
      {"challenge: nothing", LevelType::Challenge, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new road for each case, because the limits on items and the spawned key are counted per
    // road.
    road = runtime.CreateEntity(c.what)->AddComponent<TrafficController>();
    road->carTemplates = {TrafficCarTemplate()};
    road->collectableCoinTemplate = ItemTemplate("Coin");
    road->_collectableComboItemTemplate = ItemTemplate("ComboItem");
    road->collectableKeyTemplate = ItemTemplate("Key");
    road->trafficPath = path;
    UseDistributions({{1, 0}}, {{1, 0}});
    tuning.comboType = c.comboType;
    Start(c.type);
    ExpectWholeSlotsApart(RiderPositions());
    // Eight slots take 4 s; the extra 0.1 s makes sure the last one has been handled.
    std::map<std::string, int> carried =
        CarriedWhile(4.1);  // eight more slots: four cars, four gaps
    EXPECT_EQ(carried["Coin"], c.coins);
    EXPECT_EQ(carried["ComboItem"], c.comboItems);
    EXPECT_EQ(carried["Key"], c.keys);
    EXPECT_EQ(road->KeySpawned(), c.keys == 1);
    ExpectWholeSlotsApart(RiderPositions());
    // The cases share one path and one clock, so a road left active would go on spawning during
    // the next case.
    road->entity().SetActive(false);  // its spawner stops
  }
}

TEST_F(TrafficRoadTest, ItemsRideTheRoadAtTrafficSpeedInStepWithTheCars) {
  UseDistributions({{1, 0}}, {{1, 0}});
  Start();
  const std::vector<engine::Entity*> coins = Riders("Coin");
  ASSERT_EQ(coins.size(), 3u);
  const engine::Entity& coin = *coins.back();
  const auto* item = coin.GetComponent<CollectableItem>();
  ASSERT_TRUE(item && item->IsRiding());
  EXPECT_NEAR(item->Velocity().z, kSpeed, 1e-4) << "along the road";
  const TrafficCarBehaviour& car = *road->CarsOnTheRoad().back().Get();
  // Measured before stepping. The values themselves change with every frame, but the difference
  // must not.
  const float apart = *DistanceAlong(coin) - car.CurrentDollyPosition();
  Frames(7);
  EXPECT_NEAR(*DistanceAlong(coin) - car.CurrentDollyPosition(), apart, 1e-4)
      << "the same step moves both";
  // The road starts at the origin and runs along +z, so distance along it and z are the same
  // number.
  EXPECT_NEAR(coin.transform().Position().z, *DistanceAlong(coin), 1e-3);
}

TEST_F(TrafficRoadTest, ALoopedRoadIsFilledOnceWithCoinsInRandomFreeSlots) {
  // A circle of radius 2.6 is about 16.3 round: seven slots fit.
  std::vector<engine::Vec3> circle;
  for (int i = 0; i < 12; ++i) {
    // Twelve waypoints, a twelfth of a full turn apart; the curve is closed by the looped
    // smoothing below.
    const float a = 6.2831853f * static_cast<float>(i) / 12;
    circle.push_back({2.6f * std::cos(a), 0, 2.6f * std::sin(a)});
  }
  // One token for each of the seven slots. The cars are expected in slots 0 and 5, so a looped
  // road lays its pattern forwards, unlike an open one. Five slots remain free: the default level
  // takes three for coins, the bonus level all five and the challenge level none.
  level.SpawnSequenceText = "1-0-0-0-0-1-0";
  level.SetIsLooped(true);
  struct Case {
    LevelType type;
    int coins;
  };
  for (const Case& c :
       {Case{LevelType::Default, 3}, Case{LevelType::Bonus, 5}, Case{LevelType::Challenge, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    engine::Entity* loopEntity = runtime.CreateEntity("Loop");
    auto* loop =
        loopEntity->AddComponent<engine::SplinePath>(engine::SmoothWaypoints(circle, true));
    loop->SetLooped(true);
    road = runtime.CreateEntity("LoopRoad")->AddComponent<TrafficController>();
    road->carTemplates = {TrafficCarTemplate()};
    road->collectableCoinTemplate = ItemTemplate("Coin");
    road->trafficPath = loop;
    Start(c.type);
    EXPECT_EQ(CarPositions(), (std::vector<float>{0, 5 * kPitch}));
    std::vector<float> coinSlots;
    for (engine::Entity* coin : Riders("Coin")) {
      const float slot =
          *road->ItemRide().DistanceAlong(*coin->GetComponent<CollectableItem>()) / kPitch;
      // The slots are random, so the test checks that each coin stands on a slot and, further
      // down, that the slot holds no car.
      EXPECT_NEAR(slot, std::round(slot), 1e-4);
      coinSlots.push_back(std::round(slot));
    }
    EXPECT_EQ(static_cast<int>(coinSlots.size()), c.coins);
    for (const float slot : coinSlots) EXPECT_TRUE(slot != 0 && slot != 5) << slot;
    // Five seconds at 4.5 make 22.5, well over the loop's 16.3.
    Seconds(5);  // round the loop and more: nothing new, nobody lost
    // Counts all children, so a spawned car or a lost coin would show here.
    EXPECT_EQ(road->entity().ChildCount(), 2 + c.coins);
    EXPECT_EQ(Count("Coin"), c.coins);
    // The distance must wrap at the end of the loop instead of growing past its length.
    EXPECT_LT(road->CarsOnTheRoad().front()->CurrentDollyPosition(), loop->PathLength());
  }
}

TEST_F(TrafficRoadTest, AReverseLevelMovesTheSpawnPointAndTheDestroyerToTheOtherEnds) {
  level.SpawnSequenceText = "1";
  level.IsReverse = true;
  Start();
  EXPECT_NEAR(road->spawnPoint->transform().Position().z, 5 * kPitch, 1e-4);
  // The trigger stood beyond z = 11.25 before the start; the reversed road ends at the origin.
  EXPECT_NEAR(road->destroyer->transform().Position().z, 0, 1e-4);
  // The last car in the list is the one at distance 0, which on a reversed road is the far end in
  // the world.
  TrafficCarBehaviour* atStart = road->CarsOnTheRoad().back().Get();
  EXPECT_NEAR(atStart->transform().Position().z, 5 * kPitch, 1e-3);
  EXPECT_LT(atStart->transform().Forward().z, -0.99f);
}

TEST_F(TrafficRoadTest, AMergedLotCarJoinsWhereTheRoadPassesNearestAndLeavesAtItsEnd) {
  // Lays and spawns no cars, so the list can hold nothing but the merged one.
  level.SpawnSequenceText = "0";
  Start();
  // Ends at x = 0.4, z = 5, beside the road. The nearest point on the road is (0, 0, 5), hence the
  // expected distance of 5.
  engine::SplinePath* exit = MakePath("ExitPath", {3, 0, 5}, {0.4f, 0, 5});
  engine::Entity* lotCar = runtime.CreateEntity("MergedCar");
  lotCar->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  lotCar->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.6f, 1.5f});
  auto* cart = lotCar->AddComponent<DollyCartCustom>();
  cart->SetPath(exit);
  cart->SetCartPosition(exit->PathLength());
  auto* car = lotCar->AddComponent<TrafficCarBehaviour>();
  car->dolly = cart;

  engine::Entity* lotEntity = runtime.CreateEntity("Lot");
  auto* lot = lotEntity->AddComponent<ParkingLotController>();
  auto* detector = lotEntity->AddComponent<RoadJoinDetector>();
  lot->roadJoinDetector = detector;
  road->UpdateLotData(lot);
  EXPECT_EQ(detector->trafficCarMaterial, road->TrafficCarMaterial());
  // Raised by hand in place of a real merge, so the test covers just what the road does on hearing
  // of one.
  detector->CarJoinedTheRoad.Raise(car, 10);

  ASSERT_EQ(road->CarsOnTheRoad().size(), 1u);
  EXPECT_EQ(road->CarsOnTheRoad().back().Get(), car);
  EXPECT_EQ(cart->Path(), path);
  EXPECT_NEAR(cart->m_Position, 5, 1e-3);
  // The remaining 6.25 units take about 1.4 s at this speed, inside the limit of 3 s.
  cart->m_Speed = kSpeed;
  // A merged car is destroyed at the end, not kept as a spare, so the handle must become empty.
  engine::Ref<TrafficCarBehaviour> merged(car);
  ASSERT_TRUE(RunUntil([&] { return !merged; }, 3)) << "despawned at the road's end";
  EXPECT_TRUE(road->CarsOnTheRoad().empty());

  // Once the road follows another lot, the first one's merges are not its own.
  road->UpdateLotData(nullptr);
  engine::Entity* other = runtime.CreateEntity("Other");
  auto* otherCar = other->AddComponent<TrafficCarBehaviour>();
  detector->CarJoinedTheRoad.Raise(otherCar, 10);
  EXPECT_TRUE(road->CarsOnTheRoad().empty());
}

// A car that leaves the road whole waits out of play, and the next spawn sends it out again as
// a new car starts: on the road, at the road's speed, calm, and despawned again at the end. A
// crashed car is destroyed as before.
TEST_F(TrafficRoadTest, ACarThatLeavesTheRoadWholeIsSentOutAgainAsANewOneStarts) {
  level.SpawnSequenceText = "1-0";
  Start();
  const auto onRoad = [&](const TrafficCarBehaviour* car) {
    return std::ranges::any_of(road->CarsOnTheRoad(),
                               [car](const auto& ref) { return ref.Get() == car; });
  };
  // Compares distances instead of trusting the order of the list, and gives an empty handle when
  // no car is out.
  const auto front = [&] {
    TrafficCarBehaviour* best = nullptr;
    for (const auto& ref : road->CarsOnTheRoad()) {
      if (!best || ref->CurrentDollyPosition() > best->CurrentDollyPosition()) best = ref.Get();
    }
    return engine::Ref<TrafficCarBehaviour>(best);
  };
  engine::Ref<TrafficCarBehaviour> first = front();
  ASSERT_TRUE(first);
  // Stops the wait 4.5 * 0.3 = 1.35 short of the end, so the car is made angry while it is still
  // on the road.
  ASSERT_TRUE(RunUntil(
      [&] { return first->CurrentDollyPosition() > path->PathLength() - kSpeed * 0.3f; }, 3));
  // Gives the car a state that must be cleared when it is put away; otherwise it would start its
  // next run angry.
  first->GetAngry();
  // The spare is caught between its leaving and the next spawn, so the checks that follow must not
  // step time.
  ASSERT_TRUE(RunUntil([&] { return road->SpareCarCount() == 1; }, 3));
  ASSERT_TRUE(first) << "kept, not destroyed";
  EXPECT_FALSE(first->entity().ActiveSelf());
  EXPECT_FALSE(first->IsAngry());
  EXPECT_FALSE(onRoad(first.Get()));

  // The count returns to zero when a spawn takes the spare rather than making a new car.
  ASSERT_TRUE(RunUntil([&] { return road->SpareCarCount() == 0; }, 3));
  EXPECT_TRUE(first->entity().ActiveSelf());
  EXPECT_TRUE(onRoad(first.Get()));
  EXPECT_FALSE(first->HasCrashed());
  EXPECT_EQ(first->dolly->m_Speed, kSpeed);
  EXPECT_EQ(first->dolly->Path(), path);
  // No other car is further back, so it really began again at the start of the road.
  for (const auto& ref : road->CarsOnTheRoad()) {
    EXPECT_LE(first->CurrentDollyPosition(), ref->CurrentDollyPosition()) << "the newest";
  }
  // The whole road takes 11.25 / 4.5 = 2.5 s, so 4 s is enough for a second run.
  ASSERT_TRUE(RunUntil([&] { return !first->entity().ActiveSelf(); }, 4))
      << "the road's end takes it again";

  engine::Ref<TrafficCarBehaviour> crashed = front();
  ASSERT_TRUE(crashed);
  // Compared as a difference, since other cars may be waiting as spares by now.
  const int spares = road->SpareCarCount();
  crashed->OnCrashed(crashed->transform().Position(), 0);
  crashed->Despawn();
  EXPECT_TRUE(crashed->IsDestroying());
  EXPECT_EQ(road->SpareCarCount(), spares);
}

// The road tells its cars when the listened lot's combo starts and ends (merged cars ram the
// traffic only then); a car joining during a combo learns it at once.
TEST_F(TrafficRoadTest, TheListenedLotsComboIsToldToEveryCarOnTheRoad) {
  level.SpawnSequenceText = "0";
  Start();
  engine::Entity* lotEntity = runtime.CreateEntity("Lot");
  auto* lot = lotEntity->AddComponent<ParkingLotController>();
  auto* detector = lotEntity->AddComponent<RoadJoinDetector>();
  lot->roadJoinDetector = detector;
  road->UpdateLotData(lot);
  auto merge = [&](const std::string& name) {
    auto* car = runtime.CreateEntity(name)->AddComponent<TrafficCarBehaviour>();
    // A joining car is moved onto the road's path through its cart, so each one needs a cart
    // first.
    car->dolly = car->entity().AddComponent<DollyCartCustom>();
    detector->CarJoinedTheRoad.Raise(car, 10);
    return car;
  };
  TrafficCarBehaviour* before = merge("Before");
  EXPECT_FALSE(before->LotComboActive());

  detector->ComboStarted.Raise({});
  // Joins after the event was raised, so it can know of the combo only if the road remembers it
  // and passes it on.
  TrafficCarBehaviour* during = merge("During");
  EXPECT_TRUE(before->LotComboActive());
  EXPECT_TRUE(during->LotComboActive());

  detector->ComboEnded.Raise();
  EXPECT_FALSE(before->LotComboActive());
  EXPECT_FALSE(during->LotComboActive());

  // A lot the road no longer follows tells them nothing.
  road->UpdateLotData(nullptr);
  detector->ComboStarted.Raise({});
  EXPECT_FALSE(before->LotComboActive());
}

TEST_F(TrafficRoadTest, TheRemoteDistributionTypeChoosesWhereTheGapsComeFrom) {
  GameConfig* config = GameConfig::Instance();
  // Each list and field holds a different first count, so the count in force tells where it came
  // from: 7 is the level's, 9 the road's own, and 2, 4 and 6 are the second entries of the three
  // lists.
  config->_emptySpaceDistributions = {EmptySpaceDistribution({{1, 0}}),
                                      EmptySpaceDistribution({{2, 0}})};
  config->_emptySpaceDistributionsType2 = {EmptySpaceDistribution({{3, 0}}),
                                           EmptySpaceDistribution({{4, 0}})};
  config->_emptySpaceDistributionsType3 = {EmptySpaceDistribution({{5, 0}}),
                                           EmptySpaceDistribution({{6, 0}})};
  config->_spawnSequenceTexts = {"1-0-0", "1-1-0"};
  level.SpawnSequenceText = "1-0";
  level.EmptySpaceDistribution = {{7, 0}};
  level.CarDistribution = {{1, 0}};
  struct Case {
    const char* what;
    std::uint8_t type;
    bool designerDistributionMode;
    LevelType levelType;
    bool distributionMode;
    float gaps;  // the first count of the gap distribution in force
    const char* pattern;
  };
  const Case cases[] = {
      {"level defaults keep the designer's mode", 1, false, LevelType::Default, false, 7, "1-0"},
      {"level defaults, designer distributions", 1, true, LevelType::Default, true, 7, "1-0"},
      {"the per-level distributions", 2, false, LevelType::Default, true, 2, "1-0"},
      {"the per-level patterns", 3, true, LevelType::Default, false, 9, "1-1-0"},
      {"the second kind of distributions", 4, false, LevelType::Default, true, 4, "1-0"},
      {"the third kind of distributions", 5, false, LevelType::Default, true, 6, "1-0"},
      {"a bonus level keeps the designer's road", 3, true, LevelType::Bonus, true, 9, "1-0"},
  };
  // Level 2 takes the second entry of each list, so the numbers count from one.
  tuning.levelNumber = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    road = runtime.CreateEntity(c.what)->AddComponent<TrafficController>();
    road->carTemplates = {TrafficCarTemplate()};
    road->trafficPath = path;
    // Some cases start from the opposite mode, to show that the distribution type overrides it:
    // per-level patterns turn it off, the three kinds of distributions turn it on.
    road->generateTrafficByDistribution = c.designerDistributionMode;
    road->_emptySpaceDistribution = {{9, 0}};
    tuning.emptySpaceDistributionType = c.type;
    Start(c.levelType);
    EXPECT_EQ(road->IsDistributionMode(), c.distributionMode);
    EXPECT_EQ(road->EmptySpaceDistribution().front().x, c.gaps);
    EXPECT_EQ(road->SpawnSequenceText(), c.pattern);
    // Level 2 is even: the early key is armed for one of the first three gaps, but never on a
    // bonus level.
    EXPECT_EQ(road->CanSpawnKey(), c.levelType != LevelType::Bonus);
    // The gap for the key is drawn at random, so only its range can be checked.
    if (road->CanSpawnKey()) {
      EXPECT_GE(road->KeySpawnSpaceNumber(), 1);
      EXPECT_LE(road->KeySpawnSpaceNumber(), 3);
    }
    road->entity().SetActive(false);
  }
}

// The model a car shows now (the one swapped out goes at the end of the frame).
std::string ModelName(TrafficCarBehaviour& car) {
  // Skips a model that is being destroyed, since right after a swap the old and the new one are
  // both children. Returns an empty name when there is no live model.
  for (int i = 0; i < car.MeshParent->ChildCount(); ++i) {
    if (!car.MeshParent->Child(i)->IsDestroying()) return car.MeshParent->Child(i)->Name();
  }
  return "";
}

TEST_F(TrafficRoadTest, CarsWearThePlayersCarInTheTrafficPaintAndGetItBackAfterACombo) {
  engine::testing::TempAssets assets;
  for (const char* car : {"Van", "Bus"}) {
    assets.Write(fmt::format("Templates/Cars/{0}.json", car), fmt::format(R"({{"components": [
        {{"type": "SpawnableLotCarVisual", "_bodyRenderer": ""}},
        {{"type": "ProceduralMesh", "materials": [{{"name": "Paint/{0}"}}],
          "parts": [{{"shape": "Box"}}]}}]}})",
                                                                          car));
  }
  // The car records name each car's visual.
  assets.Write("Records/Cars.json", R"({"type": "VantaroCarData", "_carData": [
      {"CarName": "Van", "Visual": "Templates/Cars/Van"}, {"CarName": "Bus", "Visual": "Templates/Cars/Bus"}]})");
  GameConfig::Instance()->_vantaroCarData =
      engine::AssetDatabase::Load<VantaroCarData>("Records/Cars");
  engine::testing::ScratchDirectory dir;
  // Declared before the scoped preferences that refer to it, so it is destroyed after them.
  auto store = engine::PreferenceStore::OpenInDirectory(dir.Path());
  engine::ScopedCurrentPreferences current{*store};
  // Chosen before the start, because the prefilled cars put on the selected visual as they are
  // spawned.
  KelPlayerDataManager::SetStringPlayerPref(VantaroPlayerData::SelectedCarKey, "Van");
  level.SpawnSequenceText = "1";
  Start();
  ASSERT_EQ(road->TrafficCarMaterial()->name, "Paint/Traffic");
  // The paint a car returns to is its renderer's own copy of the traffic paint.
  const auto expectEveryCar = [&](const std::string& model, const std::string& paint) {
    for (const auto& car : road->CarsOnTheRoad()) {
      EXPECT_EQ(ModelName(*car.Get()), model + "(Clone)");
      const std::string& worn = car->GetBodyMaterial()->name;
      // Compares the beginning of the name only, as a renderer's own copy need not have exactly
      // the name of its source.
      EXPECT_EQ(worn.rfind(paint, 0), 0u) << worn;
    }
  };
  expectEveryCar("Van", "Paint/Traffic");

  const engine::MaterialPtr combo = engine::MakeMaterial("Combo");
  for (const auto& car : road->CarsOnTheRoad()) car->ChangeBodyColor(combo);
  // The paint returns after a delay. The two waits bracket it: combo paint at 0.06 s, traffic
  // paint by 0.12 s. Both fall before the first spawn at 0.5 s, so the same cars are checked
  // throughout.
  road->OnComboEnded();
  Seconds(0.06);
  expectEveryCar("Van", "Combo");
  Seconds(0.06);
  expectEveryCar("Van", "Paint/Traffic");

  KelPlayerDataManager::SetStringPlayerPref(VantaroPlayerData::SelectedCarKey, "Bus");
  // Brings the new choice to cars already on the road; the old models are still children at the
  // check, which is why ModelName passes over them.
  road->ChangeCarVisualsOnTheRoad();
  expectEveryCar("Bus", "Paint/Traffic");
}

TEST_F(TrafficRoadTest, DataThatCannotFillTheRoadIsRejectedBeforeAnythingSpawns) {
  struct Case {
    const char* what;
    std::function<void(TrafficController&, LevelData&, TrafficTuning&)> spoil;
    bool outOfRange;
    const char* named;
  };
  // Every case breaks one part of a setup that would otherwise start. Numbers from the tuning that
  // match no known type must raise out_of_range; missing or unusable data must raise
  // invalid_argument.
  const Case cases[] = {
      {"no car template", [](auto& r, auto&, auto&) { r.carTemplates.clear(); }, false,
       "carTemplates"},
      {"a template that is no traffic car",
       [](auto& r, auto&, auto&) { r.carTemplates = {ItemTemplate("Coin")}; }, false,
       "TrafficCarBehaviour"},
      {"distributions of nothing",
       [](auto&, auto& l, auto&) {
         // Both have to be zero: either one alone would still leave cars or gaps to fill slots
         // with.
         l.CarDistribution = {{0, 0}};
         l.EmptySpaceDistribution = {{0, 0}};
       },
       false, "yield no slot"},
      {"no car distribution", [](auto&, auto& l, auto&) { l.CarDistribution.clear(); }, false,
       "CarDistribution"},
      {"a standing road", [](auto&, auto& l, auto&) { l.TrafficFlowSpeed = 0; }, false,
       "TrafficFlowSpeed"},
      {"no path", [](auto& r, auto&, auto&) { r.trafficPath = nullptr; }, false, "trafficPath"},
      {"unknown distribution type", [](auto&, auto&, auto& t) { t.emptySpaceDistributionType = 0; },
       true, "empty_space_distribution_type"},
      {"unknown combo type", [](auto&, auto&, auto& t) { t.comboType = 9; }, true, "combo_type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    road = runtime.CreateEntity(c.what)->AddComponent<TrafficController>();
    road->carTemplates = {TrafficCarTemplate()};
    road->collectableCoinTemplate = ItemTemplate("Coin");
    road->trafficPath = path;
    // The level and the tuning are copied, so what one case spoils does not reach the next.
    LevelData spoiltLevel = level;
    spoiltLevel.CarDistribution = {{1, 0}};
    spoiltLevel.EmptySpaceDistribution = {{1, 0}};
    road->generateTrafficByDistribution = true;
    TrafficTuning spoiltTuning = tuning;
    c.spoil(*road, spoiltLevel, spoiltTuning);
    try {
      road->Initialize(spoiltLevel, false, false, LevelType::Default, spoiltTuning);
      ADD_FAILURE() << "accepted";
    } catch (const std::out_of_range& error) {
      EXPECT_TRUE(c.outOfRange) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    } catch (const std::invalid_argument& error) {
      EXPECT_FALSE(c.outOfRange) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
    // Cars and items alike become children of the road, so a count of zero shows that the data was
    // rejected before the prefill.
    EXPECT_EQ(road->entity().ChildCount(), 0);
  }
}

}  // namespace
}  // namespace vantaro
