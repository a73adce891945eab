#pragma once
// A candidate view for the main camera. The camera brain shows the live virtual camera of
// highest priority (negative priorities allowed); among equals, the one activated last.
// A virtual camera is live while its entity is active and it is enabled.
//
// Its pose is its own transform's, unless it follows a target (then it stands at the target's
// position plus the follow offset) or looks at one (then it turns to face it).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/object.h"
#include "engine/render/camera_pose.h"

namespace engine {

template <class T>
class FieldList;

class VirtualCamera final : public Component {
 public:
  // Templates write "priority" and "fieldOfView".
  static void Describe(FieldList<VirtualCamera>& fields);

  static constexpr int kDefaultPriority = 10;

  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

  Entity* Follow() const { return _follow.Get(); }
  void SetFollow(Entity* target) { _follow = target; }
  const Vec3& FollowOffset() const { return _followOffset; }
  void SetFollowOffset(const Vec3& worldOffset) { _followOffset = worldOffset; }
  Entity* LookAt() const { return _lookAt.Get(); }
  void SetLookAt(Entity* target) { _lookAt = target; }

  bool IsLive() const { return !IsDestroying() && IsActiveAndEnabled(); }
  // Scaled seconds at which it last became live, and a count that orders activations made
  // within the same frame.
  double ActivationTime() const { return _activationTime; }
  std::uint64_t ActivationOrder() const { return _activationOrder; }

  // The view it offers this frame.
  CameraPose State() const;

 protected:
  void OnEnable() override;

 private:
  int _priority = kDefaultPriority;
  float _fieldOfView = 60;
  Ref<Entity> _follow;
  Vec3 _followOffset{0, 0, 0};
  Ref<Entity> _lookAt;
  double _activationTime = 0;
  std::uint64_t _activationOrder = 0;
};

}  // namespace engine
