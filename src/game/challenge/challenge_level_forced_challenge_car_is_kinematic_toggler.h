#pragma once
// A zone a challenge car drives through flattened: while its collider is inside, the car's box
// is 0.1 deep (width and height kept), so it slips past what it would otherwise touch there;
// leaving gives it its own size back. Other colliders are ignored.
//
// Sizes are kept per collider: two challenge cars inside at once each get their own back.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"

namespace engine {
class Collider;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ChallengeLevelForcedChallengeCarIsKinematicToggler : public engine::Component {
 public:
  static constexpr float FlatDepth = 0.1f;

  static void Describe(
      engine::FieldList<ChallengeLevelForcedChallengeCarIsKinematicToggler>& fields);

  // The size of the challenge car that came in last.
  engine::Vec3 originalSize{0, 0, 0};

  int FlattenedCount() const { return static_cast<int>(_originalSizes.size()); }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static engine::BoxCollider* ChallengeCarBox(engine::Collider& other);

  std::vector<std::pair<engine::Ref<engine::BoxCollider>, engine::Vec3>> _originalSizes;
};

}  // namespace vantaro
