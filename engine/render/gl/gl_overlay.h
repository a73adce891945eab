#pragma once
// What the OpenGL back end draws over each frame once every camera's view is drawn, in the
// same context and into the same framebuffer: the UI renderer (engine/ui/gl) is one. The back
// end knows no more of it than this, so the 3D drawing does not depend on the UI.
namespace engine {

class GlOverlay {
 public:
  virtual ~GlOverlay() = default;
  // Draws into the bound framebuffer, a screen of this many pixels.
  virtual void Draw(int screenWidth, int screenHeight) = 0;
};

}  // namespace engine
