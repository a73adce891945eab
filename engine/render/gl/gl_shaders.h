#pragma once
// The GLSL of the OpenGL back end (version 330 core).
namespace engine::gl_shaders {

// Lit, flat-shaded meshes; model matrices come from a buffer texture, four texels each.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, into the sun's shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// The sky gradient behind everything, one full-screen triangle.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing round particles, one instance each.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Trail ribbons, coloured per vertex.
extern const char* const kTrailVertex;
extern const char* const kTrailFragment;

}  // namespace engine::gl_shaders
