#include "engine/render/camera_brain.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {

static const RegisterComponent<CameraBrain> kCameraBrainRegistration{"CameraBrain"};

void CameraBrain::Describe(FieldList<CameraBrain>& fields) {
  fields.Add("defaultBlend", &CameraBrain::_defaultBlend)
      .Add("ignoreTimeScale", &CameraBrain::_ignoreTimeScale);
}

namespace {
// Accumulated frame times fall a hair short of the sum they stand for.
constexpr double kBlendEndSlack = 1e-6;
}  // namespace

void CameraBrain::OnEnable() {
  runtime().Hook(Phase::Cameras).Subscribe(this, &CameraBrain::UpdateCameras);
}

void CameraBrain::OnDisable() {
  runtime().Hook(Phase::Cameras).UnSubscribe(this, &CameraBrain::UpdateCameras);
}

float CameraBrain::BlendProgress() const {
  if (!_blending) return 1;
  return Clamp01(static_cast<float>(_blendElapsed / _blend.seconds));
}

VirtualCamera* CameraBrain::ChooseLiveCamera() const {
  VirtualCamera* best = nullptr;
  for (Component* c : runtime().OfExactType<VirtualCamera>()) {
    auto* candidate = static_cast<VirtualCamera*>(c);
    if (!candidate->IsLive()) continue;
    const bool better = !best || candidate->Priority() > best->Priority() ||
                        (candidate->Priority() == best->Priority() &&
                         candidate->ActivationOrder() > best->ActivationOrder());
    if (better) best = candidate;
  }
  return best;
}

void CameraBrain::UpdateCameras() {
  const float dt = _ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  VirtualCamera* chosen = ChooseLiveCamera();
  VirtualCamera* previous = _active.Get();
  if (chosen != previous) {
    _active = chosen;
    _blending = chosen && _hasOutput && !_defaultBlend.IsCut();
    if (_blending) {
      _blendFrom = _output;  // from wherever the camera is, also in the middle of a blend
      _blend = _defaultBlend;
      _blendElapsed = 0;
    }
    CameraActivated.Raise(chosen, previous);
  } else if (_blending) {
    _blendElapsed += dt;
    if (_blendElapsed >= _blend.seconds - kBlendEndSlack) _blending = false;
  }

  if (!chosen) {
    // Nobody drives the camera: it keeps its own pose. Unless something else moved it since
    // last frame, that pose is the one we wrote before adding the shake.
    const Camera* camera = GetComponent<Camera>();
    // (A parent's matrix may round the written position a hair off.)
    const bool untouched = _hasOutput && glm::distance(transform().Position(), _written) < 1e-4f;
    Apply({untouched ? _output.position : transform().Position(), transform().Rotation(),
           camera ? camera->FieldOfView() : _output.fieldOfView},
          dt);
    return;
  }
  const CameraPose target = chosen->State();
  const CameraPose pose =
      _blending ? Interpolate(_blendFrom, target, _blend.Evaluate(BlendProgress())) : target;
  Apply(pose, dt);
}

void CameraBrain::Apply(const CameraPose& pose, float deltaSeconds) {
  _output = pose;
  _hasOutput = true;
  _shake.Advance(deltaSeconds);
  _written = pose.position + _shake.Offset();
  transform().SetPositionAndRotation(_written, pose.rotation);
  if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

}  // namespace engine
