// Patrols: orders run by priority (equal ones in their listed order), each after its waits;
// moves by animation or by the navigation agent, which counts as arrived only once it has a
// destination; looks round by turns; the patrol's toggles follow its orders.
#include "src/game/patrolling/kel_patrol_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "tests/src/game/game_scene.h"

namespace vantaro {
namespace {

// Every test works with one walker that carries both the navigation agent and the patrol. Orders
// and subscriptions are put in place before Initialize and StartPatrolling, so the first toggle is
// not missed; the single-order test leaves the patrol idle and drives its order by hand.
class PatrolTest : public testing::GameScene {
 protected:
  PatrolTest() {
    walker = runtime.CreateEntity("Walker");
    agent = walker->AddComponent<engine::NavAgent>();
    patrol = walker->AddComponent<KelPatrolBehaviour>();
  }
  engine::Entity* Point(const std::string& name, engine::Vec3 at) {
    engine::Entity* e = runtime.CreateEntity(name);
    e->transform().SetPosition(at);
    return e;
  }
  // Both kinds of walk move at 4 units a second, which the agent test relies on for its timing;
  // only turningSpeed and isNavmeshBased depend on byAgent.
  KelPatrolMoveOrder Move(int priority, engine::Entity* to, bool byAgent = false) {
    KelPatrolMoveOrder order;
    order.priority = priority;
    order.targetPosition = to;
    order.movementSpeed = 4;
    order.turningSpeed = byAgent ? 720 : 0.1f;
    order.isNavmeshBased = byAgent;
    return order;
  }

  engine::Entity* walker = nullptr;
  engine::NavAgent* agent = nullptr;
  KelPatrolBehaviour* patrol = nullptr;
};

// A, B and C have priorities 2, 1 and 1. The lower number goes first and the tie between B and C
// keeps the order of the list, so the walker stops at B, C and then A.
TEST_F(PatrolTest, OrdersOfPriorities211RunSecondThirdFirst) {
  engine::Entity* a = Point("A", {1, 0, 0});
  engine::Entity* b = Point("B", {1, 0, 1});
  engine::Entity* c = Point("C", {0, 0, 1});
  patrol->moveOrders.push_back(Move(2, a));
  patrol->moveOrders.push_back(Move(1, b));
  patrol->moveOrders.push_back(Move(1, c));
  std::vector<engine::Vec3> stops;
  std::vector<bool> toggles;
  // The position is taken inside the callback, at the moment a move ends, because the next order
  // may carry the walker on afterwards.
  patrol->MovingToggled.Subscribe([&](bool moving) {
    toggles.push_back(moving);
    if (!moving) stops.push_back(walker->transform().Position());
  });
  patrol->Initialize(walker, agent);
  patrol->StartPatrolling();
  ASSERT_TRUE(RunUntil([&] { return stops.size() == 3; }, 5));
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_NEAR(glm::length(stops[0] - b->transform().Position()), 0, 1e-3)
      << "the second order first";
  EXPECT_NEAR(glm::length(stops[1] - c->transform().Position()), 0, 1e-3) << "then the third";
  EXPECT_NEAR(glm::length(stops[2] - a->transform().Position()), 0, 1e-3) << "the first last";
  // A strict on and off pair for each order shows that one move has ended before the next begins.
  EXPECT_EQ(toggles, (std::vector<bool>{true, false, true, false, true, false}));
  // The patrol is asked a second after the last stop, which leaves it frames in which to finish as
  // a whole.
  Seconds(1);
  EXPECT_FALSE(patrol->IsPatrolling()) << "not looping: it stops after the last";
}

TEST_F(PatrolTest, WaitsComeBeforeAndAfterEachOrderAndALoopStartsAgain) {
  // The target is where the walker already stands, so the time between two starts is almost
  // entirely waiting.
  engine::Entity* there = Point("There", {0, 0, 0});
  KelPatrolMoveOrder stay = Move(1, there);
  stay.waitDurationBeforeExecution = 0.5f;
  stay.waitDurationAfterExecution = 0.25f;
  patrol->moveOrders.push_back(std::move(stay));
  patrol->loopOrders = true;
  std::vector<double> starts;
  patrol->MovingToggled.Subscribe([&](bool moving) {
    if (moving) starts.push_back(engine::Time::Seconds());
  });
  patrol->Initialize(walker, agent);
  const double from = engine::Time::Seconds();
  patrol->StartPatrolling();
  ASSERT_TRUE(RunUntil([&] { return starts.size() == 3; }, 5));
  EXPECT_NEAR(starts[0] - from, 0.5, 0.05);
  // The wait after, then the wait before again, and the frames a walk of no length takes.
  EXPECT_NEAR(starts[1] - starts[0], 0.75, 0.1);
  EXPECT_TRUE(patrol->IsPatrolling());
  // Ending with a reset puts the index back to -1. A loop takes about 0.75 seconds, so the two
  // seconds that follow would show further starts if the patrol were still running.
  patrol->TerminatePatrolling(/*resetPatrolSequence=*/true);
  EXPECT_EQ(patrol->CurrentOrderIndex(), -1);
  Seconds(2);
  EXPECT_EQ(starts.size(), 3u);
}

TEST_F(PatrolTest, AnAgentsMoveEndsOnArrivalNotBeforeItHasADestination) {
  engine::Entity* far = Point("Far", {0, 0, 4});
  KelPatrolMoveOrder order = Move(1, far, /*byAgent=*/true);
  // The walk is under way before the agent has its destination, and its remaining distance
  // reads 0 until then: that is no arrival.
  bool endedAtOnce = false;
  order.MovingToggled().Subscribe([&](bool moving) {
    if (!moving) return;
    order.DoOnUpdate();
    endedAtOnce = order.Completed();
  });
  order.Execute(walker, agent);
  EXPECT_FALSE(endedAtOnce) << "asked before its agent had a destination";
  Frames(1);
  order.DoOnUpdate();
  EXPECT_FALSE(order.Completed()) << "on its way";
  // The patrol does not know this order, so the condition itself has to update it on each pass.
  ASSERT_TRUE(RunUntil(
      [&] {
        order.DoOnUpdate();
        return order.Completed();
      },
      3));
  EXPECT_NEAR(walker->transform().Position().z, 4, 0.02);
  // The clock's total is compared directly, so this holds only if it starts at zero and no frames
  // run before Execute.
  EXPECT_NEAR(engine::Time::Seconds(), 1.0, 0.1) << "4 units at 4 a second";
  EXPECT_FALSE(agent->HasPath()) << "its path is reset";
}

// Two loops of 90 degrees at 0.5 seconds each take one second and turn the walker by 180. The
// toggles frame the whole order: a pair for each loop would reach two entries after half a second
// and fail the time check.
TEST_F(PatrolTest, ALookRoundTurnsByItsAngleForEachLoop) {
  KelPatrolRotateOrder look;
  look.rotateAngleOnUpAxis = 90;
  look.rotateDuration = 0.5f;
  look.loopCount = 2;
  patrol->rotateOrders.push_back(std::move(look));
  std::vector<bool> toggles;
  patrol->RotatingToggled.Subscribe([&](bool turning) { toggles.push_back(turning); });
  patrol->Initialize(walker, agent);
  patrol->StartPatrolling();
  ASSERT_TRUE(RunUntil([&] { return toggles.size() == 2; }, 3));
  EXPECT_NEAR(engine::Time::Seconds(), 1.0, 0.06);
  const engine::Vec3 forward = walker->transform().Forward();
  EXPECT_NEAR(forward.z, -1, 1e-3) << "two quarter turns face it the other way";
  EXPECT_FALSE(patrol->IsOrderActive());
}

TEST_F(PatrolTest, APatrolWithoutOrdersSaysSoAndDoesNothing) {
  patrol->Initialize(walker, agent);
  // No frame runs between the call and the check, so with both order lists empty the patrol must
  // already be off when StartPatrolling returns.
  patrol->StartPatrolling();
  EXPECT_FALSE(patrol->IsPatrolling());
}

}  // namespace
}  // namespace vantaro
