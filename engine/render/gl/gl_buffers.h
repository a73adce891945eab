#pragma once
// GPU buffers: the vertex layout every mesh shares, and a buffer refilled each frame that only
// grows (so a steady scene reallocates nothing).
#include <epoxy/gl.h>

#include <cstddef>

#include "engine/core/math.h"

namespace engine {

// Positions alone at location 0, on the bound vertex array and GL_ARRAY_BUFFER: the shaders
// shade each face flat from its own plane, so a mesh needs no normals on the GPU.
void DescribePositions();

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
