#pragma once
// The primary pointer as gestures: once a frame it reads engine::PointerInput (the window feeds
// it from the mouse or the first touch, headless runs from a script) and raises press start,
// pressing, press end and tap, in viewport coordinates (0..1 across the screen, origin at the
// bottom-left), each telling whether the pointer is over the user interface. A press shorter
// than 150 ms is a tap; its Tapped comes before its OnPressCompleted.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

class KelInputController : public SingletonComponent<KelInputController> {
 public:
  static constexpr double kTapMilliseconds = 150;

  // (viewport position, over the UI)
  static inline engine::Event<engine::Vec2, bool> OnPressStarted;
  static inline engine::Event<engine::Vec2, bool> OnPressing;
  // (viewport position, over the UI at release, was a tap)
  static inline engine::Event<engine::Vec2, bool, bool> OnPressCompleted;
  // (the press started over the UI)
  static inline engine::Event<bool> Tapped;
  static inline engine::Event<engine::Vec2> PositionRelativeToPressStartPos;
  static inline engine::Event<engine::Vec2> PositionRelativeToScreenCenter;

  // Nothing is raised before this.
  void Initialize();
  bool IsActive() const { return _isActive; }
  bool IsPressing() const { return _isPressing; }
  const engine::Vec3& TapStartPosition() const { return _tapStartPosition; }
  const engine::Vec3& ViewportScreenCenter() const { return _viewportScreenCenter; }

 protected:
  void Update() override;

 private:
  bool IsOverUI(engine::Vec2 screenPosition);

  bool _isActive = false;
  bool _isPressing = false;
  bool _tapStartedOnUI = false;
  engine::Vec3 _tapStartPosition{0, 0, 0};
  engine::Vec3 _viewportScreenCenter{0.5f, 0.5f, 0};
  engine::Stopwatch _stopwatch;
};

}  // namespace vantaro
