#include "src/game/cars/wreck_behaviour.h"

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "src/game/cars/crashable.h"

namespace vantaro {
namespace {

void SetLayerBelow(engine::Entity& entity, int layer) {
  entity.SetLayer(layer);
  for (int i = 0; i < entity.ChildCount(); ++i) SetLayerBelow(*entity.Child(i), layer);
}

// The level the car belongs to: the root above it; none for a car at the top of the scene (the
// floor then lies at the top too). Never the car itself: a floor under a body would ride with it.
engine::Entity* LevelOf(engine::Entity& car) {
  engine::Entity* at = car.Parent();
  while (at && at->Parent()) at = at->Parent();
  return at;
}

bool HasGround(engine::Runtime& runtime, const engine::Entity* level) {
  for (const WreckGround* ground : runtime.FindAll<WreckGround>()) {
    if (ground->entity().Parent() == level) return true;
  }
  return false;
}

// The floor wrecks land on; its top is the ground the roads lie on (height 0 of the level).
void LayGround(engine::Runtime& runtime, engine::Entity* level) {
  if (HasGround(runtime, level)) return;
  engine::PhysicsWorld& physics = runtime.GetService<engine::PhysicsWorld>();
  for (int layer = 0; layer < engine::kLayerCount; ++layer) {
    physics.SetLayerCollision(WreckBehaviour::kWreckGroundLayer, layer,
                              layer == WreckBehaviour::kWreckLayer);
  }
  engine::Entity* ground = runtime.CreateEntity(WreckBehaviour::kGroundName, level);
  ground->AddComponent<WreckGround>();
  ground->SetLayer(WreckBehaviour::kWreckGroundLayer);
  ground->transform().SetLocalPosition({0, 0, 0});
  auto* box = ground->AddComponent<engine::BoxCollider>();
  const float width = 2 * WreckBehaviour::kGroundHalfWidth;
  box->center = {0, -0.5f, 0};
  box->size = {width, 1, width};
}

}  // namespace

void WreckBehaviour::Mark(engine::Entity& car) {
  if (IsWreck(car)) return;
  SetLayerBelow(car, kWreckLayer);
  car.AddComponent<WreckBehaviour>();
  LayGround(car.runtime(), LevelOf(car));
}

bool WreckBehaviour::IsWreck(const engine::Entity& car) {
  return car.GetComponent<WreckBehaviour>() != nullptr;
}

void WreckBehaviour::FixedUpdate() {
  if (transform().Position().y >= kBelowWorld) return;
  if (auto* despawnable = GetComponent<IDespawnable>()) {
    despawnable->Despawn();
  } else {
    runtime().Destroy(&entity());
  }
}

}  // namespace vantaro
