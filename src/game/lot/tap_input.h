#pragma once
// "Tap": each press off the user interface queues one car, at most `maxExitOrderCount` at a
// time; each car that starts merging takes one from the queue (the count may go below zero,
// for instance when a combo sends cars out untouched, and later presses first make up for it).
#include "src/game/lot/sub_input_controller_base.h"

namespace vantaro {

class TapInput final : public SubInputControllerBase {
 public:
  explicit TapInput(int maxExitOrderCount);
  ~TapInput() override { DeInitialize(); }

  bool ShouldMoveCars() const override { return _tapCount > 0; }
  void DeInitialize() override { StopListening(); }

 private:
  int _maxExitOrderCount;
};

}  // namespace vantaro
