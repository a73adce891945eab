#pragma once
// Sprite pictures for the UI: assets/Sprites/<name>.png, read once with stb_image into a
// texture when the file is there. A name without a file is remembered too, so an image that
// falls back to its shape costs no file lookup after its first frame. Each picture read gives
// the sprite table its size, for images that keep their sprite's aspect.
#include <epoxy/gl.h>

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

  bool Find(std::string_view name, std::uint32_t& texture) override;
  int PictureCount() const;

 private:
  std::map<std::string, GLuint, std::less<>> _textures;  // 0: no picture of that name
};

}  // namespace engine
