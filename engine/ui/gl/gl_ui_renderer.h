#pragma once
// Draws the UI over the 3D picture: every screen-space canvas, in the layout pass's order
// (canvas sort order, then hierarchy order), as instanced quads in as few draw calls as the
// textures allow. The OpenGL back end calls it, as its overlay, at the end of each frame.
//
// While it lives, texts measure with its fonts (FontMetrics::Current()), so the layout the
// engine works out is the one drawn; without fonts it still draws every image but no text.
//
//   backend->SetOverlay(engine::GlUiRenderer::Create(runtime));
//
// Create it with the window's context current; the runtime must outlive it.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/gl/gl_buffers.h"
#include "engine/render/gl/gl_overlay.h"
#include "engine/render/gl/gl_program.h"
#include "engine/ui/gl/gl_ui_sprites.h"
#include "engine/ui/gl/glyph_atlas.h"
#include "engine/ui/gl/ui_draw_list.h"
#include "engine/ui/gl/ui_fonts.h"

namespace engine {

class GlUiRenderer final : public GlOverlay {
 public:
  // Null (logged) when the program does not build.
  static std::unique_ptr<GlUiRenderer> Create(Runtime& runtime);
  ~GlUiRenderer() override;
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  // Draws into the bound framebuffer, a screen of this many pixels.
  void Draw(int screenWidth, int screenHeight) override;

  struct Stats {
    int drawCalls = 0;
    int quads = 0;
  };
  const Stats& LastFrameStats() const { return _stats; }
  const UiDrawList& DrawList() const { return _list; }
  // Null when no font could be opened.
  UiFonts* Fonts() { return _fonts.get(); }
  const GlyphAtlas& Atlas() const { return _atlas; }
  GlSpriteCache& Sprites() { return _sprites; }

 private:
  explicit GlUiRenderer(Runtime& runtime);
  bool Init();
  void UploadGlyphPages();
  void PointAttributesAt(int firstQuad);

  Runtime& _runtime;
  GlProgram _program;
  GLint _screenSizeAt = -1;
  std::unique_ptr<UiFonts> _fonts;
  GlyphAtlas _atlas;
  std::vector<GLuint> _pageTextures;
  GlSpriteCache _sprites;
  UiDrawList _list;
  GlStreamBuffer _quadBuffer;
  GLuint _vertexArray = 0;
  GLuint _white = 0;  // for a sampler a batch does not read
  Stats _stats;
};

}  // namespace engine
