#pragma once
// The fonts the window draws texts with, through SDL2_ttf: DejaVu Sans (regular and bold) for
// words and numbers (Latin, Greek, Cyrillic), Font Awesome 4.7 for icons, and Noto Sans CJK
// (regular and bold) for what DejaVu lacks: Japanese, Chinese, Korean. It is also the
// FontMetrics texts measure with while a window is open, so what is measured is what is drawn.
// Without the CJK faces the window still opens (a warning says so) and those glyphs show empty.
//
// Advances and line heights come from outlines at a large reference size, unhinted, scaled
// linearly: measuring never depends on the size a glyph is drawn at on this screen. A code
// point the text face lacks (the icon range, U+F000 and up) is measured and drawn from the
// icon font, so an icon can sit inside a label ("<b>\uF0D6</b> 120"); one the icon font lacks
// too comes from the CJK face of the same weight.
//
// Faces are looked for by file name in assets/Fonts, then under the system's font folders. The
// CJK faces open the first time a text needs a code point the other faces lack: FreeType holds
// megabytes of tables for each open CJK face, which a game shown in a Latin script never uses.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/font_metrics.h"
#include "engine/ui/rect.h"

struct _TTF_Font;

namespace engine {

enum class UiFace : std::uint8_t {
  Regular = 0,
  Bold = 1,
  Icons = 2,
  FallbackRegular = 3,
  FallbackBold = 4
};
inline constexpr int kUiFaceCount = 5;

// One glyph drawn at a pixel size: its coverage cropped to the ink, rows from the top, and
// where the ink sits from the pen on the baseline (+Y up).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                        // pixels from the pen to the ink's left edge
  int top = 0;                         // pixels from the baseline up to the ink's top edge
  std::vector<std::uint8_t> coverage;  // width × height
};

class UiFonts final : public FontMetrics {
 public:
  static constexpr int kReferenceSize = 256;  // pixels per em the metrics are read at
  static constexpr int kLargestPixelSize = 512;

  // Null, with the missing face logged, when a font file cannot be found or opened.
  static std::unique_ptr<UiFonts> Open();
  // Where a font file of this name is (assets/Fonts first); empty when nowhere.
  static std::filesystem::path FindFontFile(std::string_view fileName);
  ~UiFonts() override;
  UiFonts(const UiFonts&) = delete;
  UiFonts& operator=(const UiFonts&) = delete;

  float Advance(char32_t codePoint, float fontSize, bool bold) const override;
  float LineHeight(float fontSize) const override;

  // The face that draws a code point of a text in that weight.
  UiFace FaceFor(char32_t codePoint, bool bold) const;
  // The face an icon image draws its glyph from: the icon font when it has it.
  UiFace IconFaceFor(char32_t codePoint) const;
  // How far below a line's bottom-to-top band the baseline sits, per unit of font size.
  float DescentPerSize() const { return _descent; }
  // The ink's box around the pen in ems (+Y up); false for a glyph without ink.
  bool InkBox(UiFace face, char32_t codePoint, Rect& ems) const;

  // Draws a glyph's coverage at `pixelSize` pixels per em into `out` (reusing its storage).
  bool Rasterize(UiFace face, int pixelSize, char32_t codePoint, GlyphBitmap& out);
  // Whether the face's font file is open (the CJK faces wait for their first code point).
  bool IsOpen(UiFace face) const { return FaceOf(face).measure != nullptr; }

 private:
  struct Face {
    _TTF_Font* measure = nullptr;   // at the reference size, unhinted
    _TTF_Font* draw = nullptr;      // at whatever size is being drawn
    std::filesystem::path waiting;  // the file of a face not opened yet; empty once tried
    int drawSize = 0;
    // Advances in ems: the first code points in a table (NaN until read), the rest in a map.
    mutable std::array<float, 256> latinAdvance;
    mutable std::unordered_map<char32_t, float> otherAdvance;
  };
  UiFonts();
  const Face& FaceOf(UiFace face) const { return _faces[static_cast<int>(face)]; }
  // The face, its font file opened first if it waits to be.
  Face& Opened(UiFace face) const;
  static bool OpenFace(Face& face, const std::filesystem::path& file);
  float AdvanceInEms(UiFace face, char32_t codePoint) const;
  bool Provides(UiFace face, char32_t codePoint) const;
  static void CloseFace(Face& face);

  mutable std::array<Face, kUiFaceCount> _faces;  // opened on first use
  float _lineHeight = 1.2f;
  float _descent = 0.2f;
  bool _ttfStarted = false;
};

}  // namespace engine
