#pragma once
// GLSL 3.30 sources of the UI program: one instanced quad per UiQuad, shapes cut out by signed
// distance in the fragment shader.
namespace engine::gl_ui_shaders {

extern const char* const kVertex;
extern const char* const kFragment;

}  // namespace engine::gl_ui_shaders
