#include "engine/platform/screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.h"

// The writer's code lives here alone, and stays private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {

PixelImage ReadFramebuffer(int width, int height) {
  PixelImage image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL counts rows from the bottom; images from the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                     image.rgba.begin() + (height - 1 - y) * row);
  }
  // What was drawn is opaque; the framebuffer's alpha is whatever blending left there.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool WritePng(const PixelImage& image, const std::string& path) {
  if (image.Empty()) {
    Log::Error("no image to write to " + path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    Log::Error("cannot write the image " + path);
    return false;
  }
  return true;
}

bool SaveScreenshot(int width, int height, const std::string& path) {
  return WritePng(ReadFramebuffer(width, height), path);
}

}  // namespace engine
