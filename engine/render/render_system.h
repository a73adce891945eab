#pragma once
// Renders the scene once a frame, in the render phase: for every live camera in order of
// depth, raise its PreCull, gather what it sees, raise PreRender, submit to the back end,
// raise PostRender. The back end is the null one until the front end sets another.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_settings.h"

namespace engine {

class RenderSystem final : public Service {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem() override;

  RenderBackend& Backend() { return *_backend; }
  void SetBackend(std::unique_ptr<RenderBackend> backend);

  // The drawable size in pixels, given to every camera (and to cameras made later).
  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }
  void SetScreenSize(int widthPixels, int heightPixels);

  RenderSettings& Settings() { return _settings; }

  // What the render phase calls; public for front ends that redraw outside the frame.
  void RenderFrame();

 private:
  Runtime& _runtime;
  SubscriptionId _hook = 0;
  std::unique_ptr<RenderBackend> _backend;
  int _screenWidth = Camera::kDefaultTargetWidth;
  int _screenHeight = Camera::kDefaultTargetHeight;
  RenderSettings _settings;
  // Reused from frame to frame, so a steady frame allocates nothing.
  std::vector<Camera*> _cameras;
  std::vector<MeshRenderer*> _renderers;
  std::vector<ParticleEffect*> _particles;
  std::vector<TrailRenderer*> _trails;
  std::vector<Light*> _lights;
  RenderList _list;
};

}  // namespace engine
