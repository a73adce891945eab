#pragma once
// The full-screen black fade between two states of the game: DoTransition darkens the screen
// over 1 s, runs `doAfterCrossfadeEnabled` when it is fully black, clears it over 1 s, hides
// itself and runs `doAfterCrossfadeDisabled`. A new transition stops a running one where it is
// (without its callbacks). Toggled(true) is raised when the fade shows itself, Toggled(false)
// when it has hidden itself again.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CrossfadeBehaviour : public engine::Component {
 public:
  static constexpr float CrossfadeInDuration = 1.0f;
  static constexpr float CrossfadeOutDuration = 1.0f;

  engine::Event<bool> Toggled;
  engine::Ref<engine::Image> blackenImage;  // covers the screen; designer-set

  void DoTransition(std::function<void()> doAfterCrossfadeEnabled,
                    std::function<void()> doAfterCrossfadeDisabled);
  bool IsTransitioning() const { return _transitionSequence.IsActive(); }

  static void Describe(engine::FieldList<CrossfadeBehaviour>& fields);

 private:
  void SetAlpha(float alpha);

  engine::Sequence _transitionSequence;
};

}  // namespace vantaro
