#pragma once
// The confetti of a won level: a camera of its own and two particle effects, one on each side,
// shown together and put away once the right-hand one has finished.
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class ConfettiController final : public SingletonComponent<ConfettiController> {
 public:
  // Designer-set.
  engine::Ref<engine::Camera> _confettiCamera;
  engine::Ref<engine::ParticleEffect> _leftConfetti;
  engine::Ref<engine::ParticleEffect> _rightConfetti;

  // Starts the sequence on this controller: activate the camera and both effects (and play
  // them), wait until the right-hand effect stopped playing, deactivate all three. Starting it
  // again while it runs starts it over.
  engine::RoutineHandle StartConfettiAndDisableOnFinish();

  static void Describe(engine::FieldList<ConfettiController>& fields);

 private:
  engine::Routine ShowConfettiUntilFinished();
  void SetConfettiActive(bool active);

  engine::RoutineHandle _sequence;
};

}  // namespace vantaro
