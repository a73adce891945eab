#pragma once
// What the UI renderer draws, worked out on the CPU: one quad per image and per glyph of every
// screen-space canvas, in the layout pass's drawing order, grouped into batches that share
// their textures. Shapes (rounded rectangles, circles) are not tessellated: each quad carries
// its shape and the fragment shader cuts it out with smooth edges. Storage is reused, so a
// steady frame allocates nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/gl/glyph_atlas.h"
#include "engine/ui/layout_pass.h"

namespace engine {

class Image;
class Text;

// The texture a quad reads, by the shader's numbers.
enum class UiTexture : int { None = 0, Sprite = 1, Glyphs = 2 };

// One instance of the UI shader. Local units are the widget's; the affine map takes them to
// screen pixels (origin bottom-left).
struct UiQuad {
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Vec2 origin{0, 0};
  Vec4 rect{0, 0, 0, 0};   // the quad: min x, min y, max x, max y (local)
  Vec4 shape{0, 0, 0, 0};  // the whole shape it is cut from: its corners and radial centre
  Vec4 uv{0, 0, 0, 0};     // texture coordinates at the quad's min and max corners
  Vec4 color{1, 1, 1, 1};
  // Corner radius in local units (negative: no shape, a glyph's own edges), UiTexture,
  // radial fill start and signed sweep in radians (a sweep of a whole turn or more: no cut).
  Vec4 style{0, 0, 0, 0};
  Vec4 clip{0, 0, 0, 0};  // pixels kept: min x, min y, max x, max y
};

// Quads in a row that read the same textures: one draw call.
struct UiBatch {
  int firstQuad = 0;
  int quadCount = 0;
  std::uint32_t spriteTexture = 0;  // 0: none needed
  int glyphPage = -1;               // -1: none needed
};

// Where sprite pictures come from; the OpenGL side loads them into textures.
class UiSpriteSource {
 public:
  virtual ~UiSpriteSource() = default;
  // The texture of the named sprite; false when there is no such picture (draw the shape).
  virtual bool Find(std::string_view name, std::uint32_t& texture) = 0;
};

class UiDrawList {
 public:
  // Fonts and atlas may be null (texts and icons are then left out); so may sprites.
  void Build(const std::vector<LayoutPass::Item>& items, UiFonts* fonts, GlyphAtlas* atlas,
             UiSpriteSource* sprites);

  const std::vector<UiQuad>& Quads() const { return _quads; }
  const std::vector<UiBatch>& Batches() const { return _batches; }

 private:
  struct Placed;
  void AddImage(const Image& image, const Placed& placed);
  void AddText(const Text& text, const Placed& placed);
  // Local units per texel of a glyph shown `pixels` tall from one drawn at `keptSize`.
  static float UnitsPerTexel(float pixels, int keptSize, const Placed& placed);
  // A glyph with its pen on the baseline at `pen` (local units), `unitsPerTexel` of its
  // texels a unit; cut to `cut` when given.
  void AddGlyph(const AtlasGlyph& glyph, float unitsPerTexel, Vec2 pen, const Placed& placed,
                const Vec4& color, const Rect* cut, const UiQuad& style);
  void Push(const UiQuad& quad, std::uint32_t spriteTexture, int glyphPage);

  UiFonts* _fonts = nullptr;
  GlyphAtlas* _atlas = nullptr;
  UiSpriteSource* _sprites = nullptr;
  std::vector<UiQuad> _quads;
  std::vector<UiBatch> _batches;
};

}  // namespace engine
