#include "engine/ui/gl/gl_ui_sprites.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/ui/sprite_sizes.h"

// The reader's code lives here alone, and stays private to this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

GLuint Upload(const stbi_uc* rgba, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

GLuint Load(std::string_view name) {
  const std::filesystem::path file =
      AssetDatabase::Root() / "Sprites" / (std::string(name) + ".png");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return 0;
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgba = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!rgba) {
    Log::Error("cannot read the sprite Sprites/" + std::string(name) +
               ".png: " + stbi_failure_reason());
    return 0;
  }
  const GLuint texture = Upload(rgba, width, height);
  stbi_image_free(rgba);
  SpriteSizes::Set(name, {static_cast<float>(width), static_cast<float>(height)});
  return texture;
}

}  // namespace

GlSpriteCache::~GlSpriteCache() {
  for (const auto& [name, texture] : _textures) {
    if (texture) glDeleteTextures(1, &texture);
  }
}

bool GlSpriteCache::Find(std::string_view name, std::uint32_t& texture) {
  auto it = _textures.find(name);
  if (it == _textures.end()) it = _textures.emplace(std::string(name), Load(name)).first;
  texture = it->second;
  return texture != 0;
}

int GlSpriteCache::PictureCount() const {
  int count = 0;
  for (const auto& entry : _textures) count += entry.second ? 1 : 0;
  return count;
}

}  // namespace engine
