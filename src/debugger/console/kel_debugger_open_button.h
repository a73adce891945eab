#pragma once
// The console's open button: drag it anywhere; hold it still for a second to open the console.
// It reads the one pointer the game reads, so a finger works as the mouse does.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"
#include "src/debugger/console/hold_to_open.h"

namespace vantaro {

class KelDebuggerOpenButton final : public engine::Component,
                                    public engine::PointerDownHandler,
                                    public engine::PointerUpHandler {
 public:
  static constexpr float OpenPressTime = HoldToOpen::OpenPressTime;

  engine::Event<> OpenRequested;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool IsPressing() const { return _press.IsPressing(); }

 protected:
  void Update() override;
  void OnDisable() override { _press.Release(); }

 private:
  // Puts the button's centre on a point of the screen (pixels from the bottom left).
  void MoveTo(engine::Vec2 screenPoint);

  HoldToOpen _press;
};

}  // namespace vantaro
