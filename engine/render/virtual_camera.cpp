/*
 * Turns a virtual camera's transform, follow target and look-at target into a pose, and stamps
 * each activation with the time and a count.
 */
#include "engine/render/virtual_camera.h"

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"

namespace engine {

static const RegisterComponent<VirtualCamera> kVirtualCameraRegistration{"VirtualCamera"};

void VirtualCamera::Describe(FieldList<VirtualCamera>& fields) {
  fields.Add("priority", &VirtualCamera::_priority)
      .Add("fieldOfView", &VirtualCamera::_fieldOfView);
}
namespace {
// Shared by all virtual cameras, so no two activations get the same order.
std::uint64_t g_activationCounter = 0;
}  // namespace

void VirtualCamera::OnEnable() {
  _activationTime = Time::Seconds();
  _activationOrder = ++g_activationCounter;
}

CameraPose VirtualCamera::State() const {
  CameraPose pose{transform().Position(), transform().Rotation(), _fieldOfView};
  if (const Entity* follow = _follow.Get())
    pose.position = follow->transform().Position() + _followOffset;
  if (const Entity* target = _lookAt.Get()) {
    // Measured from the position after following, so the offset counts in the aim; on top of the
    // target, the transform's rotation stays.
    const Vec3 toTarget = target->transform().Position() - pose.position;
    if (glm::length(toTarget) > 1e-6f) pose.rotation = QuatLookRotation(toTarget, kUp);
  }
  return pose;
}

}  // namespace engine
