#include "engine/render/null_render_backend.h"

#include "engine/core/entity.h"
#include "engine/render/particle_effect.h"

namespace engine {

void NullRenderBackend::BeginFrame(const RenderFrameInfo&) {
  ++_framesBegun;
  _lastFrame.clear();
}

void NullRenderBackend::Submit(const CameraView& view, const RenderList& list) {
  Submission s;
  s.cameraName = view.camera ? view.camera->entity().Name() : std::string();
  s.invertCulling = view.invertCulling;
  s.renderers = static_cast<int>(list.renderers.size());
  for (const ParticleEffect* effect : list.particles) s.particles += effect->ParticleCount();
  s.trails = static_cast<int>(list.trails.size());
  s.lights = static_cast<int>(list.lights.size());
  _lastFrame.push_back(std::move(s));
}

void NullRenderBackend::EndFrame() { ++_framesEnded; }

}  // namespace engine
