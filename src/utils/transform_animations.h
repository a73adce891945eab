#pragma once
// Ready-made motions for objects in the 3D scene. Each runs on its own (the tweens die with
// the object's entity) and calls `doOnComplete`, when given, as its motion's sequence ends.
#include <functional>

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace vantaro::TransformAnimations {

// 1.25 s: up 1 unit while stretching tall (x, z 0.6, y 1.4), down while squashing (1.4, 0.6),
// then bouncing back to scale 1, whatever the scale was before.
void ScaleWithJellyJumpBounce(engine::Transform& transform,
                              std::function<void()> doOnComplete = {});

// Turns at once to face as the target faces, then jumps onto it in `jumpTime`: x and z
// linearly, y up to 1.4 times the higher of the two heights and down onto the target's. The
// local scale is put back as it was at the start.
void JumpToTargetWithFaceFront(engine::Transform& transform,
                               const engine::Transform& targetTransform, float jumpTime,
                               std::function<void()> doOnComplete = {});

// A 0.5 s jump onto a point, doubling the local scale on the way up; the scale is set back
// when the jump ends.
void JumpToTargetWithScale(engine::Transform& transform, const engine::Vec3& targetPosition,
                           std::function<void()> doOnComplete = {});

// Glides to the point over 1 s while bouncing twice on its height (1.5, then 1.0 above it);
// `doOnComplete` runs when the bounces end, at 0.7 s. Removing the object is the caller's.
void ScatterAroundAndDestroy(engine::Transform& transform, const engine::Vec3& moveDirection,
                             std::function<void()> doOnComplete = {});

}  // namespace vantaro::TransformAnimations
