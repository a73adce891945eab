#pragma once
// A box whose top face is drawn in from its bottom one: by `sides` at each side, by `front` at
// its +Z end and by `back` at its -Z end. Cars use it for cabins with sloping windscreens and
// rear windows, and for bonnets and spoilers that lean; centred on the origin, flat-shaded.
#include "engine/render/mesh.h"

namespace vantaro {

struct Taper {
  float front = 0;
  float back = 0;
  float sides = 0;
};

// Each inset is clamped so the top face never turns inside out (at most the whole length or
// width: the top then closes to a ridge).
engine::Mesh MakeTaperedBox(const engine::Vec3& size, const Taper& taper);

}  // namespace vantaro
