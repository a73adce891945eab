#pragma once
// A decorative key model (on screens that show keys): it bobs up and down and spins for as long
// as it lives.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace vantaro {

class KeyBehaviour final : public engine::Component {
 public:
  static constexpr float kBobHeight = 0.2f;
  static constexpr float kBobSeconds = 0.75f;  // each way
  static constexpr float kSpinSeconds = 2;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Tween _upAndDownTween;
  engine::Tween _rotationTween;
};

}  // namespace vantaro
