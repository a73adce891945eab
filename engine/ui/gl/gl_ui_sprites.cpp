/*
 * Maps sprite names to OpenGL textures, reading a picture on its first lookup and deleting it once
 * it has gone undrawn long enough. BeginFrame advances a frame counter, Find stamps entries with
 * it, and the difference decides what goes. A failed read is kept as texture 0, so it is not tried
 * again. Lookups, sweeps and the destructor all need the GL context current.
 */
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
  // Unpack settings are context state: a row length left by another upload would skew this
  // picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The mipmap filter set below needs the full chain; without it the texture is incomplete and
  // samples black.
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
  // The 4 forces RGBA whatever the file holds, which is the layout Upload expects.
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
  for (const auto& [name, picture] : _pictures) {
    if (picture.texture) glDeleteTextures(1, &picture.texture);
  }
}

// The sweep runs every 900 frames, so a texture goes 3600 to 4499 frames after it was last found.
void GlSpriteCache::BeginFrame() {
  ++_frame;
  // A look over the table a few times a minute is enough.
  if (_frame % (kUnusedFramesKept / 4) == 0) LetGoUnusedFor(kUnusedFramesKept);
}

bool GlSpriteCache::Find(std::string_view name, std::uint32_t& texture) {
  auto it = _pictures.find(name);
  if (it == _pictures.end()) it = _pictures.emplace(std::string(name), Picture{Load(name)}).first;
  it->second.lastDrawn = _frame;
  texture = it->second.texture;
  return texture != 0;
}

int GlSpriteCache::LetGoUnusedFor(int frames) {
  // Names without a picture stay: they cost no texture, and a lookup of the file each time
  // they come back.
  const std::size_t before = _pictures.size();
  std::erase_if(_pictures, [&](const auto& entry) {
    const Picture& picture = entry.second;
    // With `frames` at 0 even pictures found this frame go, so that must not come between building
    // a draw list and drawing it.
    if (!picture.texture || _frame - picture.lastDrawn < frames) return false;
    glDeleteTextures(1, &picture.texture);
    return true;
  });
  return static_cast<int>(before - _pictures.size());
}

int GlSpriteCache::PictureCount() const {
  int count = 0;
  for (const auto& entry : _pictures) count += entry.second.texture ? 1 : 0;
  return count;
}

}  // namespace engine
