#include "src/game/cars/wreck_behaviour.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "tests/src/game/lot_scene.h"

namespace vantaro {
namespace {

using testing::LotScene;

class WreckTest : public LotScene {
 protected:
  // A traffic car of the template under a level root, riding the road from `position`.
  TrafficCarBehaviour* RideRoad(float position) {
    if (!level) level = runtime.CreateEntity("Level");
    engine::Entity* e = engine::InstantiateTemplate("Templates/Cars/TrafficCar", level);
    auto* car = e->GetComponent<TrafficCarBehaviour>();
    car->Initialize(road, 5);
    car->dolly->SetCartPosition(position);
    return car;
  }
  engine::Entity* level = nullptr;
};

// Thrown by a crash, a car lands on the floor and stays there; one thrown past the playfield's
// edge falls and is removed once below the world. Nothing crashed is left falling.
TEST_F(WreckTest, AThrownCarSettlesOnTheGroundAndOneOffThePlayfieldIsRemoved) {
  // Only the wrecks' own floor holds them up: the scene's ground goes.
  for (engine::BoxCollider* box : runtime.FindAll<engine::BoxCollider>()) {
    if (box->entity().Name() == "Ground") box->entity().SetActive(false);
  }
  TrafficCarBehaviour* kept = RideRoad(10);
  TrafficCarBehaviour* lost = RideRoad(20);
  int despawned = 0;
  lost->Despawned.Subscribe([&](CarBaseBehaviour*) { ++despawned; });
  Seconds(0.1f);
  kept->OnCrashed(kept->transform().Position() + engine::Vec3{-0.5f, 0, 0}, 1.35f);
  lost->OnCrashed(lost->transform().Position(), 1.35f);
  engine::Ref<TrafficCarBehaviour> lostRef = lost;
  // Past the floor's edge as it flies.
  lost->transform().SetPosition({WreckBehaviour::kGroundHalfWidth + 5, 1, kRoadZ});
  EXPECT_TRUE(WreckBehaviour::IsWreck(kept->entity()));
  EXPECT_EQ(kept->entity().Layer(), WreckBehaviour::kWreckLayer);

  Seconds(4);
  const engine::Vec3 rest = kept->transform().Position();
  EXPECT_GT(rest.y, -0.1f) << "it sank through the floor";
  EXPECT_LT(rest.y, 0.5f) << "it did not come down";
  EXPECT_LT(glm::length(kept->selfRigidbody->Velocity()), 0.2f) << "still moving";
  EXPECT_FALSE(lostRef.Alive());
  EXPECT_EQ(despawned, 1);
  for (const WreckBehaviour* wreck : runtime.FindAll<WreckBehaviour>()) {
    EXPECT_GE(wreck->transform().Position().y, WreckBehaviour::kBelowWorld);
  }
}

}  // namespace
}  // namespace vantaro
