#pragma once
// The pickup reach of a lot car: when the car's body touches a coin, combo item or key on the
// road, the item is collected. Coins and keys are credited through the Economy at that moment
// (stored at once; the HUD's flight is only a picture), then the matching static event tells
// the HUD and the combo. The lot car switches its collector off when it crashes and when it has
// joined the road.
//
//   collector->comboIsActive = [detector] { return detector->ComboIsActive(); };  // by the lot
//   CollectableCollectorBehaviour::CollectedCoin.Subscribe(this, &Hud::OnCollectedCoin);
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace vantaro {

class CollectableCollectorBehaviour final : public engine::Component {
 public:
  // (coins the item was worth, where it was)
  static inline engine::Event<int, const engine::Vec3&> CollectedCoin;
  // (combo fill it brings, where it was); not raised while the lot's combo runs
  static inline engine::Event<float, const engine::Vec3&> CollectedComboItem;
  // (where it was); every combo item picked up, also while the combo runs (missions count it)
  static inline engine::Event<const engine::Vec3&> PickedUpComboItem;
  // (where it was); raised also when the player already holds the most keys
  static inline engine::Event<const engine::Vec3&> CollectedKeyItem;

  bool activated = true;
  // Whether the combo of this car's lot runs; none counts as not running.
  std::function<bool()> comboIsActive;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool LotComboIsActive() const { return comboIsActive && comboIsActive(); }
};

}  // namespace vantaro
