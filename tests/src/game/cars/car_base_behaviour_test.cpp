/*
 * Drives one lot car through changes of model and paint, its angry flash, the lurch when it stops,
 * and its despawning. The tests act on the car directly, let simulated time pass, then read its
 * visible state: the child under its mesh parent, its lights and its pose. Only those that need a
 * running lot start it first.
 */
#include "src/game/cars/car_base_behaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/entity.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "tests/src/game/lot_scene.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

using testing::LotScene;

class CarBaseTest : public LotScene {
 protected:
  CarBaseTest() { car = MakeCar("Car", 0, 1); }
  // True only when every light is on; a car without lights counts as off, so it cannot pass for a
  // flashing one.
  bool LightsOn() const {
    for (const auto& light : car->lights) {
      if (!light->ActiveSelf()) return false;
    }
    return !car->lights.empty();
  }
  LotCarBehaviour* car = nullptr;
};

TEST_F(CarBaseTest, ANewVisualReplacesTheModelAndCarriesThePaintFromThen) {
  StartLot();
  const engine::MaterialPtr paint = car->GetBodyMaterial();
  ASSERT_TRUE(car->ChangeVisualCarTemplate("Templates/Cars/SportsCar_01"));
  ASSERT_TRUE(car->ChangeVisualCarTemplate("Templates/Cars/Jeep_01"));  // twice in one frame
  Frames(1);
  // Two swaps in one frame must still leave a single model once the frame has run.
  ASSERT_EQ(car->MeshParent->ChildCount(), 1);
  EXPECT_EQ(car->MeshParent->Child(0)->Name(), "Jeep_01(Clone)");
  EXPECT_EQ(car->GetBodyMaterial()->name, "Paint/Jeep_01");
  // The paint to return to stays the one the car started with.
  car->ReturnBackToOriginalBodyColor();
  EXPECT_EQ(car->GetBodyMaterial(), paint);
}

TEST_F(CarBaseTest, ATemplateThatIsNoCarVisualKeepsTheOldModel) {
  testing::LogCapture log;
  EXPECT_FALSE(car->ChangeVisualCarTemplate("Templates/Cars/CrashParticles"));
  Frames(1);
  EXPECT_EQ(car->MeshParent->Child(0)->Name(), "RoundyCar_01");
  EXPECT_EQ(log.Count("is not a car visual"), 1);
}

TEST_F(CarBaseTest, SameModelCarsShareTheirPaint) {
  LotCarBehaviour* other = MakeCar("Other", -3, 1);
  // Compares the material pointers, so equal means one shared object, and repainting one car must
  // not change the other's.
  EXPECT_EQ(car->GetBodyMaterial(), other->GetBodyMaterial());
  car->ChangeBodyColor(engine::MakeMaterial("Mine"));
  EXPECT_NE(car->GetBodyMaterial(), other->GetBodyMaterial());
}

TEST_F(CarBaseTest, GettingAngryFlashesTheLightsTwice) {
  EXPECT_FALSE(LightsOn());
  car->GetAngry();
  struct Moment {
    double at;
    bool on;
  };
  double now = 0;
  for (const Moment& m :
       {Moment{0.07, true}, Moment{0.22, false}, Moment{0.37, true}, Moment{0.52, false}}) {
    // The times count from the outburst, so each step waits only for the difference: 0.07 s first,
    // then 0.15 s between samples, which land in turn on lit and dark phases.
    Seconds(m.at - now);
    now = m.at;
    EXPECT_EQ(LightsOn(), m.on) << m.at;
  }
  EXPECT_FALSE(car->IsAngry());
}

TEST_F(CarBaseTest, StoppingLurchesOneUnitForwardAndSettlesLevel) {
  StartLot();
  // Left on, the dolly would also place the car, and the distance measured below would not be the
  // lurch's alone.
  car->dolly->Toggle(false);  // the lurch owns the pose
  const engine::Vec3 start = car->transform().Position();
  const engine::Vec3 forward = car->transform().Forward();
  car->StopMoving();
  EXPECT_EQ(car->dolly->m_Speed, 0);
  Seconds(0.4);
  // The dot product with straight down is the sine of the pitch, so 0.2 means the nose has dipped
  // by more than about 11 degrees.
  EXPECT_GT(glm::dot(car->transform().Forward(), -engine::kUp), 0.2f);  // nose down
  Seconds(0.7);
  EXPECT_NEAR(glm::length(car->transform().Position() - (start + forward)), 0, 1e-3);
  EXPECT_NEAR(glm::dot(car->transform().Forward(), forward), 1, 1e-4);
}

TEST_F(CarBaseTest, DespawningReportsTheCarThenRemovesIt) {
  std::vector<CarBaseBehaviour*> despawned;
  car->Despawned.Subscribe([&](CarBaseBehaviour* c) { despawned.push_back(c); });
  // The reference reads as empty once the entity is destroyed, whereas the plain car pointer would
  // dangle after the frame below.
  engine::Ref<engine::Entity> entity(&car->entity());
  car->Despawn();
  EXPECT_EQ(despawned, std::vector<CarBaseBehaviour*>{car});
  Frames(1);
  EXPECT_FALSE(entity);
}

}  // namespace
}  // namespace vantaro
