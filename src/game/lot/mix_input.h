#pragma once
// "Mix": a short tap releases one car (up to `maxOrderCount` queued), holding keeps releasing
// cars until the finger is lifted, and lifting after a hold stops at once and clears the
// queue. A press while a car waits at the stop point sends that car out at once.
#include "engine/core/object.h"
#include "src/game/lot/sub_input_controller_base.h"

namespace vantaro {

class RoadJoinDetector;

class MixInput final : public SubInputControllerBase {
 public:
  MixInput(RoadJoinDetector* roadJoinDetector, int maxOrderCount);
  ~MixInput() override { DeInitialize(); }

  bool ShouldMoveCars() const override { return _tapCount > 0; }
  void DeInitialize() override { StopListening(); }
  int CarsShouldLeave() const { return _carsShouldLeave; }

 private:
  engine::Ref<RoadJoinDetector> _roadJoinDetector;
  int _carsShouldLeave = 0;
  int _maxOrderCount;
  bool _pressSeen = false;  // the current press began while this mode listened
};

}  // namespace vantaro
