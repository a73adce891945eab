#pragma once
// Tweens of a transform. Each one targets the transform's entity: it dies silently with the
// entity, keeps running while the entity is inactive, and KillAll(entity) ends it. Every one
// accepts SetRelative() to take its end as an offset from where the transform starts.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

namespace tweens {

// World position, or one world axis of it (the others stay free for other tweens).
Tween Move(Transform& transform, const Vec3& end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, const Vec3& end, float duration);

Tween Scale(Transform& transform, const Vec3& end, float duration);  // local scale
Tween Scale(Transform& transform, float end, float duration);        // the same on every axis

// To a rotation, along the shortest arc (world or local).
Tween Rotate(Transform& transform, const Quat& end, float duration);
Tween LocalRotate(Transform& transform, const Quat& end, float duration);

enum class RotateSpace {
  Self,    // about the transform's own axes
  Parent,  // about its parent's axes (the world's for a root)
};
// Turns by Euler angles in degrees (Z, then X, then Y), of any size: (0, 360, 0) is one full
// turn, which a tween to a rotation cannot express. Always relative to the start.
Tween RotateBy(Transform& transform, const Vec3& eulerDegrees, float duration,
               RotateSpace space = RotateSpace::Self);

}  // namespace tweens
}  // namespace engine
