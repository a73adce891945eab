#pragma once
// The back end of headless runs: draws nothing, remembers what it was given so tests and
// reports can see what a window would have shown. Made not to read its lists, it counts only
// cameras, and the render system skips gathering what they see.
#include <span>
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

  explicit NullRenderBackend(bool readsRenderLists = true) : _readsRenderLists(readsRenderLists) {}

  void BeginFrame(const RenderFrameInfo& frame) override;
  void Submit(const CameraView& view, const RenderList& list) override;
  void EndFrame() override;
  bool ReadsRenderLists() const override { return _readsRenderLists; }

  int FramesBegun() const { return _framesBegun; }
  int FramesEnded() const { return _framesEnded; }
  // The submissions of the last frame begun, in order.
  std::span<const Submission> LastFrame() const { return {_submissions.data(), _used}; }

 private:
  bool _readsRenderLists;
  int _framesBegun = 0;
  int _framesEnded = 0;
  // Kept from frame to frame (names and all), so a steady frame allocates nothing.
  std::vector<Submission> _submissions;
  std::size_t _used = 0;
};

}  // namespace engine
