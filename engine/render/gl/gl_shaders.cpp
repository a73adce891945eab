/*
 * Holds the GLSL source of five shader programs as string constants, a vertex and a fragment stage
 * for each. The two mesh vertex stages fetch their model matrix from a buffer texture, the sky
 * stage makes up its corners from the vertex number, and particles and trails read world-space
 * attributes. A vertex stage's outputs have to match its fragment stage's inputs by name and type,
 * or the program won't link. Uniforms are found by name, so renaming one here means changing the
 * C++ that looks it up.
 */
#include "engine/render/gl/gl_shaders.h"

namespace engine::gl_shaders {

// Pasted after the version line, which GLSL wants first. gl_InstanceID restarts at 0 with each
// draw, so uFirstInstance has to be set for each batch: the third instance (ID 2) of a batch
// starting at 5 reads texels 28 to 31, one matrix column each.
#define VANTARO_INSTANCE_MATRIX                                                          \
  "uniform samplerBuffer uInstances;\n"                                                  \
  "uniform int uFirstInstance;\n"                                                        \
  "mat4 InstanceMatrix() {\n"                                                            \
  "  int base = (uFirstInstance + gl_InstanceID) * 4;\n"                                 \
  "  return mat4(texelFetch(uInstances, base), texelFetch(uInstances, base + 1),\n"      \
  "              texelFetch(uInstances, base + 2), texelFetch(uInstances, base + 3));\n" \
  "}\n"

// The shadow position goes from clip range -1..1 to texture range 0..1, so -0.5 becomes 0.25. It
// skips the divide by w because the sun's projection is orthographic; a perspective one would need
// it.
const char* const kLitVertex = "#version 330 core\n" VANTARO_INSTANCE_MATRIX R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
out vec3 vWorld;
out vec3 vShadowPosition;
void main() {
  vec4 world = InstanceMatrix() * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vShadowPosition = (uShadowViewProjection * world).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vShadowPosition;
uniform vec3 uCameraPosition;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uLightColor;
uniform vec3 uToLight;
uniform bool uShadows;
uniform bool uMovingShadows;
uniform sampler2DShadow uShadowMap;        // what stands still
uniform sampler2DShadow uMovingShadowMap;  // what moves
out vec4 fragColor;

// Share of the sun reaching this point past one map: a 3x3 filtered look-up softens the edge.
float SunlitPast(sampler2DShadow map, vec3 p) {
  vec2 texel = 1.0 / vec2(textureSize(map, 0));
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      sum += texture(map, vec3(p.xy + vec2(x, y) * texel * 1.25, p.z - 0.0008));
    }
  }
  return sum / 9.0;
}

float Sunlit() {
  vec3 p = vShadowPosition;
  if (!uShadows || any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
  float lit = SunlitPast(uShadowMap, p);
  return uMovingShadows ? min(lit, SunlitPast(uMovingShadowMap, p)) : lit;
}

void main() {
  // Flat shading: the face's own plane, from how the position changes across the screen. Only
  // faces turned to the camera are drawn, so the normal is the one facing it, mirrored view
  // or not.
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
  float facing = max(dot(n, uToLight), 0.0);
  // Faces turned up see more of the sky than faces turned down: a little shape in the shade.
  vec3 ambient = uAmbient * mix(0.7, 1.1, 0.5 + 0.5 * n.y);
  vec3 light = ambient + uLightColor * facing * (facing > 0.0 ? Sunlit() : 0.0);
  fragColor = vec4(uColor.rgb * light + uEmission, uColor.a);
}
)";

// uViewProjection here must be the matrix the lit stage gets as uShadowViewProjection, or shadows
// land in the wrong place.
const char* const kShadowVertex = "#version 330 core\n" VANTARO_INSTANCE_MATRIX R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * InstanceMatrix() * vec4(aPosition, 1.0); }
)";

// Empty because the rasteriser writes depth by itself.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// The corners reach out to 3 so that, once clipped, one triangle covers the whole -1..1 square.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 corners[3] = vec2[](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
  vNdc = corners[gl_VertexID];
  gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

// Each pixel's ray runs from its near point to its far point, each divided by its own w before
// subtracting. Branching on the sign of h keeps pow's base from going negative, where its result
// is undefined. At h = 0.1 the top colour already has about 25%, at -0.1 the bottom one about 16%.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float h = clamp(direction.y, -1.0, 1.0);
  // The horizon's colour fades quickly into the top one and more slowly into the bottom one.
  vec3 color = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.8));
  fragColor = vec4(color, 1.0);
}
)";

// The corner order suits a four-vertex triangle strip. The camera axes need unit length for the
// diameter to hold: a size of 2 gives a radius of 1.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 aCenterSize;  // world position, diameter
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec2 corners[4] = vec2[](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));
  vCorner = corners[gl_VertexID];
  vColor = aColor;
  float radius = 0.5 * aCenterSize.w;
  vec3 world = aCenterSize.xyz + (uCameraRight * vCorner.x + uCameraUp * vCorner.y) * radius;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The quad's corners lie at distance 1.41 and are dropped, leaving a disc. Alpha holds to 0.75 of
// the radius, is halved at 0.875 and reaches zero at the rim.
const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float d = length(vCorner);
  if (d > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.75, 1.0, d)));
}
)";

// Positions are already in world space, so no model matrix is applied.
const char* const kTrailVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Unlit: the interpolated vertex colour goes out with its alpha, so a fade along the ribbon has to
// be in the vertices.
const char* const kTrailFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

#undef VANTARO_INSTANCE_MATRIX

}  // namespace engine::gl_shaders
