/*
 * Builds tweens that move, scale or rotate a transform. Each function hands On a getter, a setter
 * and an end value, and On binds them to the transform and makes its entity the tween's target.
 * Most tween the property itself; RotateBy tweens an angle and works out the rotation from it.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/core/entity.h"
#include "engine/core/transform.h"

namespace engine::tweens {
namespace {

// The tween dies with the entity, so the transform is alive whenever these run.
template <class T, class Get, class Set>
Tween On(Transform& transform, Get get, Set set, const T& end, float duration) {
  // The lambdas outlive this call, so they capture a pointer by value and not the reference
  // parameter.
  Transform* t = &transform;
  return Tween::To<T>(
      &transform.entity(), [t, get] { return get(*t); }, [t, set](const T& v) { set(*t, v); }, end,
      duration);
}

template <int Axis>
Tween MoveAxis(Transform& transform, float end, float duration) {
  // The setter reads the current position again at each step and replaces one component. MoveX and
  // MoveY can therefore run on the same transform at once, and other code can move it along the
  // remaining axis.
  return On<float>(
      transform, [](Transform& t) { return t.Position()[Axis]; },
      [](Transform& t, float v) {
        Vec3 p = t.Position();
        p[Axis] = v;
        t.SetPosition(p);
      },
      end, duration);
}

}  // namespace

Tween Move(Transform& transform, const Vec3& end, float duration) {
  return On<Vec3>(
      transform, [](Transform& t) { return t.Position(); },
      [](Transform& t, const Vec3& v) { t.SetPosition(v); }, end, duration);
}

Tween MoveX(Transform& transform, float end, float duration) {
  return MoveAxis<0>(transform, end, duration);
}
Tween MoveY(Transform& transform, float end, float duration) {
  return MoveAxis<1>(transform, end, duration);
}
Tween MoveZ(Transform& transform, float end, float duration) {
  return MoveAxis<2>(transform, end, duration);
}

Tween LocalMove(Transform& transform, const Vec3& end, float duration) {
  return On<Vec3>(
      transform, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); }, end, duration);
}

Tween Scale(Transform& transform, const Vec3& end, float duration) {
  return On<Vec3>(
      transform, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, const Vec3& v) { t.SetLocalScale(v); }, end, duration);
}

Tween Scale(Transform& transform, float end, float duration) {
  // The same factor on all three axes.
  return Scale(transform, Vec3(end), duration);
}

Tween Rotate(Transform& transform, const Quat& end, float duration) {
  return On<Quat>(
      transform, [](Transform& t) { return t.Rotation(); },
      [](Transform& t, const Quat& q) { t.SetRotation(q); }, end, duration);
}

Tween LocalRotate(Transform& transform, const Quat& end, float duration) {
  return On<Quat>(
      transform, [](Transform& t) { return t.LocalRotation(); },
      [](Transform& t, const Quat& q) { t.SetLocalRotation(q); }, end, duration);
}

// Tweening the angle keeps whole turns: 360 degrees about one axis passes through 180 at the
// halfway value, while a quaternion end would equal the start rotation and show no turn.
Tween RotateBy(Transform& transform, const Vec3& eulerDegrees, float duration, RotateSpace space) {
  // The tweened value is the angle turned so far; the rotation it turns from is read at the
  // start, when the getter is called.
  auto from = std::make_shared<Quat>(transform.LocalRotation());
  // Getter and setter are separate closures, so they share the start rotation through the
  // shared_ptr, which also keeps it alive as long as either exists.
  return On<Vec3>(
      transform,
      [from](Transform& t) {
        *from = t.LocalRotation();
        return Vec3(0);
      },
      [from, space](Transform& t, const Vec3& turned) {
        // The full angle so far is applied to the start rotation at each step, so rounding does
        // not build up, and seeking back gives the earlier rotation again.
        const Quat turn = QuatFromEulerDegrees(turned);
        // With the turn on the right it is about the transform's own axes; on the left, about the
        // axes of the space its local rotation is given in.
        t.SetLocalRotation(space == RotateSpace::Self ? *from * turn : turn * *from);
      },
      eulerDegrees, duration);
}

}  // namespace engine::tweens
