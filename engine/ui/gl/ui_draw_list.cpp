/*
 * Turns the layout pass's items into a flat list of quads and the batches that draw them. Build
 * works out each graphic's map to pixels, clip and groups; AddImage and AddText choose shape,
 * texture and colour from these, and Push appends the quads in painting order. The fonts, atlas
 * and sprite source are set anew by each Build and read by the helpers. Batches hold bare texture
 * names and page numbers, so the atlas and the sprite cache must do their per-frame dropping
 * before Build, not between it and the drawing.
 */
#include "engine/ui/gl/ui_draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kTurn = 6.2831853f;
// Two turns stay well clear of the shader's test, which cuts a wedge only for sweeps under one
// turn.
constexpr float kNoRadialCut = 2 * kTurn;
constexpr float kNoShape = -1;
constexpr float kFar = 1e9f;

Vec4 AsVec4(const Rect& r) { return {r.min.x, r.min.y, r.max.x, r.max.y}; }
Vec4 AsVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Rect AsRect(const Vec4& v) { return {{v.x, v.y}, {v.z, v.w}}; }

// Eight ways round a glyph, for its outline.
constexpr Vec2 kOutlineDirections[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                       {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

float TextureCode(UiTexture texture) { return static_cast<float>(static_cast<int>(texture)); }

// Cuts a quad to `cut` (same space), keeping its texture where it was.
bool CutQuad(UiQuad& q, const Rect& cut) {
  // A quad 10 wide with u from 0.2 to 0.6, cut to its left half, keeps u from 0.2 to 0.4. The
  // mapping also holds when v runs backwards. Leaving early on an empty result keeps the divisions
  // below from meeting a zero size.
  const Rect whole = AsRect(q.rect);
  const Rect kept = whole.Intersect(cut);
  if (kept.Width() <= 0 || kept.Height() <= 0) return false;
  const Vec2 size = whole.Size();
  const Vec2 t0 = (kept.min - whole.min) / size, t1 = (kept.max - whole.min) / size;
  const Vec2 uv0(q.uv.x, q.uv.y), uv1(q.uv.z, q.uv.w);
  const Vec2 a = uv0 + (uv1 - uv0) * t0, b = uv0 + (uv1 - uv0) * t1;
  q.rect = AsVec4(kept);
  q.uv = {a.x, a.y, b.x, b.y};
  return true;
}

}  // namespace

// A widget's place on the screen, worked out once for its quads.
struct UiDrawList::Placed {
  Affine2 toPixels;
  float pixelsPerUnit = 1;
  float restPixelsPerUnit = 1;  // the canvas's: the widget and its parents at scale 1
  bool upright = false;         // not turned or mirrored: glyphs land on whole pixels
  Rect local;
  Vec4 clip;
  GroupState groups;

  // Mapping two corners is enough only for an upright widget; a turned rectangle would need all
  // four.
  Rect ToPixels(const Rect& r) const { return {toPixels.Apply(r.min), toPixels.Apply(r.max)}; }
};

void UiDrawList::Build(const std::vector<LayoutPass::Item>& items, UiFonts* fonts,
                       GlyphAtlas* atlas, UiSpriteSource* sprites) {
  // Both are kept or neither, so the helpers test _fonts alone before using the atlas.
  _fonts = fonts && atlas ? fonts : nullptr;
  _atlas = _fonts ? atlas : nullptr;
  _sprites = sprites;
  _quads.clear();
  _batches.clear();

  const Canvas* canvas = nullptr;
  bool screenSpace = false;
  float scale = 1;
  for (const LayoutPass::Item& item : items) {
    // The canvas's mode and scale are looked up only when the canvas changes. Items with no canvas
    // are skipped, as screenSpace starts false.
    if (item.canvas != canvas) {
      canvas = item.canvas;
      screenSpace = canvas && canvas->GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
      scale = screenSpace ? canvas->ScaleFactor() : 1;
    }
    if (!screenSpace || !item.graphic) continue;

    Placed placed;
    const Affine2& toCanvas = item.placement.toCanvas;
    placed.toPixels = {toCanvas.axisX * scale, toCanvas.axisY * scale, toCanvas.origin * scale};
    // The geometric mean of the two scales: a widget stretched 2 by 8 counts as 4 pixels a unit.
    placed.pixelsPerUnit = std::sqrt(std::abs(placed.toPixels.Determinant()));
    if (placed.pixelsPerUnit < 1e-6f) continue;  // scaled to nothing
    placed.restPixelsPerUnit = scale;
    const Affine2& m = placed.toPixels;
    placed.upright = m.axisX.y == 0 && m.axisY.x == 0 && m.axisX.x > 0 && m.axisY.y > 0;
    placed.local = item.placement.rect;
    placed.clip = item.clipped ? Vec4(item.clip.min * scale, item.clip.max * scale)
                               : Vec4(-kFar, -kFar, kFar, kFar);
    placed.groups = item.groups;

    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) AddImage(*image, placed);
    else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) AddText(*text, placed);
  }
}

void UiDrawList::AddImage(const Image& image, const Placed& placed) {
  const Color color = image.DrawColor(placed.groups);
  if (color.a <= 0) return;
  const Rect drawn = image.DrawRect(placed.local);
  const Rect filled = image.FilledRect(drawn);
  if (filled.Width() <= 0 || filled.Height() <= 0) return;

  UiQuad q;
  q.axisX = placed.toPixels.axisX;
  q.axisY = placed.toPixels.axisY;
  q.origin = placed.toPixels.origin;
  // The quad is the filled part but the shape stays whole, so a half-filled bar keeps its rounded
  // corners at one end and is cut straight at the other.
  q.rect = AsVec4(filled);
  q.shape = AsVec4(drawn);
  q.color = AsVec4(color);
  q.clip = placed.clip;
  q.style = {image.CornerRadius(), TextureCode(UiTexture::None), 0, kNoRadialCut};
  if (image.GetFillMethod() == Image::FillMethod::Radial360) {
    float start = 0, sweep = 0;
    image.RadialArc(start, sweep);
    // An empty arc must leave here: with a sweep of 0 the shader's wedge distance is 0 everywhere,
    // which would draw the whole picture at half coverage.
    if (sweep == 0) return;
    q.style.z = start * kDegToRad;
    q.style.w = sweep * kDegToRad;
  }

  const Vec2 half = drawn.Size() * 0.5f;
  switch (image.GetShape()) {
    case Image::Shape::Sprite: {
      std::uint32_t texture = 0;
      if (_sprites && !image.Sprite().empty() && _sprites->Find(image.Sprite(), texture)) {
        // Pictures keep their rows top down: v runs down the widget.
        const Vec2 size = drawn.Size();
        const Vec2 t0 = (filled.min - drawn.min) / size, t1 = (filled.max - drawn.min) / size;
        // Local y runs up while v runs down, so the widget's top edge gets v 0. A bar filled over
        // its left quarter reads u from 0 to 0.25.
        q.uv = {t0.x, 1 - t0.y, t1.x, 1 - t1.y};
        q.style.y = TextureCode(UiTexture::Sprite);
        Push(q, texture, -1);
        return;
      }
      break;  // no picture: the shape it would sit in
    }
    case Image::Shape::RoundedRectangle:
      break;
    case Image::Shape::Circle:
      // A circle in a square, a pill in a long rectangle.
      q.style.x = std::min(half.x, half.y);
      break;
    case Image::Shape::Glyph: {
      if (!_fonts || image.Glyph() == 0) return;
      const UiFace face = _fonts->IconFaceFor(image.Glyph());
      Rect ink;
      if (!_fonts->InkBox(face, image.Glyph(), ink)) return;
      // The largest size whose ink fits the picture.
      const Vec2 room = drawn.Size() * placed.pixelsPerUnit;
      // The ink box is for a glyph of size 1, so room divided by ink gives a size: 48 × 48 pixels
      // with ink 0.8 × 0.6 allows min(60, 80) = 60.
      const float fit = std::min(room.x / ink.Width(), room.y / ink.Height());
      const float pixels = std::max(std::floor(fit), 1.0f);
      // The same fit with the widget's own scaling taken out: a fit of 45 on a widget scaled by
      // 1.5 rests at 30. KeptSize needs this to hold the atlas to a few sizes during a tween.
      const float restPixels =
          std::max(std::floor(fit * placed.restPixelsPerUnit / placed.pixelsPerUnit), 1.0f);
      const int kept = GlyphAtlas::KeptSize(pixels, restPixels);
      const AtlasGlyph& glyph = _atlas->Get(*_fonts, face, kept, image.Glyph());
      if (glyph.page < 0) return;
      const float unitsPerTexel = UnitsPerTexel(pixels, kept, placed);
      // From the pen to the middle of the ink; taking it off the picture's centre below centres
      // the ink, not the glyph's advance.
      const Vec2 inkCentre =
          Vec2(glyph.left + glyph.width * 0.5f, glyph.top - glyph.height * 0.5f) * unitsPerTexel;
      // Only straight fills cut the quads. A radial fill is left to the shader, through the start
      // and sweep already in the style.
      const bool cut = image.GetFillMethod() == Image::FillMethod::Horizontal ||
                       image.GetFillMethod() == Image::FillMethod::Vertical;
      q.style.x = kNoShape;
      q.style.y = TextureCode(UiTexture::Glyphs);
      const Vec2 pen = drawn.Center() - inkCentre;
      if (image.HasOutline()) {
        const Color& outline = image.OutlineColor();
        const Vec4 ring(outline.r, outline.g, outline.b, outline.a * q.color.w);
        for (const Vec2& direction : kOutlineDirections) {
          AddGlyph(glyph, unitsPerTexel, pen + direction * image.OutlineWidth(), placed, ring,
                   cut ? &filled : nullptr, q);
        }
      }
      AddGlyph(glyph, unitsPerTexel, pen, placed, q.color, cut ? &filled : nullptr, q);
      return;
    }
  }
  Push(q, 0, -1);
}

void UiDrawList::AddText(const Text& text, const Placed& placed) {
  if (!_fonts) return;
  const Color base = text.DrawColor(placed.groups);
  const Color& tint = text.Tint();
  const TextLayout& layout = text.Layout();
  const std::vector<TextRun>& runs = text.Runs();

  UiQuad style;
  style.shape = AsVec4(placed.local);
  style.clip = placed.clip;
  style.style = {kNoShape, TextureCode(UiTexture::Glyphs), 0, kNoRadialCut};
  const bool outlined = text.HasOutline();
  const Color& outline = text.OutlineColor();
  for (const TextLine& line : layout.lines) {
    const int end = line.firstGlyph + line.glyphCount;
    // One baseline for the line, under its tallest glyphs.
    float tallest = 0;
    for (int i = line.firstGlyph; i < end; ++i) tallest = std::max(tallest, layout.glyphs[i].size);
    // With the line's bottom at 10, a descent of 0.2 per size and a tallest glyph of 30, the
    // baseline is at 16, and smaller glyphs share it.
    const float baseline = line.bottom + _fonts->DescentPerSize() * tallest;
    for (int i = line.firstGlyph; i < end; ++i) {
      const LaidOutGlyph& g = layout.glyphs[i];
      if (g.codePoint == U' ') continue;
      const TextRun& run = runs[g.run];
      // A run's own colour is multiplied by the tint and group alpha here, while the base colour
      // got its groups from DrawColor.
      const Color color =
          run.hasColor ? Color(run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b,
                               run.color.a * tint.a * placed.groups.alpha)
                       : base;
      if (color.a <= 0) continue;
      const float pixels = g.size * placed.pixelsPerUnit;
      // Text under half a pixel tall is left out, which also keeps a size of zero from KeptSize's
      // logarithm.
      if (std::lround(pixels) <= 0) continue;
      const int kept = GlyphAtlas::KeptSize(pixels, g.size * placed.restPixelsPerUnit);
      const AtlasGlyph& glyph =
          _atlas->Get(*_fonts, _fonts->FaceFor(g.codePoint, run.bold), kept, g.codePoint);
      if (glyph.page < 0) continue;
      const float unitsPerTexel = UnitsPerTexel(pixels, kept, placed);
      const Vec2 pen{g.position.x, baseline};
      if (outlined) {
        // The glyph's ink copied around it in the outline colour, under the glyph itself.
        const Vec4 ring = AsVec4(Color(outline.r, outline.g, outline.b, outline.a * color.a));
        // Eight copies go in before the glyph, so an outlined glyph costs up to nine quads.
        for (const Vec2& direction : kOutlineDirections) {
          AddGlyph(glyph, unitsPerTexel, pen + direction * text.OutlineWidth(), placed, ring,
                   nullptr, style);
        }
      }
      AddGlyph(glyph, unitsPerTexel, pen, placed, AsVec4(color), nullptr, style);
    }
  }
}

float UiDrawList::UnitsPerTexel(float pixels, int keptSize, const Placed& placed) {
  // Drawn at its own size: a texel a pixel. From a kept size: scaled down to the moment's.
  const bool own = std::lround(pixels) == keptSize;
  // At 2 pixels a unit, a glyph shown at 30 from a kept 40 gives 0.75 / 2 = 0.375 units a texel.
  // One shown at 19.6 from a kept 20 counts as its own size and gives exactly 0.5, so it stays
  // sharp.
  return (own ? 1 : pixels / static_cast<float>(keptSize)) / placed.pixelsPerUnit;
}

void UiDrawList::AddGlyph(const AtlasGlyph& glyph, float unitsPerTexel, Vec2 pen,
                          const Placed& placed, const Vec4& color, const Rect* cut,
                          const UiQuad& style) {
  UiQuad q = style;
  q.color = color;
  // `top` is measured up from the baseline, so the ink's lower edge is at top - height, below the
  // pen for a letter with a descender.
  const Rect ink{pen + Vec2(glyph.left, glyph.top - glyph.height) * unitsPerTexel,
                 pen + Vec2(glyph.left + glyph.width, glyph.top) * unitsPerTexel};
  // The ink's top-left texel is at the quad's top-left corner.
  q.uv = {glyph.uvMin.x, glyph.uvMax.y, glyph.uvMax.x, glyph.uvMin.y};
  Rect cutRect = cut ? *cut : Rect{};
  const bool texelForPixel = std::abs(unitsPerTexel * placed.pixelsPerUnit - 1) < 1e-4f;
  if (placed.upright && texelForPixel) {
    // Texel for pixel: the quad goes to whole pixels, in pixel units.
    const Vec2 corner = glm::round(placed.toPixels.Apply(ink.min));
    q.rect = {corner.x, corner.y, corner.x + glyph.width, corner.y + glyph.height};
    // The shape and the cut must move to pixels along with the quad: the shader measures them all
    // in one space, and the axes set below make that space pixels.
    q.shape = AsVec4(placed.ToPixels(AsRect(q.shape)));
    cutRect = placed.ToPixels(cutRect);
    q.axisX = {1, 0};
    q.axisY = {0, 1};
    q.origin = {0, 0};
  } else {
    q.rect = AsVec4(ink);
    q.axisX = placed.toPixels.axisX;
    q.axisY = placed.toPixels.axisY;
    q.origin = placed.toPixels.origin;
  }
  // A glyph wholly outside the fill adds no quad.
  if (cut && !CutQuad(q, cutRect)) return;
  Push(q, 0, glyph.page);
}

// A batch can hold one sprite texture and one glyph page together. Sprite 7, a plain shape, a
// glyph of page 0 and sprite 7 again make one batch; sprite 9 then opens a second. Only the last
// batch is tried, since joining an earlier one would change what is painted over what.
void UiDrawList::Push(const UiQuad& quad, std::uint32_t spriteTexture, int glyphPage) {
  if (!_batches.empty()) {
    UiBatch& batch = _batches.back();
    const bool spriteFits =
        spriteTexture == 0 || batch.spriteTexture == 0 || batch.spriteTexture == spriteTexture;
    const bool pageFits = glyphPage < 0 || batch.glyphPage < 0 || batch.glyphPage == glyphPage;
    if (spriteFits && pageFits) {
      // A quad that needs no texture leaves the batch's own in place, and the first quad that
      // needs one sets it for the rest.
      if (spriteTexture) batch.spriteTexture = spriteTexture;
      if (glyphPage >= 0) batch.glyphPage = glyphPage;
      ++batch.quadCount;
      _quads.push_back(quad);
      return;
    }
  }
  // The batch takes the list's size as its first quad, so it must be added before the quad is.
  _batches.push_back({static_cast<int>(_quads.size()), 1, spriteTexture, glyphPage});
  _quads.push_back(quad);
}

}  // namespace engine
