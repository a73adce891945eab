/*
 * Draws the laid-out UI as instanced quads, one UiQuad per instance, grouped into batches that
 * share a sprite texture and a glyph page. Each frame the quad list is built from the layout
 * items, changed glyph rows are uploaded, and the batches are then drawn in list order. The build
 * must come before the upload because it is handed the atlas to fill. The renderer also installs
 * its fonts as the current metrics, so texts are measured with the glyphs they are drawn with. All
 * of it needs the OpenGL context to be current.
 */
#include "engine/ui/gl/gl_ui_renderer.h"

#include <cstddef>

#include "engine/core/log.h"
#include "engine/ui/gl/gl_ui_shaders.h"
#include "engine/ui/layout_pass.h"

namespace engine {
namespace {

// Clear of the units the 3D passes use (instances, shadow map).
constexpr GLint kSpriteUnit = 2;
constexpr GLint kGlyphUnit = 3;

struct Attribute {
  GLuint location;
  GLint components;
  std::size_t offset;
};
// The axes are two Vec2 side by side, read as one vec4.
static_assert(offsetof(UiQuad, axisY) == offsetof(UiQuad, axisX) + sizeof(Vec2));
// Each row gives a shader location, a count of floats and an offset into UiQuad, so a change to
// that struct or to the vertex shader inputs must be matched here.
constexpr Attribute kAttributes[] = {
    {0, 4, offsetof(UiQuad, axisX)}, {1, 2, offsetof(UiQuad, origin)},
    {2, 4, offsetof(UiQuad, rect)},  {3, 4, offsetof(UiQuad, shape)},
    {4, 4, offsetof(UiQuad, uv)},    {5, 4, offsetof(UiQuad, color)},
    {6, 4, offsetof(UiQuad, style)}, {7, 4, offsetof(UiQuad, clip)},
};

// Works on the texture bound at the time. The filter must be set because the GL default for
// minification expects mipmaps, and a texture without them would be incomplete.
void SetSampling(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create(Runtime& runtime) {
  // This returns null when no context is current, which catches the mistake before any other GL
  // call.
  if (!glGetString(GL_VERSION)) {
    Log::Error("the UI renderer needs a current OpenGL context");
    return nullptr;
  }
  auto renderer = std::unique_ptr<GlUiRenderer>(new GlUiRenderer(runtime));
  if (!renderer->Init()) return nullptr;
  return renderer;
}

GlUiRenderer::GlUiRenderer(Runtime& runtime) : _runtime(runtime) {}

GlUiRenderer::~GlUiRenderer() {
  // Metrics installed by someone else since are left alone; ours must be withdrawn before the
  // fonts are freed.
  if (_fonts && &FontMetrics::Current() == _fonts.get()) FontMetrics::SetCurrent(nullptr);
  if (!_pageTextures.empty()) {
    glDeleteTextures(static_cast<GLsizei>(_pageTextures.size()), _pageTextures.data());
  }
  glDeleteTextures(1, &_white);
  glDeleteVertexArrays(1, &_vertexArray);
}

bool GlUiRenderer::Init() {
  if (!_program.Build("ui", gl_ui_shaders::kVertex, gl_ui_shaders::kFragment)) return false;
  _screenSizeAt = _program.Uniform("uScreenSize");
  // glUniform1i acts on the program in use. The texture units do not change, so setting them once
  // is enough.
  glUseProgram(_program.Id());
  glUniform1i(_program.Uniform("uSprite"), kSpriteUnit);
  glUniform1i(_program.Uniform("uGlyphs"), kGlyphUnit);
  glUseProgram(0);

  // One white texel stands in wherever a batch has no sprite or no glyph page, so both samplers
  // have a texture to read.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  SetSampling(GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  // Attribute pointers record the buffer bound when they are set, so the buffer has to exist and
  // be bound before PointAttributesAt.
  _quadBuffer.Upload(nullptr, 0);
  for (const Attribute& a : kAttributes) {
    glEnableVertexAttribArray(a.location);
    // A divisor of 1 advances the attribute once per quad instead of once per vertex.
    glVertexAttribDivisor(a.location, 1);
  }
  PointAttributesAt(0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);

  // Missing fonts do not fail the start: the rest of the UI still draws.
  _fonts = UiFonts::Open();
  if (_fonts) FontMetrics::SetCurrent(_fonts.get());
  else Log::Error("no fonts: the UI is drawn without its texts");
  return true;
}

void GlUiRenderer::PointAttributesAt(int firstQuad) {
  // The draw call takes no first instance, so a batch is chosen by shifting the pointers: one that
  // starts at quad 3 reads from byte 3 × sizeof(UiQuad). The vertex array and quad buffer must be
  // bound.
  const std::size_t base = static_cast<std::size_t>(firstQuad) * sizeof(UiQuad);
  for (const Attribute& a : kAttributes) {
    glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, sizeof(UiQuad),
                          reinterpret_cast<const void*>(base + a.offset));
  }
}

void GlUiRenderer::UploadGlyphPages() {
  glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
  // Texels are single bytes in tightly packed rows, so padding or a row length left by other
  // uploads would skew the page.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  constexpr int kSize = GlyphAtlas::kPageSize;
  for (int i = 0; i < _atlas.PageCount(); ++i) {
    if (i >= static_cast<int>(_pageTextures.size())) {
      GLuint texture = 0;
      glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
      SetSampling(GL_LINEAR);
      _pageTextures.push_back(texture);
    }
    GlyphAtlas::Page& page = _atlas.PageAt(i);
    // Dirty rows form a half-open range: 10 to 14 uploads four rows, starting at texel 10 × kSize.
    // Equal ends mean there is nothing to send.
    if (page.dirtyBegin >= page.dirtyEnd) continue;
    glBindTexture(GL_TEXTURE_2D, _pageTextures[i]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.dirtyBegin, kSize, page.dirtyEnd - page.dirtyBegin,
                    GL_RED, GL_UNSIGNED_BYTE,
                    page.texels.data() + static_cast<std::size_t>(page.dirtyBegin) * kSize);
    page.dirtyBegin = page.dirtyEnd = 0;
  }
}

void GlUiRenderer::Draw(int screenWidth, int screenHeight) {
  // Reset before the early returns, so a frame that draws nothing reports zeros.
  _stats = {};
  const LayoutPass* pass = _runtime.FindService<LayoutPass>();
  if (!pass || screenWidth <= 0 || screenHeight <= 0) return;
  _atlas.BeginFrame();
  _sprites.BeginFrame();
  _list.Build(pass->Items(), _fonts.get(), &_atlas, &_sprites);
  const std::vector<UiQuad>& quads = _list.Quads();
  if (quads.empty()) return;
  UploadGlyphPages();

  // Into the framebuffer bound: the window's, or the one the 3D back end draws its frame into.
  glViewport(0, 0, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the colour
  // factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program.Id());
  glUniform2f(_screenSizeAt, static_cast<float>(screenWidth), static_cast<float>(screenHeight));

  glBindVertexArray(_vertexArray);
  _quadBuffer.Upload(quads.data(), quads.size() * sizeof(UiQuad));
  for (const UiBatch& batch : _list.Batches()) {
    PointAttributesAt(batch.firstQuad);
    glActiveTexture(GL_TEXTURE0 + kSpriteUnit);
    glBindTexture(GL_TEXTURE_2D, batch.spriteTexture ? batch.spriteTexture : _white);
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    glBindTexture(GL_TEXTURE_2D, batch.glyphPage >= 0 ? _pageTextures[batch.glyphPage] : _white);
    // Four strip vertices make one quad, repeated for each instance in the batch.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, batch.quadCount);
    ++_stats.drawCalls;
  }
  _stats.quads = static_cast<int>(quads.size());

  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  // Depth writes must come back on, since a depth clear obeys this mask. Depth testing, culling
  // and the scissor test stay off, so a later pass has to enable those it needs.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
