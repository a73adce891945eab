#pragma once
// One cyclist on a bicycle lane. It rides its path on a cart, brakes when the lane stops, and
// when a lot car hits it the bike is thrown by physics and the lane leaves it lying there.
//
//   cyclist->Initialize(lanePath, 4);          // adds or reuses its cart
//   cyclist->Stop();  cyclist->StartMoving(4);  // the lane's ToggleTraffic
//   cyclist->OnCrashed(contactPoint, 1.35f);   // from the lot car; a second crash is ignored
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/path/spline_path.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/crashable.h"
#include "src/game/cars/dolly_cart_custom.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class CyclistBehaviour final : public engine::Component, public ICrashable {
 public:
  static constexpr const char* kType = "bicycle";

  static void Describe(engine::FieldList<CyclistBehaviour>& fields);

  engine::Event<CyclistBehaviour*> Despawned;
  engine::Event<ICrashable*> Crashed;
  // Parts that turn while the bike rolls (wheels, cranks), about their own x axis.
  std::vector<engine::Ref<engine::Entity>> rideAnimation;
  float rideAnimationDegreesPerUnit = 160;  // a wheel of about 0.36 radius
  engine::Ref<DollyCartCustom> dolly;
  engine::Ref<engine::Rigidbody> selfRigidbody;
  bool crashed = false;

  // Rides `path` at `speed`: the cart on this entity (one is added when there is none).
  void Initialize(engine::SplinePath* path, float speed);
  // Halts the cart and lurches the bike one unit forward, nose down, then back level.
  void Stop();
  void StartMoving(float speed);
  float CurrentDollyPosition() const;
  // 1 while riding, 0 once crashed.
  float RideAnimationSpeed() const { return _rideAnimationSpeed; }

  // ICrashable.
  engine::Event<ICrashable*>& CrashedEvent() override { return Crashed; }
  std::string Type() const override { return kType; }
  bool HasCrashed() const override { return crashed; }
  // Once only: the body turns dynamic and takes an impulse of (up x 1.5 + away from the crash
  // point) x force at the crash point; the cart and the ride animation stop.
  void OnCrashed(const engine::Vec3& crashWorldPosition, float crashForceApplied) override;
  // Raises Despawned, then destroys the cyclist.
  void Despawn() override;

 protected:
  void Update() override;

 private:
  engine::Ref<engine::SplinePath> _path;
  float _rideAnimationSpeed = 1;
};

}  // namespace vantaro
