#pragma once
// A linked GLSL program and the uniform locations looked up once at start.
#include <epoxy/gl.h>

#include <string>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false with the compiler's words logged under `name`.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
  GLuint Id() const { return _program; }
  // -1 (which GL ignores) when the program has no such uniform or the compiler dropped it.
  GLint Uniform(const char* name) const;

 private:
  GLuint _program = 0;
};

}  // namespace engine
