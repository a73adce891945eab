/*
 * Checks the cart that moves an entity along a spline path. The cart keeps its own position on the
 * path, advances it by its speed in the chosen update step, and writes x, z and rotation to the
 * entity while leaving the height alone. A path has to be set before a position is, or the
 * position is dropped. Separate flags hold back movement and rotation without stopping the stored
 * position.
 */
#include "src/game/cars/dolly_cart_custom.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "tests/src/game/game_scene.h"

namespace vantaro {
namespace {

// The road runs 10 along z from the origin, so a position on it equals the car's z. The car starts
// off the road at x 5 and height 0.4, which makes both a move and a kept height visible.
class DollyCartTest : public testing::GameScene {
 protected:
  DollyCartTest() {
    road = MakePath("Road", {0, 0, 0}, {0, 0, 10});
    car = runtime.CreateEntity("Car");
    car->transform().SetPosition({5, 0.4f, -3});
    cart = car->AddComponent<DollyCartCustom>();
  }
  engine::SplinePath* road;
  engine::Entity* car;
  DollyCartCustom* cart;
};

TEST_F(DollyCartTest, APlacedCartShowsAtOncePathXZWithItsOwnHeight) {
  cart->SetPath(road);
  cart->SetCartPosition(4);
  const engine::Vec3 p = car->transform().Position();
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_FLOAT_EQ(p.y, 0.4f);
  EXPECT_NEAR(p.z, 4, 1e-3);
  EXPECT_NEAR(glm::dot(car->transform().Forward(), engine::Vec3(0, 0, 1)), 1, 1e-4);
}

TEST_F(DollyCartTest, WithoutAPathNothingMovesOrIsStored) {
  cart->SetCartPosition(4);
  EXPECT_EQ(cart->m_Position, 0);
  EXPECT_EQ(car->transform().Position(), engine::Vec3(5, 0.4f, -3));
}

TEST_F(DollyCartTest, EachUpdateMethodAdvancesOnceInItsOwnStep) {
  // At 100 frames a second a physics step comes every other frame.
  runtime.time().targetFrameRate = 100;
  struct Case {
    DollyCartCustom::UpdateMethod method;
    float afterOneFrame;
  };
  // A frame lasts 0.01 s, so speed 2 adds 0.02 a frame: 1, 1.02, 1.04. The physics step skips the
  // first frame and adds 0.04 in the second. Each case runs two frames, which keeps the next one
  // at the same point of the physics rhythm; a third frame here would upset the expected values.
  for (const Case& c : {Case{DollyCartCustom::UpdateMethod::Frame, 1.02f},
                        Case{DollyCartCustom::UpdateMethod::PhysicsStep, 1.0f},
                        Case{DollyCartCustom::UpdateMethod::LateFrame, 1.02f}}) {
    cart->m_UpdateMethod = c.method;
    cart->SetPath(road);
    cart->SetCartPosition(1);
    cart->m_Speed = 2;
    Frames(1);
    EXPECT_NEAR(cart->m_Position, c.afterOneFrame, 1e-4) << static_cast<int>(c.method);
    Frames(1);
    EXPECT_NEAR(cart->m_Position, 1.04f, 1e-4) << static_cast<int>(c.method);
    EXPECT_NEAR(car->transform().Position().z, 1.04f, 1e-2);
  }
}

TEST_F(DollyCartTest, NegativeSpeedDrivesBackAndPositionsStopAtTheEnds) {
  cart->SetPath(road);
  cart->SetCartPosition(1);
  cart->m_Speed = -3;
  Frames(50);
  // Exactly zero, as driving back stops at the start and does not go negative. Past the other end,
  // 25 is cut to the path's length.
  EXPECT_EQ(cart->m_Position, 0);
  cart->SetCartPosition(25);
  EXPECT_NEAR(cart->m_Position, road->PathLength(), 1e-4);
}

TEST_F(DollyCartTest, NormalizedUnitsMeasureTheWholePathAsOne) {
  cart->m_PositionUnits = engine::PositionUnits::Normalized;
  cart->SetPath(road);
  cart->SetCartPosition(0.25f);
  // A quarter of the 10 long road is 2.5.
  EXPECT_NEAR(car->transform().Position().z, 2.5f, 1e-2);
}

TEST_F(DollyCartTest, FlagsOffKeepThePoseButStoreThePosition) {
  cart->SetPath(road);
  cart->SetCartPosition(2);
  // Turned by hand to face +x while the road runs along +z, so a cart that still wrote the
  // rotation would show in Forward.
  car->transform().SetRotation(engine::QuatAngleAxis(90, engine::kUp));
  cart->m_RotationEnabled = false;
  cart->SetCartPosition(3);
  EXPECT_NEAR(car->transform().Position().z, 3, 1e-3);
  EXPECT_NEAR(car->transform().Forward().x, 1, 1e-4);
  cart->m_MovementEnabled = false;
  cart->SetCartPosition(6);
  // The position moves on to 6 while the entity stays at z 3: the movement flag holds back the
  // pose, not the bookkeeping.
  EXPECT_EQ(cart->m_Position, 6);
  EXPECT_NEAR(car->transform().Position().z, 3, 1e-3);
}

TEST_F(DollyCartTest, ToggleOffStopsTheCartAndBothFlags) {
  cart->SetPath(road);
  cart->m_Speed = 5;
  cart->Toggle(false);
  Frames(10);
  // The speed of 5 is left in place, so it is the toggle alone that holds the cart here and lets
  // it go again below.
  EXPECT_EQ(cart->m_Position, 0);
  EXPECT_FALSE(cart->Enabled());
  EXPECT_FALSE(cart->m_MovementEnabled);
  EXPECT_FALSE(cart->m_RotationEnabled);
  cart->Toggle(true);
  Frames(10);
  EXPECT_GT(cart->m_Position, 0);
}

TEST_F(DollyCartTest, AStandingCartStillFollowsItsPathAndKeepsItsEntityOnIt) {
  cart->m_UpdateMethod = DollyCartCustom::UpdateMethod::PhysicsStep;
  cart->SetPath(road);
  cart->SetCartPosition(4);
  Frames(2);
  road->entity().transform().SetPosition({5, 0, 0});  // the road itself moves
  Frames(1);
  EXPECT_NEAR(car->transform().Position().x, 5, 1e-4);
  car->transform().SetPosition({-3, 0.4f, 1});  // pushed off the road
  Frames(1);
  // The x of 5 comes from the moved road and the z of 4 from the unchanged position, so the pose
  // is written again even with no speed.
  EXPECT_NEAR(car->transform().Position().x, 5, 1e-4);
  EXPECT_NEAR(car->transform().Position().z, 4, 1e-3);
}

}  // namespace
}  // namespace vantaro
