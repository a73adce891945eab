#pragma once
// Sits on the main camera and drives it from the virtual cameras, once a frame in the camera
// phase (after LateUpdate, before rendering):
//   1. choose the live virtual camera of highest priority, the latest activated among equals;
//   2. when the choice changes, blend from where the camera is to the new one (the default
//      blend: ease in-out over 2 s; a cut when its time is 0), or cut on the very first choice;
//   3. add the shake offset on top of the blended pose.
// With no live virtual camera the camera stays where it is (still shaken).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/camera_blend.h"
#include "engine/render/camera_pose.h"
#include "engine/render/camera_shake.h"
#include "engine/render/virtual_camera.h"

namespace engine {

template <class T>
class FieldList;

class CameraBrain final : public Component {
 public:
  // Templates write "defaultBlend" ({"style": "EaseInOut", "seconds": 2}) and
  // "ignoreTimeScale".
  static void Describe(FieldList<CameraBrain>& fields);

  const CameraBlendDefinition& DefaultBlend() const { return _defaultBlend; }
  void SetDefaultBlend(const CameraBlendDefinition& blend) { _defaultBlend = blend; }
  // Blends and shakes in real time instead of scaled time (slow motion leaves them alone).
  bool IgnoreTimeScale() const { return _ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

  VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
  bool IsBlending() const { return _blending; }
  // Share of the current blend's time already gone (1 when not blending).
  float BlendProgress() const;
  // The pose last given to the camera, without the shake.
  const CameraPose& OutputPose() const { return _output; }

  CameraShake& Shake() { return _shake; }

  // Raised when the choice changes: (incoming, outgoing); either may be null.
  Event<VirtualCamera*, VirtualCamera*> CameraActivated;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateCameras();
  VirtualCamera* ChooseLiveCamera() const;
  void Apply(const CameraPose& pose, float deltaSeconds);

  CameraBlendDefinition _defaultBlend;
  bool _ignoreTimeScale = false;
  Ref<VirtualCamera> _active;
  bool _hasOutput = false;
  CameraPose _output;
  bool _blending = false;
  CameraPose _blendFrom;
  CameraBlendDefinition _blend;
  double _blendElapsed = 0;
  CameraShake _shake;
  Vec3 _written{0, 0, 0};  // the position given to the transform, shake included
};

}  // namespace engine
