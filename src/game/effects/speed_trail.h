#pragma once
// A streak left behind a car part: gives its entity a TrailRenderer made from these fields.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class SpeedTrail : public engine::Component {
 public:
  static void Describe(engine::FieldList<SpeedTrail>& fields);

  float time = 0.3f;  // seconds a point lasts
  float startWidth = 0.12f;
  float endWidth = 0;
  engine::Color startColor{1, 1, 1, 0.8f};
  engine::Color endColor{1, 1, 1, 0};

 protected:
  void Awake() override;
};

}  // namespace vantaro
