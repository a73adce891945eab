#pragma once
// A car riding a road path at the traffic speed. It can be knocked off the road; a lot car that
// merged into the road becomes one too, and during its lot's combo it rams the traffic ahead of
// it off the road instead of crashing (its road tells it when a combo starts and ends).
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/path/spline_path.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/car_base_behaviour.h"
#include "src/game/cars/crashable.h"

namespace vantaro {

// The value the debug options show and change on traffic cars.
struct TrafficCarDebugSettings {
  float crashForce = 0;
};

class TrafficCarBehaviour;

// A road that keeps the cars leaving it whole, to send them out again instead of making new ones.
class TrafficCarKeeper {
 public:
  // True when it took the car: the car stays, out of play, instead of being destroyed.
  virtual bool KeepSpare(TrafficCarBehaviour& car) = 0;

 protected:
  ~TrafficCarKeeper() = default;
};

class TrafficCarBehaviour final : public CarBaseBehaviour, public ICrashable {
 public:
  static void Describe(engine::FieldList<TrafficCarBehaviour>& fields);

  static constexpr const char* kType = "traffic_car";
  static constexpr float _crashForce = 3;  // when it rams a traffic car during a combo

  engine::Event<ICrashable*> Crashed;
  engine::Ref<engine::Rigidbody> selfRigidbody;
  bool wasALotCat = false;  // a lot car that joined the road

  // Puts the car on a road: its cart (added when it has none) rides the path from its start
  // at the given speed.
  void Initialize(engine::SplinePath* pathToFollow, float carSpeed);
  // The same for a kept car sent out again: its body paint to return to stays the one it saved
  // when it was new.
  void InitializeAgain(engine::SplinePath* pathToFollow, float carSpeed);
  // The body paint in force becomes the one ReturnBackToOriginalBodyColor restores.
  void SaveBaseMaterial();
  // A lot car whose merge has ended starts riding with the traffic on its own cart.
  void JoinTrafficFromLot(DollyCartCustom* cart);

  // ICrashable.
  engine::Event<ICrashable*>& CrashedEvent() override { return Crashed; }
  std::string Type() const override { return kType; }
  bool HasCrashed() const override { return crashed; }
  // Off the cart, into physics, thrown up and away from the crash point.
  void OnCrashed(const engine::Vec3& crashWorldPosition, float crashForceApplied) override;
  // Raises Despawned; then its keeper takes it if it is whole and never was a lot car, or it is
  // destroyed.
  void Despawn() override;
  // The road that may keep it (a component of `keeperComponent`, whose end ends the keeping).
  void KeepWith(TrafficCarKeeper* keeper, const engine::Component& keeperComponent);
  // Whether its keeper would take it when it leaves the road now.
  bool Spareable() const;
  // Out of play, as a kept car waits: its flashing stopped with its lights off, and inactive.
  void PutAway();

  engine::SplinePath* Path() const { return _path.Get(); }

  // The crash force is fixed: the debug options read 0 and their value changes nothing.
  TrafficCarDebugSettings GetDebugSettings() const { return {}; }
  void SetDebugSettings(const TrafficCarDebugSettings&) {}

  // Whether the combo of the lot the road listens to runs.
  void SetLotComboActive(bool active) { _lotComboActive = active; }
  bool LotComboActive() const { return _lotComboActive; }

  // A merged car on its cart: it rides in physics, but goes only where the cart takes it.
  bool RidesInPhysics() const;

 protected:
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // Keeps a merged car at rest on the road, its cart the only thing that moves it.
  void HoldOnRoad();

  engine::Ref<engine::SplinePath> _path;
  bool _lotComboActive = false;
  TrafficCarKeeper* _keeper = nullptr;
  engine::Ref<engine::Component> _keeperComponent;
};

// A car's cart moved onto a road at the point of the road nearest to the car (a merged lot car
// joining the traffic).
void MoveOntoRoad(CarBaseBehaviour& car, engine::SplinePath& road);

}  // namespace vantaro
