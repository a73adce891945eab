/*
 * Finds and opens the window's fonts, measures glyphs and turns them into coverage bitmaps. Open
 * loads SDL_ttf, opens the required faces at once and only notes the paths of the fallback ones,
 * which Opened opens when a lookup first reaches them. A caller picks a face with FaceFor or
 * IconFaceFor and passes it to InkBox or Rasterize, while Advance picks its own. Even const calls
 * may open a file or fill the advance caches, so they change shared state.
 */
#include "engine/ui/gl/ui_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/sdl/sdl_library.h"
#include "engine/sdl/shared_library.h"

namespace engine {
namespace {

// SDL_ttf and the font libraries under it are loaded with the first fonts, not at start.
#define ENGINE_TTF_FUNCTIONS(X) \
  X(TTF_Init)                   \
  X(TTF_Quit)                   \
  X(TTF_OpenFont)               \
  X(TTF_CloseFont)              \
  X(TTF_SetFontHinting)         \
  X(TTF_SetFontSize)            \
  X(TTF_FontLineSkip)           \
  X(TTF_FontAscent)             \
  X(TTF_FontDescent)            \
  X(TTF_GlyphIsProvided32)      \
  X(TTF_GlyphMetrics32)         \
  X(TTF_RenderGlyph32_Blended)

struct TtfLibrary {
  ENGINE_TTF_FUNCTIONS(ENGINE_DECLARE_LIBRARY_FUNCTION)
  bool loaded = false;
  std::string error;
};

const TtfLibrary& Ttf() {
  // Runs once per process. A failed load is kept as well, so later calls return the same error
  // without another try.
  static const TtfLibrary ttf = [] {
    TtfLibrary t;
    const SharedLibrary library = SharedLibrary::Open("libSDL2_ttf-2.0.so.0", t.error);
#define ENGINE_FIND(name) &&library.Find(#name, t.name, t.error)
    t.loaded = library ENGINE_TTF_FUNCTIONS(ENGINE_FIND);
#undef ENGINE_FIND
    return t;
  }();
  return ttf;
}

// Indexed by UiFace. The window cannot draw words without the required ones; without a
// fallback face only the scripts it carries go missing.
struct FaceFile {
  std::string_view name;
  bool required;
};
// The order must follow UiFace, since Open uses one index for this table and for _faces.
constexpr FaceFile kFaceFiles[kUiFaceCount] = {{"DejaVuSans.ttf", true},
                                               {"DejaVuSans-Bold.ttf", true},
                                               {"fontawesome-webfont.ttf", true},
                                               {"NotoSansCJK-Regular.ttc", false},
                                               {"NotoSansCJK-Bold.ttc", false}};

constexpr const char* kSystemFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

// Searches the whole tree below the folder for the first regular file with exactly this name. A
// missing folder or a failed step gives an empty path, not an exception.
std::filesystem::path FindIn(const std::filesystem::path& folder, std::string_view fileName) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return {};
  auto options = std::filesystem::directory_options::skip_permission_denied;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->path().filename() == fileName && it->is_regular_file(error)) return it->path();
  }
  return {};
}

constexpr const char* kWithoutFallback = "texts in Japanese, Chinese and Korean show no glyphs";

// Marks an advance not read yet. Zero cannot serve, as it is a valid advance and is also stored
// when metrics fail. Test with isnan, since NaN never equals itself.
constexpr float kUnread = std::numeric_limits<float>::quiet_NaN();

}  // namespace

std::filesystem::path UiFonts::FindFontFile(std::string_view fileName) {
  std::error_code error;
  const std::filesystem::path shipped = AssetDatabase::Root() / "Fonts" / fileName;
  if (std::filesystem::is_regular_file(shipped, error)) return shipped;
  for (const char* folder : kSystemFontFolders) {
    if (auto found = FindIn(folder, fileName); !found.empty()) return found;
  }
  return {};
}

UiFonts::UiFonts() {
  for (Face& face : _faces) face.latinAdvance.fill(kUnread);
}

std::unique_ptr<UiFonts> UiFonts::Open() {
  if (!LoadSdl("the font library")) return nullptr;
  if (!Ttf().loaded) {
    Log::Error("cannot start the font library: SDL_ttf cannot be loaded: " + Ttf().error);
    return nullptr;
  }
  auto fonts = std::unique_ptr<UiFonts>(new UiFonts());
  if (Ttf().TTF_Init() != 0) {
    Log::Error(std::string("cannot start the font library: ") + Sdl().SDL_GetError());
    return nullptr;
  }
  // Set only after TTF_Init succeeds: the destructor also runs on the early returns here, and must
  // call TTF_Quit only for a started library.
  fonts->_ttfStarted = true;
  for (int i = 0; i < kUiFaceCount; ++i) {
    const FaceFile& wanted = kFaceFiles[i];
    const std::filesystem::path file = FindFontFile(wanted.name);
    Face& face = fonts->_faces[i];
    if (file.empty()) {
      const std::string problem = "font " + std::string(wanted.name) +
                                  " not found in assets/Fonts nor among the system's fonts";
      if (wanted.required) {
        Log::Error(problem);
        return nullptr;
      }
      Log::Warning(problem + "; " + kWithoutFallback);
      continue;
    }
    if (!wanted.required) {
      face.waiting = file;
      continue;
    }
    if (!OpenFace(face, file)) {
      Log::Error("cannot open the font " + file.string() + ": " + Sdl().SDL_GetError());
      return nullptr;
    }
  }
  // Regular is a required face, so it is open by now. Both values become fractions of the font
  // size: a line skip of 320 at 256 pixels per em gives 1.25. SDL_ttf gives the descent as a
  // negative number, so -64 becomes 0.25.
  const Face& text = fonts->FaceOf(UiFace::Regular);
  fonts->_lineHeight = static_cast<float>(Ttf().TTF_FontLineSkip(text.measure)) / kReferenceSize;
  fonts->_descent = static_cast<float>(-Ttf().TTF_FontDescent(text.measure)) / kReferenceSize;
  return fonts;
}

UiFonts::~UiFonts() {
  // Fonts must be closed before TTF_Quit shuts down the library they belong to.
  for (Face& face : _faces) CloseFace(face);
  if (_ttfStarted) Ttf().TTF_Quit();
}

bool UiFonts::OpenFace(Face& face, const std::filesystem::path& file) {
  // Size and hinting belong to the handle, so the file is opened twice: Rasterize can resize one
  // without disturbing the metrics read from the other.
  face.measure = Ttf().TTF_OpenFont(file.c_str(), kReferenceSize);
  face.draw = Ttf().TTF_OpenFont(file.c_str(), kReferenceSize);
  if (!face.measure || !face.draw) {
    CloseFace(face);
    return false;
  }
  face.drawSize = kReferenceSize;
  Ttf().TTF_SetFontHinting(face.measure, TTF_HINTING_NONE);
  // Light hinting sharpens rows without moving glyphs sideways off their measured places.
  Ttf().TTF_SetFontHinting(face.draw, TTF_HINTING_LIGHT);
  return true;
}

UiFonts::Face& UiFonts::Opened(UiFace which) const {
  Face& face = _faces[static_cast<int>(which)];
  if (!face.waiting.empty()) {
    // The path is taken out before the try, so a file that fails is tried and warned about once.
    // After that the face stays closed and callers meet a null handle.
    const std::filesystem::path file = std::exchange(face.waiting, {});
    if (!OpenFace(face, file)) {
      Log::Warning("cannot open the font " + file.string() + ": " + Sdl().SDL_GetError() + "; " +
                   kWithoutFallback);
    }
  }
  return face;
}

void UiFonts::CloseFace(Face& face) {
  if (face.measure) Ttf().TTF_CloseFont(face.measure);
  if (face.draw) Ttf().TTF_CloseFont(face.draw);
  face.measure = face.draw = nullptr;
}

bool UiFonts::Provides(UiFace face, char32_t codePoint) const {
  const Face& f = Opened(face);
  return f.measure && Ttf().TTF_GlyphIsProvided32(f.measure, codePoint) != 0;
}

// The order also decides what gets loaded: Provides opens a waiting face, so the fallback comes
// last to stay closed until it is needed. When no face has the code point, the text face is
// returned.
UiFace UiFonts::FaceFor(char32_t codePoint, bool bold) const {
  const UiFace text = bold ? UiFace::Bold : UiFace::Regular;
  if (Provides(text, codePoint)) return text;
  if (Provides(UiFace::Icons, codePoint)) return UiFace::Icons;
  const UiFace fallback = bold ? UiFace::FallbackBold : UiFace::FallbackRegular;
  if (Provides(fallback, codePoint)) return fallback;
  return text;
}

UiFace UiFonts::IconFaceFor(char32_t codePoint) const {
  return Provides(UiFace::Icons, codePoint) ? UiFace::Icons : UiFace::Regular;
}

float UiFonts::AdvanceInEms(UiFace which, char32_t codePoint) const {
  const Face& face = Opened(which);
  // Stays null for code points from 256 up, which tells the end of the method to store the result
  // in the map.
  float* slot = nullptr;
  if (codePoint < face.latinAdvance.size()) {
    slot = &face.latinAdvance[codePoint];
    if (!std::isnan(*slot)) return *slot;
  } else if (auto it = face.otherAdvance.find(codePoint); it != face.otherAdvance.end()) {
    return it->second;
  }
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (!face.measure || Ttf().TTF_GlyphMetrics32(face.measure, codePoint, &minX, &maxX, &minY, &maxY,
                                                &advance) != 0) {
    advance = 0;
  }
  // A closed face or failed metrics give 0, cached like any other advance. An advance of 160
  // pixels gives 160 / 256 = 0.625 em, which Advance turns into 12.5 at font size 20.
  const float ems = static_cast<float>(advance) / kReferenceSize;
  if (slot) *slot = ems;
  else face.otherAdvance.emplace(codePoint, ems);
  return ems;
}

float UiFonts::Advance(char32_t codePoint, float fontSize, bool bold) const {
  return AdvanceInEms(FaceFor(codePoint, bold), codePoint) * fontSize;
}

float UiFonts::LineHeight(float fontSize) const { return _lineHeight * fontSize; }

bool UiFonts::InkBox(UiFace face, char32_t codePoint, Rect& ems) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  const Face& f = Opened(face);
  if (!f.measure ||
      Ttf().TTF_GlyphMetrics32(f.measure, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0 ||
      maxX <= minX || maxY <= minY) {
    return false;
  }
  // A float, so the divisions keep their fractions: 64 / kEm is 0.25, where integers would give 0.
  constexpr float kEm = kReferenceSize;
  ems = {{minX / kEm, minY / kEm}, {maxX / kEm, maxY / kEm}};
  return true;
}

// Empties the output first, so a failure does not leave the previous glyph in it. True with a zero
// width means the glyph drew no ink.
bool UiFonts::Rasterize(UiFace which, int pixelSize, char32_t codePoint, GlyphBitmap& out) {
  out.width = out.height = out.left = out.top = 0;
  out.coverage.clear();
  Face& face = Opened(which);
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  if (!face.draw) return false;
  // The handle keeps its last size, so a run of glyphs at one size skips the resize. drawSize
  // changes only after success, to keep matching the handle.
  if (face.drawSize != pixelSize) {
    if (Ttf().TTF_SetFontSize(face.draw, pixelSize) != 0) return false;
    face.drawSize = pixelSize;
  }
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (Ttf().TTF_GlyphMetrics32(face.draw, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return false;
  }
  // Drawn in opaque white, the glyph has its coverage in the alpha channel, the top byte of each
  // 32-bit pixel, which alphaAt reads.
  SDL_Surface* surface =
      Ttf().TTF_RenderGlyph32_Blended(face.draw, codePoint, SDL_Color{255, 255, 255, 255});
  if (!surface) return false;
  // The surface's top row is the font's ascent line and its left column the pen, or the ink
  // when the ink starts left of the pen. Crop to the ink.
  Sdl().SDL_LockSurface(surface);
  const auto alphaAt = [surface](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  // The box starts inside out: the first inked pixel sets all four sides, and x1 stays -1 when
  // there is none.
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 >= x0) {
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    // With minX -3, column 0 lies 3 pixels left of the pen, so ink at x0 = 0 gives left -3. With
    // minX 2, column 0 is the pen and x0 alone counts.
    out.left = x0 + std::min(0, minX);
    // Rows count down from the ascent line: an ascent of 30 and a first inked row of 8 give a top
    // of 22.
    out.top = Ttf().TTF_FontAscent(face.draw) - y0;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        out.coverage[static_cast<std::size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
      }
    }
  }
  Sdl().SDL_UnlockSurface(surface);
  Sdl().SDL_FreeSurface(surface);
  return true;
}

}  // namespace engine
