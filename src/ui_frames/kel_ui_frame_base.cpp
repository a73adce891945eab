/*
 * Moves a frame through its four states, with tween callbacks advancing each step. Open and Close
 * set the state and call Animate, which hands the tween a DoBefore step and FinishOpening or
 * FinishClosing as its end. Calls arriving in mid-step are settled by _closeWhenOpened,
 * _startingOpening and the animation serial.
 */
#include "src/ui_frames/kel_ui_frame_base.h"

#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"
#include "src/ui_frames/frame_key.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

void KelUIFrameBase::Initialize() { _frameRect = engine::RectTransform::Of(entity()); }

// typeid on the object yields the most derived class, so each screen gets its own key.
std::string KelUIFrameBase::ContextKey() const { return FrameKeyOf(typeid(*this)); }

engine::RectTransform* KelUIFrameBase::FrameRect() const { return _frameRect.Get(); }

void KelUIFrameBase::Open(std::shared_ptr<KelFrameParameterBase> frameParameters) {
  if (_state != FrameState::Inactive) {
    ComponentExtensions::KelLog(*this, "Open ignored: the frame is already shown.",
                                KelLogger::LogType::Warning);
    return;
  }
  if (frameParameters) _frameParameters = std::move(frameParameters);
  // Set before Animate, so a nested Open is ignored and a nested Close is remembered.
  _state = FrameState::Opening;
  _closeWhenOpened = false;
  _startingOpening = true;
  Animate(/*isOpening=*/true);
  _startingOpening = false;
  // A Close asked for from DoBeforeOpening waited until the opening had begun.
  if (_state == FrameState::Opening && _closeWhenOpened) CompleteOpeningNow();
}

void KelUIFrameBase::Close() {
  switch (_state) {
    case FrameState::Inactive:
    case FrameState::Closing:
      return;
    case FrameState::Opening:
      _closeWhenOpened = true;
      // Inside DoAnimate the new tween's handle is not stored yet, so Open finishes the job
      // afterwards.
      if (!_startingOpening) CompleteOpeningNow();
      return;
    case FrameState::Open:
      break;
  }
  _state = FrameState::Closing;
  _subscriptions.Clear();
  Animate(/*isOpening=*/false);
}

void KelUIFrameBase::Animate(bool isOpening) {
  const int serial = ++_animationSerial;
  engine::Tween animation =
      isOpening ? UITweenAnimations::DoAnimate(
                      *this, openingAnimationDuration, true, [this] { DoBeforeOpening(); },
                      [this] { FinishOpening(); }, OpeningAnimationType, openingEaseType)
                : UITweenAnimations::DoAnimate(
                      *this, closingAnimationDuration, false, [this] { DoBeforeClosing(); },
                      [this] { FinishClosing(); }, ClosingAnimationType, closingEaseType);
  // If this call took serial 1 and a nested Close took 2, the older handle is discarded.
  if (serial == _animationSerial) _animation = animation;
}

void KelUIFrameBase::CompleteOpeningNow() {
  engine::Tween opening = _animation;  // the handle may be replaced while it completes
  if (opening.IsActive()) {
    opening.Kill(/*complete=*/true);
  } else {
    FinishOpening();  // its tween was ended from outside: finish without it
  }
}

void KelUIFrameBase::FinishOpening() {
  // Lets only the first end of an opening through.
  if (_state != FrameState::Opening) return;
  _animation.Reset();
  _state = FrameState::Open;
  DoAfterOpening();
  // DoAfterOpening may have closed the frame already, hence the second state check.
  if (_closeWhenOpened && _state == FrameState::Open) {
    _closeWhenOpened = false;
    Close();
  }
}

void KelUIFrameBase::FinishClosing() {
  if (_state != FrameState::Closing) return;
  _animation.Reset();
  // Inactive before Closed is raised: the queue may reopen this very frame from that event, and
  // Open refuses any other state.
  _state = FrameState::Inactive;
  _subscriptions.Clear();
  DoAfterClosing();
}

void KelUIFrameBase::DoBeforeOpening() {
  ResetFrame();
  OpenStarted.Raise();
}

void KelUIFrameBase::DoBeforeClosing() { CloseStarted.Raise(); }

void KelUIFrameBase::DoAfterOpening() { Opened.Raise(); }

void KelUIFrameBase::DoAfterClosing() { Closed.Raise(); }

}  // namespace vantaro
