#include "engine/render/gl/gl_buffers.h"

#include <algorithm>

namespace engine {

void DescribePositions() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
}

GlStreamBuffer::GlStreamBuffer(GLenum target) : _target(target) { glGenBuffers(1, &_buffer); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &_buffer); }

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
  glBindBuffer(_target, _buffer);
  if (bytes == 0) return;
  if (bytes > _capacity) {
    _capacity = std::max(bytes, _capacity * 2);
  }
  // Orphaning the old storage lets the driver keep drawing from it while we fill the new.
  glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(_target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
