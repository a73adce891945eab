/*
 * Turns parts of a model as named booleans change. SetBool stores the value, then walks the poses
 * listed for that name and sends each one's part to the pose's angles or to its entry in _rest.
 * That list runs parallel to poses by index, so once rest rotations are taken, poses may only be
 * appended.
 */
#include "engine/render/animator.h"

#include "engine/assets/component_registry.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace engine {

static const RegisterComponent<Animator> kAnimatorRegistration{"Animator"};

void AnimatorPose::Describe(FieldList<AnimatorPose>& fields) {
  fields.Add("parameter", &AnimatorPose::parameter)
      .Add("part", &AnimatorPose::part)
      .Add("localEulerAngles", &AnimatorPose::localEulerAngles)
      .Add("seconds", &AnimatorPose::seconds);
}

void Animator::Describe(FieldList<Animator>& fields) { fields.Add("poses", &Animator::poses); }

void Animator::Awake() { RememberRestPoses(); }

// Each pose's part as it stood before its first pose; poses listed later get theirs then.
void Animator::RememberRestPoses() {
  for (size_t i = _rest.size(); i < poses.size(); ++i) {
    // A missing part still gets an entry, the identity, to keep the indexes in step.
    const Entity* part = poses[i].part.Get();
    _rest.push_back(part ? part->transform().LocalRotation() : Quat{1, 0, 0, 0});
  }
}

void Animator::SetBool(std::string_view parameter, bool value) {
  RememberRestPoses();  // set before the model was first active
  auto [at, added] = _bools.try_emplace(std::string(parameter), value);
  // Only a repeat stops here: a first SetBool(false) goes on and turns the parts to rest.
  if (!added && at->second == value) return;
  at->second = value;
  for (size_t i = 0; i < poses.size(); ++i) {
    const AnimatorPose& pose = poses[i];
    Entity* part = pose.part.Get();
    if (!part || pose.parameter != parameter) continue;
    const Quat goal = value ? QuatFromEulerDegrees(pose.localEulerAngles) : _rest[i];
    // Ends the turn to the old goal, which would pull against the new one.
    runtime().GetService<TweenManager>().KillAll(part);
    if (pose.seconds <= 0) {
      part->transform().SetLocalRotation(goal);
    } else {
      tweens::LocalRotate(part->transform(), goal, pose.seconds).SetEase(Ease::OutBack);
    }
  }
}

bool Animator::GetBool(std::string_view parameter) const {
  const auto at = _bools.find(parameter);
  return at != _bools.end() && at->second;
}

}  // namespace engine
