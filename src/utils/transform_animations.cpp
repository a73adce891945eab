/*
 * Builds each motion from tweens on separate axes, so that height can follow its own easing while
 * x and z glide linearly. The jumps and the scatter start the ground glide by itself, then put the
 * vertical steps in a sequence bound to the entity; the jelly bounce needs only the sequence. Each
 * sequence ends through Finish, which runs the restoring step, if there is one, before the
 * caller's callback.
 */
#include "src/utils/transform_animations.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace vantaro::TransformAnimations {
namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;
namespace tweens = engine::tweens;

// Applied to the higher of the two heights, not to their difference: a jump from y 1 to y 2 peaks
// at 2.8.
constexpr float kApexFactor = 1.4f;

Tween Eased(Tween tween, Ease ease) {
  tween.SetEase(ease);
  return tween;
}

// A sequence that dies with the object's entity.
Sequence Motion(engine::Transform& transform) {
  Sequence sequence = Sequence::Create();
  sequence.SetTarget(&transform.entity());
  return sequence;
}

// Ends the sequence with `then` (putting something back), then the caller's callback.
void Finish(Sequence& sequence, std::function<void()> then, std::function<void()> doOnComplete) {
  // Both functions are moved into the callback because it runs after this call has returned.
  // Either may be empty, and calling an empty std::function would throw.
  sequence.AppendCallback([then = std::move(then), done = std::move(doOnComplete)] {
    if (then) then();
    if (done) done();
  });
}

// Leaves y alone, since the caller's sequence drives it at the same time.
void GlideOnGround(engine::Transform& transform, const Vec3& to, float duration) {
  Eased(tweens::MoveX(transform, to.x, duration), Ease::Linear);
  Eased(tweens::MoveZ(transform, to.z, duration), Ease::Linear);
}

}  // namespace

void ScaleWithJellyJumpBounce(engine::Transform& transform, std::function<void()> doOnComplete) {
  Sequence sequence = Motion(transform);
  // The relative moves of +1 and -1 cancel out, so the object lands at the height it left. Each
  // Join runs beside the Append before it: 0.25 + 0.25 + 0.75 = 1.25 s.
  sequence.Append(Eased(tweens::MoveY(transform, 1, 0.25f).SetRelative(), Ease::OutQuad))
      .Join(Eased(tweens::Scale(transform, Vec3(0.6f, 1.4f, 0.6f), 0.25f), Ease::OutQuad))
      .Append(Eased(tweens::MoveY(transform, -1, 0.25f).SetRelative(), Ease::InQuad))
      .Join(Eased(tweens::Scale(transform, Vec3(1.4f, 0.6f, 1.4f), 0.25f), Ease::InQuad))
      .Append(Eased(tweens::Scale(transform, 1.0f, 0.75f), Ease::OutBounce));
  Finish(sequence, {}, std::move(doOnComplete));
}

void JumpToTargetWithFaceFront(engine::Transform& transform,
                               const engine::Transform& targetTransform, float jumpTime,
                               std::function<void()> doOnComplete) {
  const float startHeight = transform.Position().y;
  // Copied once, so a target that moves during the jump is not followed.
  const Vec3 target = targetTransform.Position();
  const Vec3 scale = transform.LocalScale();
  transform.SetRotation(engine::QuatLookRotation(targetTransform.Forward(), targetTransform.Up()));
  GlideOnGround(transform, target, jumpTime);

  const float apex = std::max(startHeight, target.y) * kApexFactor;
  Sequence sequence = Motion(transform);
  sequence.Append(Eased(tweens::MoveY(transform, apex, jumpTime * 0.5f), Ease::OutSine))
      .Append(Eased(tweens::MoveY(transform, target.y, jumpTime * 0.5f), Ease::InSine));
  // No tween here touches the scale, so this undoes only what other code did to it during the
  // jump.
  Finish(
      sequence, [&transform, scale] { transform.SetLocalScale(scale); }, std::move(doOnComplete));
}

void JumpToTargetWithScale(engine::Transform& transform, const Vec3& targetPosition,
                           std::function<void()> doOnComplete) {
  const float startHeight = transform.Position().y;
  const Vec3 scale = transform.LocalScale();
  GlideOnGround(transform, targetPosition, 0.5f);

  const float apex = std::max(startHeight, targetPosition.y) * kApexFactor;
  Sequence sequence = Motion(transform);
  // The scale stays doubled through the descent; Finish sets it back in one step on landing.
  sequence.Append(Eased(tweens::MoveY(transform, apex, 0.25f), Ease::OutSine))
      .Join(Eased(tweens::Scale(transform, scale * 2.0f, 0.25f), Ease::Linear))
      .Append(Eased(tweens::MoveY(transform, targetPosition.y, 0.25f), Ease::InSine));
  Finish(
      sequence, [&transform, scale] { transform.SetLocalScale(scale); }, std::move(doOnComplete));
}

void ScatterAroundAndDestroy(engine::Transform& transform, const Vec3& moveDirection,
                             std::function<void()> doOnComplete) {
  GlideOnGround(transform, moveDirection, 1.0f);
  const float ground = moveDirection.y;
  Sequence sequence = Motion(transform);
  // The steps add up to 0.25 + 0.2 + 0.15 + 0.1 = 0.7 s, so a caller that removes the object in
  // the callback cuts off the last 0.3 s of the glide.
  sequence.Append(Eased(tweens::MoveY(transform, ground + 1.5f, 0.25f), Ease::OutQuad))
      .Append(Eased(tweens::MoveY(transform, ground, 0.2f), Ease::InQuad))
      .Append(Eased(tweens::MoveY(transform, ground + 1.0f, 0.15f), Ease::OutQuad))
      .Append(Eased(tweens::MoveY(transform, ground, 0.1f), Ease::InQuad));
  Finish(sequence, {}, std::move(doOnComplete));
}

}  // namespace vantaro::TransformAnimations
