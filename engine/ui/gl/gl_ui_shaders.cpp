/*
 * Expands each instance into a rectangle on the screen and colours its pixels. The vertex stage
 * makes the four corners in the widget's local units and maps them to pixels; the fragment stage
 * tints by a texture, then lowers alpha by the coverage of a shape and of a radial wedge.
 * Attribute locations 0 to 7 and the meaning of the style's four numbers are a contract with
 * whoever fills the instances, so both sides change together.
 */
#include "engine/ui/gl/gl_ui_shaders.h"

namespace engine::gl_ui_shaders {

// Vertex numbers 0 to 3 give the corners (0,0), (1,0), (0,1), (1,1), the order of a triangle
// strip. With an axis 2 pixels long per unit, a shape grows by 0.5 units on each side; a negative
// radius grows nothing, so a glyph reads no texels past its ink. The small minimums keep a
// collapsed axis or rectangle from dividing by zero.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec4 aAxes;    // local x and y axes, in pixels
layout(location = 1) in vec2 aOrigin;
layout(location = 2) in vec4 aRect;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aUv;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aStyle;
layout(location = 7) in vec4 aClip;
uniform vec2 uScreenSize;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vRect;
flat out vec4 vShape;
flat out vec4 vStyle;
flat out vec4 vClip;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  // A shape reaches a pixel past its quad, so its edge can fade out there.
  vec2 unitsPerPixel = 1.0 / max(vec2(length(aAxes.xy), length(aAxes.zw)), vec2(1e-6));
  vec2 grow = aStyle.x >= 0.0 ? unitsPerPixel : vec2(0.0);
  vec2 local = mix(aRect.xy - grow, aRect.zw + grow, corner);
  vec2 t = (local - aRect.xy) / max(aRect.zw - aRect.xy, vec2(1e-6));
  vUv = mix(aUv.xy, aUv.zw, t);
  vLocal = local;
  vColor = aColor;
  vRect = aRect;
  vShape = aShape;
  vStyle = aStyle;
  vClip = aClip;
  vec2 pixel = aOrigin + aAxes.xy * local.x + aAxes.zw * local.y;
  gl_Position = vec4(pixel / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vRect;
flat in vec4 vShape;
flat in vec4 vStyle;
flat in vec4 vClip;
uniform sampler2D uSprite;
uniform sampler2D uGlyphs;
out vec4 fragColor;

const float kTurn = 6.28318531;

// Signed distance to a rectangle with rounded corners around the origin (negative inside).
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
  // Derivatives first, while every pixel of the quad still runs.
  vec2 dx = dFdx(vLocal), dy = dFdy(vLocal);
  float unitsPerPixel = max(sqrt(0.5 * (dot(dx, dx) + dot(dy, dy))), 1e-6);
  vec4 spriteTexel = texture(uSprite, vUv);
  float glyphTexel = texture(uGlyphs, vUv).r;

  vec4 color = vColor;
  int source = int(vStyle.y + 0.5);
  if (source == 1) color *= spriteTexel;
  else if (source == 2) color.a *= glyphTexel;

  float coverage = 1.0;
  if (vStyle.x >= 0.0) {
    vec2 shapeHalf = (vShape.zw - vShape.xy) * 0.5;
    vec2 rectHalf = (vRect.zw - vRect.xy) * 0.5;
    float radius = min(vStyle.x, min(shapeHalf.x, shapeHalf.y));
    float shape = RoundedBox(vLocal - (vShape.xy + vShape.zw) * 0.5, shapeHalf, radius);
    // A fill that cuts the shape cuts it with an edge as smooth as the shape's own.
    float cut = RoundedBox(vLocal - (vRect.xy + vRect.zw) * 0.5, rectHalf, 0.0);
    coverage = clamp(0.5 - max(shape, cut) / unitsPerPixel, 0.0, 1.0);
  }
  float sweep = vStyle.w;
  if (abs(sweep) < kTurn - 1e-4) {
    // Radial fill: the turn from the start angle, in the sweep's direction; the distance to
    // the nearer edge of the wedge is its arc at this radius.
    vec2 p = vLocal - (vShape.xy + vShape.zw) * 0.5;
    float turned = mod(sign(sweep) * (atan(p.y, p.x) - vStyle.z), kTurn);
    float reach = abs(sweep);
    float r = length(p);
    float inside = turned <= reach ? min(turned, reach - turned) * r
                                   : -min(turned - reach, kTurn - turned) * r;
    coverage *= clamp(0.5 + inside / unitsPerPixel, 0.0, 1.0);
  }
  color.a *= coverage;
  if (color.a <= 0.0 || any(lessThan(gl_FragCoord.xy, vClip.xy)) ||
      any(greaterThan(gl_FragCoord.xy, vClip.zw))) {
    discard;
  }
  fragColor = color;
}
)";

}  // namespace engine::gl_ui_shaders
