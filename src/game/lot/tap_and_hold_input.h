#pragma once
// "Hold": cars drive while the finger is down. A release over the user interface does not stop
// them (the finger slid onto a button).
#include "src/game/lot/sub_input_controller_base.h"

namespace vantaro {

class TapAndHoldInput final : public SubInputControllerBase {
 public:
  TapAndHoldInput();
  ~TapAndHoldInput() override { DeInitialize(); }

  bool ShouldMoveCars() const override { return _tapCount > 0; }
  void DeInitialize() override { StopListening(); }
};

}  // namespace vantaro
