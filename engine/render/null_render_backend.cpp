/*
 * Keeps a tally of each submission for later reading. BeginFrame rewinds a count over a vector
 * that is not shrunk, Submit fills the next record, and the count marks where the current frame's
 * records end.
 */
#include "engine/render/null_render_backend.h"

#include "engine/core/entity.h"
#include "engine/render/particle_effect.h"

namespace engine {

void NullRenderBackend::BeginFrame(const RenderFrameInfo&) {
  ++_framesBegun;
  _used = 0;
}

void NullRenderBackend::Submit(const CameraView& view, const RenderList& list) {
  if (_used == _submissions.size()) _submissions.emplace_back();
  // May be a record from an earlier frame, so each field has to be written below or it would keep
  // its old value.
  Submission& s = _submissions[_used++];
  if (view.camera) {
    s.cameraName = view.camera->entity().Name();
  } else {
    s.cameraName.clear();
  }
  s.invertCulling = view.invertCulling;
  s.renderers = static_cast<int>(list.renderers.size());
  s.particles = 0;
  for (const ParticleEffect* effect : list.particles) s.particles += effect->ParticleCount();
  s.trails = static_cast<int>(list.trails.size());
  s.lights = static_cast<int>(list.lights.size());
}

void NullRenderBackend::EndFrame() { ++_framesEnded; }

}  // namespace engine
