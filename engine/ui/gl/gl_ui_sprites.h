#pragma once
// Sprite pictures for the UI: assets/Sprites/<name>.png, read once with stb_image into a
// texture when the file is there. A name without a file is remembered too, so an image that
// falls back to its shape costs no file lookup after its first frame. Each picture read gives
// the sprite table its size, for images that keep their sprite's aspect.
//
// A picture not drawn for about a minute lets its texture go and is read again when it is
// drawn again: a long session meets many pictures once (each next car's, a shop's page) and
// would otherwise keep them all.
#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/gl/ui_draw_list.h"

namespace engine {

class GlSpriteCache final : public UiSpriteSource {
 public:
  GlSpriteCache() = default;
  ~GlSpriteCache() override;
  GlSpriteCache(const GlSpriteCache&) = delete;
  GlSpriteCache& operator=(const GlSpriteCache&) = delete;

  static constexpr int kUnusedFramesKept = 3600;  // a minute at 60 frames a second

  // Once a frame, before its pictures are looked for; now and then it lets go of the textures
  // not drawn for kUnusedFramesKept frames.
  void BeginFrame();
  bool Find(std::string_view name, std::uint32_t& texture) override;
  // Lets go of the textures not drawn in the last `frames` frames; how many went.
  int LetGoUnusedFor(int frames);
  int PictureCount() const;

 private:
  struct Picture {
    GLuint texture = 0;  // 0: no picture of that name
    std::int64_t lastDrawn = 0;
  };
  std::map<std::string, Picture, std::less<>> _pictures;
  std::int64_t _frame = 0;
};

}  // namespace engine
