/*
 * Stops a cart and plays a short crash motion on the transform; a null cart skips the stop but not
 * the motion.
 */
#include "src/game/cars/crash_lurch.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "src/game/cars/dolly_cart_custom.h"

namespace vantaro {
namespace {
constexpr float kLurchSeconds = 0.75f;
constexpr float kLurchTiltDegrees = 30;
constexpr float kSettleSeconds = 0.2f;
}  // namespace

void HaltWithALurch(DollyCartCustom* cart, engine::Transform& t) {
  if (cart) cart->m_Speed = 0;
  // Move and tilt run together for 0.75 s, then 0.2 s takes the 30 degrees back, 0.95 s in all.
  engine::Sequence::Create()
      .Append(engine::tweens::Move(t, t.Forward(), kLurchSeconds)
                  .SetRelative()
                  .SetEase(engine::Ease::OutQuint))
      .Join(engine::tweens::RotateBy(t, {kLurchTiltDegrees, 0, 0}, kLurchSeconds))
      .Append(engine::tweens::RotateBy(t, {-kLurchTiltDegrees, 0, 0}, kSettleSeconds));
}

}  // namespace vantaro
