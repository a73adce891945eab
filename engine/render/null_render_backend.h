#pragma once
// The back end of headless runs: draws nothing, remembers what it was given so tests and
// reports can see what a window would have shown.
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
 public:
  // What one submission held (names, not pointers: it outlives the frame).
  struct Submission {
    std::string cameraName;
    bool invertCulling = false;
    int renderers = 0;
    int particles = 0;  // live particles over every effect
    int trails = 0;
    int lights = 0;
  };

  void BeginFrame(const RenderFrameInfo& frame) override;
  void Submit(const CameraView& view, const RenderList& list) override;
  void EndFrame() override;

  int FramesBegun() const { return _framesBegun; }
  int FramesEnded() const { return _framesEnded; }
  // The submissions of the last frame begun, in order.
  const std::vector<Submission>& LastFrame() const { return _lastFrame; }

 private:
  int _framesBegun = 0;
  int _framesEnded = 0;
  std::vector<Submission> _lastFrame;
};

}  // namespace engine
