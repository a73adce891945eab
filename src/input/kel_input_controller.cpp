/*
 * Polls the pointer once per Update and turns its edges and held state into static events. A press
 * starts the stopwatch and stores its position and whether it began over the UI; the release uses
 * the time and that flag for the tap. The held branch runs after the edge branches, so on the
 * first frame of a press OnPressStarted comes before OnPressing.
 */
#include "src/input/kel_input_controller.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/screen.h"

namespace vantaro {

static const engine::RegisterComponent<KelInputController> kKelInputControllerComponent{
    "KelInputController"};

namespace {
engine::Vec2 ToViewport(engine::Vec2 screen) { return screen / engine::Screen::Size(); }
engine::Vec2 XY(const engine::Vec3& v) { return {v.x, v.y}; }
}  // namespace

void KelInputController::Initialize() {
  _isActive = true;
  _viewportScreenCenter = {0.5f, 0.5f, 0};
}

// Takes the raw pointer position, not the viewport one.
bool KelInputController::IsOverUI(engine::Vec2 screenPosition) {
  return runtime().GetService<engine::EventSystem>().IsPointerOverUI(screenPosition);
}

void KelInputController::Update() {
  if (!_isActive) return;
  const engine::PointerFrame& pointer = runtime().GetService<engine::PointerInput>().Frame();
  const engine::Vec2 viewport = ToViewport(pointer.position);
  if (pointer.wentDown) {
    _stopwatch.Restart();
    _isPressing = true;
    _tapStartPosition = {viewport.x, viewport.y, 0};
    _tapStartedOnUI = IsOverUI(pointer.position);
    OnPressStarted.Raise(viewport, _tapStartedOnUI);
  } else if (pointer.wentUp) {
    _stopwatch.Stop();
    const bool overUI = IsOverUI(pointer.position);
    // Strictly shorter: 149 ms is a tap, 150 ms is not.
    const bool wasTap = _stopwatch.ElapsedMilliseconds() < kTapMilliseconds;
    // Cleared before the events, so their handlers already see IsPressing() false.
    _isPressing = false;
    if (wasTap) Tapped.Raise(_tapStartedOnUI);
    OnPressCompleted.Raise(viewport, overUI, wasTap);
    _stopwatch.Reset();
  }
  if (pointer.down) {
    _isPressing = true;
    // The hit test lays the UI out again: only for someone who listens.
    if (OnPressing.Count() > 0) OnPressing.Raise(viewport, IsOverUI(pointer.position));
    // A press begun at (0.2, 0.3) and now at (0.5, 0.3) gives (0.3, 0).
    PositionRelativeToPressStartPos.Raise(viewport - XY(_tapStartPosition));
    PositionRelativeToScreenCenter.Raise(viewport - XY(_viewportScreenCenter));
  }
}

}  // namespace vantaro
