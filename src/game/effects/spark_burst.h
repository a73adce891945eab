#pragma once
// A one-off burst of particles (a crash's sparks, or its smoke): gives its entity a ParticleEffect
// that bursts once when the entity appears and destroys the entity when the last one is gone.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class SparkBurst : public engine::Component {
 public:
  static void Describe(engine::FieldList<SparkBurst>& fields);

  int count = 24;
  float speed = 4;
  float lifetime = 0.6f;
  float size = 0.12f;
  float gravityModifier = 0.6f;    // negative: rises (smoke)
  float endSizeMultiplier = 0.2f;  // above 1: grows as it ages (smoke)
  float drag = 0;                  // share of speed lost per second
  float endAlpha = 1;              // opacity at death, of the start's
  std::vector<engine::Color> colors{{1, 0.85f, 0.3f, 1}, {1, 0.5f, 0.15f, 1}, {1, 1, 1, 1}};

 protected:
  void Awake() override;
};

}  // namespace vantaro
