/*
 * Drives a bicycle lane through its prefill, spawning, stopping, reversing and despawning. The
 * fixture builds a lane exactly five slots long with a trigger at its end; each test sets the two
 * distributions, calls Initialize, steps time and compares distances along the lane. Distributions
 * must be set before Initialize, because the prefill is laid there.
 */
#include "src/game/road/bicycle_traffic_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/tween/tween_manager.h"
#include "src/game/cars/bicycle_despawner_behaviour.h"
#include "tests/src/game/road/road_scene.h"

namespace vantaro {
namespace {

// Cyclists 1 long with 0.5 between them: a slot every 1.5, every 0.375 s at speed 4.
class BicycleLaneTest : public testing::RoadScene {
 protected:
  static constexpr float kPitch = 1.5f;

  BicycleLaneTest() {
    path = Road(5 * kPitch, "Lane");
    engine::Entity* e = runtime.CreateEntity("BicycleLane");
    lane = e->AddComponent<BicycleTrafficController>();
    lane->cyclistTemplates = {CyclistTemplate(1)};
    lane->cyclistFollowDistance = 0.5f;
    lane->bicyclePath = path;
    lane->spawnPoint = runtime.CreateEntity("Spawn");
    lane->destroyer = runtime.CreateEntity("Destroyer");
    // The lane is 5 * 1.5 = 7.5 long, so the trigger stands at z = 7.5.
    lane->destroyer->transform().SetPosition({0, 0, 5 * kPitch});
    // The end of the lane: a trigger a cyclist's box touches half a length before the end.
    lane->destroyer->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    lane->destroyer->AddComponent<BicycleDespawnerBehaviour>();
  }

  // Keeps the order of the controller's own list, so the tests check that order along with the
  // distances.
  std::vector<float> Positions() const {
    std::vector<float> out;
    for (const auto& c : lane->CyclistsOnTheRoad()) out.push_back(c->CurrentDollyPosition());
    return out;
  }
  // Every neighbour `slots` slots apart, as the list runs (furthest first).
  void ExpectSlotsApart(int slots) const {
    // With fewer than two cyclists the loop checks nothing, so a caller that needs some must count
    // them itself.
    const std::vector<float> at = Positions();
    for (size_t i = 1; i < at.size(); ++i) {
      EXPECT_NEAR(at[i - 1] - at[i], slots * kPitch, 1e-3)
          << "between cyclists " << i - 1 << " and " << i;
    }
  }

  engine::SplinePath* path;
  BicycleTrafficController* lane;
  LevelData level;
};

TEST_F(BicycleLaneTest, ThePrefillStartsWithAGapAndAlternatesRuns) {
  lane->bicycleDistribution = {{1, 0}};
  lane->emptySpaceDistribution = {{1, 0}};
  lane->Initialize(3, level);
  EXPECT_EQ(lane->BicycleDimensions().z, 1);
  // From the far end the five slots hold gap, cyclist, gap, cyclist, gap, which puts cyclists at
  // 4.5 and 1.5.
  EXPECT_EQ(Positions(), (std::vector<float>{3 * kPitch, kPitch}));
}

TEST_F(BicycleLaneTest, TheFirstCyclistAfterAFullPrefillComesOneSlotBehindIt) {
  // No gaps at all: the prefill puts a cyclist on the lane's start as well.
  lane->bicycleDistribution = {{1, 0}};
  lane->emptySpaceDistribution = {{0, 0}};
  lane->Initialize(3, level);
  // Slots 0 to 4 are all taken: 6, 4.5, 3, 1.5 and 0. ASSERT, since a spacing check on a short
  // list would prove little.
  ASSERT_EQ(Positions().size(), 5u);
  ExpectSlotsApart(1);
  // The first spawn is due at 0.375 s, so the count can change neither by arrival nor by departure
  // yet.
  Seconds(0.1);  // before the leader reaches the end
  EXPECT_EQ(Positions().size(), 5u);
  // 0.375 s is no whole number of frames: slots decided late are placed where they belong.
  for (int i = 0; i < 8; ++i) {
    Seconds(0.25);
    ExpectSlotsApart(1);
  }
}

TEST_F(BicycleLaneTest, StoppingTwiceBrakesOnceAndRestartingSendsACyclistAtOnce) {
  lane->bicycleDistribution = {{1, 0}};
  lane->emptySpaceDistribution = {{1, 0}};
  lane->Initialize(3, level);
  // Crashed cyclists stay in the list, so the count taken next still includes this one.
  lane->CyclistsOnTheRoad().back()->OnCrashed({0, 0, 0}, 1);
  const size_t count = Positions().size();

  lane->ToggleTraffic(false);
  // Braking runs as one tween for each cyclist still riding: two on the lane less the crashed one
  // gives 1.
  const int braking = tweens.ActiveCount();
  EXPECT_EQ(braking, static_cast<int>(count) - 1) << "the crashed cyclist does not brake";
  lane->ToggleTraffic(false);
  EXPECT_EQ(tweens.ActiveCount(), braking);
  EXPECT_TRUE(lane->IsTrafficStopped());
  // One second covers more than two slots, and with runs and gaps of one a moving lane would have
  // spawned in that time.
  Seconds(1);
  EXPECT_EQ(Positions().size(), count) << "a stopped lane spawns nobody";

  // Restarting does not wait for the next slot. The second call finds the lane already moving and
  // must add nobody.
  lane->ToggleTraffic(true);
  EXPECT_EQ(Positions().size(), count + 1);
  lane->ToggleTraffic(true);
  EXPECT_EQ(Positions().size(), count + 1);
  for (const auto& c : lane->CyclistsOnTheRoad()) {
    EXPECT_EQ(c->dolly->m_Speed, c->HasCrashed() ? 0 : 4);
  }
}

TEST_F(BicycleLaneTest, AReverseLevelRidesFromTheFarEnd) {
  lane->bicycleDistribution = {{1, 0}};
  lane->emptySpaceDistribution = {{1, 0}};
  // The spawn point and the destroyer trade ends, and distance along the lane now runs towards
  // smaller z: 1.5 along is z = 7.5 - 1.5 = 6.
  level.IsReverse = true;
  lane->Initialize(3, level);
  EXPECT_NEAR(lane->spawnPoint->transform().Position().z, 5 * kPitch, 1e-4);
  EXPECT_NEAR(lane->destroyer->transform().Position().z, 0, 1e-4);
  // The cyclist one slot along the lane stands one slot from the far end.
  EXPECT_NEAR(lane->CyclistsOnTheRoad().back()->transform().Position().z, 4 * kPitch, 1e-3);
  EXPECT_LT(lane->CyclistsOnTheRoad().back()->transform().Forward().z, -0.99f);
}

TEST_F(BicycleLaneTest, TheDespawnerTakesCyclistsOffAndTheListStaysInOrder) {
  lane->bicycleDistribution = {{1, 0}};
  lane->emptySpaceDistribution = {{1, 0}};
  lane->Initialize(3, level);
  // The handle turns false once the cyclist is gone, so it can be polled where a raw pointer would
  // dangle.
  engine::Ref<CyclistBehaviour> leader = lane->CyclistsOnTheRoad().front().Get();
  ASSERT_TRUE(RunUntil([&] { return !leader; }, 2));
  // The leader goes from 4.5 to about 7, where its box meets the trigger, in some 0.625 s. By then
  // one cyclist has been spawned at 0.375 s and stands near 1, with the other prefilled one near
  // 4: two slots apart.
  EXPECT_EQ(Positions().size(), 1u + 1u) << "the other prefilled one and the first spawned one";
  ExpectSlotsApart(2);
}

TEST_F(BicycleLaneTest, DataThatCannotFillTheLaneIsRejectedBeforeAnythingSpawns) {
  struct Case {
    const char* what;
    std::function<void(BicycleTrafficController&)> spoil;
    const char* named;
  };
  // Each case spoils one field of a lane that would otherwise start, and names the text the error
  // must contain. A follow distance of -1 cancels the cyclist's length of 1 and leaves a slot of
  // zero.
  const Case cases[] = {
      {"no template", [](auto& c) { c.cyclistTemplates.clear(); }, "cyclistTemplates"},
      {"no gaps", [](auto& c) { c.emptySpaceDistribution.clear(); }, "emptySpaceDistribution"},
      {"nothing but zeros",
       [](auto& c) {
         c.bicycleDistribution = {{0, 0}};
       },
       "yield no slot"},
      {"no slot length", [](auto& c) { c.cyclistFollowDistance = -1; }, "cyclistFollowDistance"},
      {"standing still", [](auto& c) { c.pathFlowSpeed = 0; }, "pathFlowSpeed"},
      {"no path", [](auto& c) { c.bicyclePath = nullptr; }, "bicyclePath"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Entity* e = runtime.CreateEntity(c.what);
    auto* spoilt = e->AddComponent<BicycleTrafficController>();
    spoilt->cyclistTemplates = lane->cyclistTemplates;
    spoilt->cyclistFollowDistance = 0.5f;
    spoilt->bicyclePath = path;
    spoilt->bicycleDistribution = {{1, 0}};
    // Zero gaps are valid while there are runs of cyclists; the data yields no slot only when the
    // runs are zero as well.
    spoilt->emptySpaceDistribution = {{0, 0}};
    c.spoil(*spoilt);
    try {
      spoilt->Initialize(3, level);
      // Reached only when Initialize returns normally; an exception of another type leaves the
      // handler and fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
    EXPECT_TRUE(spoilt->CyclistsOnTheRoad().empty());
  }
}

}  // namespace
}  // namespace vantaro
