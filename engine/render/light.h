#pragma once
// A directional light shining along its entity's +Z; the scene's ambient light lives in the
// render settings.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

template <class T>
class FieldList;

class Light final : public Component {
 public:
  // Templates write "color" and "intensity".
  static void Describe(FieldList<Light>& fields);

  Color color = Color::White();
  float intensity = 1;

  Vec3 Direction() const { return transform().Forward(); }
};

}  // namespace engine
