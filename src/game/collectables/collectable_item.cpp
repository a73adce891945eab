#include "src/game/collectables/collectable_item.h"

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/tween/transform_tweens.h"
#include "src/packages/analytics/kel_analytics_controller.h"

namespace vantaro {

void CollectableItem::Awake() {
  _rotationTween = engine::tweens::RotateBy(transform(), {0, 360, 0}, kSpinSeconds)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1)
                       .SetTarget(&entity());
}

bool CollectableItem::OnCollected() {
  if (_collected) return false;
  _collected = true;
  AnalyticsEvents::Send(_collectedEventName);
  _rotationTween.Kill();
  Despawn();
  return true;
}

void CollectableItem::Despawn() {
  if (!entity().IsDestroying()) runtime().Destroy(&entity());
}

void CollectableItem::OnDestroy() { _rotationTween.Kill(); }

}  // namespace vantaro
