#pragma once
// The guard barrier at a lot's exit. It swings open (by `_openingAngle` about its local z, at
// 60 degrees a second) when the lot's cars are told to move, and closes once no lot car is
// under it; one that comes under a closing barrier makes it swing open again.
//
//   shack->Initialize();      // by the lot, when it initialises
//   shack->ToggleOpen(true);  // by the lot, when its cars are set moving
//
// "Under it" is what a ray along the closed arm (2 long) meets and every lot car inside the
// shack's trigger volume: the barrier closes only when all of them are clear.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ShackBehaviour : public engine::Component {
 public:
  enum class Status { Close = 0, Opening = 1, Closing = 2, Open = 3 };

  static constexpr float DegreesPerSecond = 60;
  static constexpr float CheckRayLength = 2;

  static void Describe(engine::FieldList<ShackBehaviour>& fields);

  // Designer fields.
  engine::Ref<engine::Entity> _barrier;  // the arm that swings, laid along its local x
  float _openingAngle = 60;

  void Initialize();
  void ToggleOpen(bool isOpenOrderReceived);

  Status CurrentStatus() const { return _status; }
  bool CanClose() const { return _canClose; }
  const engine::Vec3& CheckRayDirection() const { return _checkRayDirection; }

 protected:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;

 private:
  bool RayMeetsLotCar() const;
  bool LotCarInVolume();

  engine::Vec3 _initialRotation{0, 0, 0};  // Euler degrees, each in 0..360
  engine::Quat _initialRotationAsQuaternion{1, 0, 0, 0};
  engine::Tween _openingTween;
  bool _canClose = true;
  Status _status = Status::Close;
  engine::Vec3 _checkRayDirection{1, 0, 0};
  bool _initialized = false;
  std::vector<engine::Ref<engine::Entity>> _carsInVolume;
};

}  // namespace vantaro
