/*
 * Starts two endless tweens when the key wakes, one for height and one for rotation, and kills
 * both when it is destroyed.
 */
#include "src/game/collectables/key_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<KeyBehaviour> kKeyBehaviourComponent{"KeyBehaviour"};

void KeyBehaviour::Awake() {
  // The move is relative to where the key stands, and Yoyo brings it back down, so a full bob
  // takes 1.5 s.
  _upAndDownTween = engine::tweens::Move(transform(), {0, kBobHeight, 0}, kBobSeconds)
                        .SetRelative()
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetTarget(&entity());
  _rotationTween = engine::tweens::RotateBy(transform(), {0, 360, 0}, kSpinSeconds)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1)
                       .SetTarget(&entity());
}

void KeyBehaviour::OnDestroy() {
  _upAndDownTween.Kill();
  _rotationTween.Kill();
}

}  // namespace vantaro
