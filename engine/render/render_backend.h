#pragma once
// What draws: the render system hands a back end, each frame, one submission per camera with
// everything that camera sees. Pointers are valid only during the call. The OpenGL back end
// draws them; the null one (headless runs) only counts them.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace engine {

class MeshRenderer;
class ParticleEffect;
class TrailRenderer;
class Light;

struct RenderFrameInfo {
  std::int64_t frame = 0;
  double time = 0;  // scaled seconds
  int screenWidth = Camera::kDefaultTargetWidth;
  int screenHeight = Camera::kDefaultTargetHeight;
};

// One camera's view, worked out once for the back end.
struct CameraView {
  const Camera* camera = nullptr;
  Mat4 view{1.0f};
  Mat4 projection{1.0f};  // mirrored already when the camera is
  bool invertCulling = false;
  int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;  // pixels
  CameraClear clear = CameraClear::Sky;
  Color background = Color::Black();
};

// What one camera sees: live, visible things on the layers it draws, in creation order.
struct RenderList {
  std::vector<const MeshRenderer*> renderers;
  std::vector<const ParticleEffect*> particles;
  std::vector<const TrailRenderer*> trails;
  std::vector<const Light*> lights;
  RenderSettings settings;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame(const RenderFrameInfo& frame) = 0;
  virtual void Submit(const CameraView& view, const RenderList& list) = 0;
  virtual void EndFrame() = 0;
  // False for a back end that looks at nothing in its render lists: the render system then
  // hands it empty ones (cameras still raise their events).
  virtual bool ReadsRenderLists() const { return true; }
  // True for a back end whose resources live in the window's graphics context: the window
  // drops it when it closes, before the context goes.
  virtual bool LivesInWindowContext() const { return false; }
};

}  // namespace engine
