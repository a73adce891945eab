/*
 * Forwards each static call to the PhysicsWorld service of the current runtime, which is looked up
 * again on every call, so no state is kept here and a change of runtime takes effect at the next
 * call.
 */
#include "engine/physics/physics.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

PhysicsWorld& World() { return Runtime::Current().GetService<PhysicsWorld>(); }

}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float length, std::uint32_t mask,
                      RaycastHit& hit, const Entity* ignore) {
  return World().Raycast(origin, direction, length, mask, hit, ignore);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float length,
                                            std::uint32_t mask, const Entity* ignore) {
  // Starts empty and is returned whatever the world reports, so a ray that adds no hits gives an
  // empty vector.
  std::vector<RaycastHit> hits;
  World().RaycastAll(origin, direction, length, mask, hits, ignore);
  return hits;
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
  World().SetLayerCollision(a, b, collide);
}
bool Physics::GetLayerCollision(int a, int b) { return World().GetLayerCollision(a, b); }
Vec3 Physics::Gravity() { return World().Gravity(); }
void Physics::SetGravity(const Vec3& gravity) { World().SetGravity(gravity); }
void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace engine
