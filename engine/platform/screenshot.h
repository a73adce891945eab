#pragma once
// Reading back what was drawn: the default framebuffer of the current OpenGL context into an
// image, and an image into a PNG. Read after the frame is drawn and before it is presented
// (after Present() the back buffer holds nothing certain).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA, 8 bits a channel, rows from the top down (as image files have them).
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  // x from the left, y from the top; channel 0..3.
  std::uint8_t At(int x, int y, int channel) const {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + channel];
  }
};

// The back buffer of the default framebuffer, `width` x `height` pixels from the bottom left.
PixelImage ReadFramebuffer(int width, int height);
// False (logged) when the file cannot be written.
bool WritePng(const PixelImage& image, const std::string& path);
// Both at once.
bool SaveScreenshot(int width, int height, const std::string& path);

}  // namespace engine
