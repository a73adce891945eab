#pragma once
// Rings that grow out from under a merging car and fade, then take the indicator away.
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/object.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class CarJoinIndicator : public engine::Component {
 public:
  static void Describe(engine::FieldList<CarJoinIndicator>& fields);

  engine::Asset<engine::Template> indicatorTemplate;  // one ring
  std::vector<engine::Ref<engine::Entity>> indicatorsSpawned;

  // Each ring in turn grows to (size, 1, size) in scaleTime after `spawnInterval`, then thins
  // out over animationTime; when the last has, the indicator is destroyed.
  void Play(int joinIndicatorSpawnAmount, float spawnInterval, float animationTime,
            float animationSize, float scaleTime);
};

}  // namespace vantaro
