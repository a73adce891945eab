#pragma once
// GPU buffers: the vertex layout every lit mesh shares, and a buffer refilled each frame that
// only grows (so a steady scene reallocates nothing).
#include <epoxy/gl.h>

#include <cstddef>

#include "engine/core/math.h"

namespace engine {

// Interleaved as the lit shader reads it: position at location 0, normal at location 1.
struct LitVertex {
  Vec3 position;
  Vec3 normal;
};
void DescribeLitVertex();  // on the bound vertex array and GL_ARRAY_BUFFER

class GlStreamBuffer {
 public:
  explicit GlStreamBuffer(GLenum target = GL_ARRAY_BUFFER);
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  GLuint Id() const { return _buffer; }
  // Binds the buffer and replaces its contents.
  void Upload(const void* data, std::size_t bytes);

 private:
  GLenum _target;
  GLuint _buffer = 0;
  std::size_t _capacity = 0;
};

}  // namespace engine
