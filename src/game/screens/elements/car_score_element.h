#pragma once
// A message that jumps up, rises a little further and goes away (a world label over a car).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CarScoreElement : public engine::Component {
 public:
  static constexpr float JumpDistance = 100;
  static constexpr float RiseSeconds = 1;

  // Designer-set.
  engine::Ref<engine::RectTransform> selfRectTransform;
  engine::Ref<engine::Text> messageField;

  static void Describe(engine::FieldList<CarScoreElement>& fields);

  // Shows the message, rises and destroys the element at the end.
  void Play(const std::string& message);
};

// Keeps a world label facing away from the main camera (towards it on a flipped level, where
// the mirrored picture would show its back).
class LookTowardsCamera : public engine::Component {
 protected:
  void LateUpdate() override;
};

// Sees its world canvas through the main camera from its first frame on.
class WorldCanvasCameraSetter : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace vantaro
