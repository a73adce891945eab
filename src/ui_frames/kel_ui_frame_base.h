#pragma once
// Base of every screen. A frame goes inactive -> opening -> open -> closing -> inactive:
//   Open(record)  keeps a non-empty record (an empty one leaves the last in place), then
//                 DoBeforeOpening (ResetFrame, OpenStarted), shows the frame with its opening
//                 animation and, when that ends, DoAfterOpening (Opened).
//   Close()       drops the frame's subscriptions, DoBeforeClosing (CloseStarted), plays the
//                 closing animation, DoAfterClosing (Closed) and hides the frame.
// A Close while the frame is opening finishes the opening at once (DoAfterOpening runs), then
// closes. Close on a frame that is not open, and Open on one that is shown, do nothing.
// Screens override the Do... steps and call the base's, so the four events keep firing.
//
// Subscriptions a screen makes with SubscribeWhileOpen end when it starts closing (and when
// it ends closing, for any made meanwhile). Timed sequences started by a frame's components
// stop when it is hidden; tweens do not.
//
// Registered screens list the designer fields with KelUIFrameBase::Describe(fields), defined in
// src/ui_frames/kel_ui_frame_fields.h.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/subscription_bag.h"
#include "src/ui_frames/ui_tween_animations.h"

namespace engine {
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class KelUIFrameBase : public engine::Component {
 public:
  enum class FrameState { Inactive, Opening, Open, Closing };

  engine::Event<> OpenStarted;
  engine::Event<> Opened;
  engine::Event<> CloseStarted;
  engine::Event<> Closed;

  UITweenAnimations::AnimationTypes OpeningAnimationType = UITweenAnimations::AnimationTypes::None;
  UITweenAnimations::AnimationTypes ClosingAnimationType = UITweenAnimations::AnimationTypes::None;
  engine::Ease openingEaseType = engine::Ease::OutQuad;
  float openingAnimationDuration = 0.2f;
  engine::Ease closingEaseType = engine::Ease::OutQuad;
  float closingAnimationDuration = 0.2f;

  void Open(std::shared_ptr<KelFrameParameterBase> frameParameters = nullptr);
  void Close();

  // Caches the frame's rectangle; the controller calls it once.
  virtual void Initialize();
  // The key the controller finds the frame by: its class name.
  virtual std::string ContextKey() const;

  engine::RectTransform* FrameRect() const;
  FrameState State() const { return _state; }
  // Opening, open or closing.
  bool IsShown() const { return _state != FrameState::Inactive; }
  int SubscriptionCount() const { return _subscriptions.Count(); }

  template <class Self>
  static void Describe(engine::FieldList<Self>& fields);  // src/ui_frames/kel_ui_frame_fields.h

 protected:
  KelUIFrameBase() = default;

  virtual void DoBeforeOpening();
  virtual void DoBeforeClosing();
  virtual void DoAfterOpening();
  virtual void DoAfterClosing();
  virtual void ResetFrame() {}

  // The last record given to Open when it is a P, else null.
  template <class P>
  std::shared_ptr<P> FrameParameters() const {
    return std::dynamic_pointer_cast<P>(_frameParameters);
  }

  // Subscribes until the frame starts closing. `publisher` is the object declaring the event
  // (null for a static event); the frame's destruction ends the subscription too.
  template <class... A>
  engine::SubscriptionId SubscribeWhileOpen(
      const engine::Object* publisher, engine::Event<A...>& event,
      std::type_identity_t<std::function<void(A...)>> handler) {
    const engine::SubscriptionId id =
        event.Subscribe(static_cast<const engine::Object*>(this), std::move(handler));
    _subscriptions.Add(publisher, event, id);
    return id;
  }

  std::shared_ptr<KelFrameParameterBase> _frameParameters;

 private:
  void FinishOpening();
  void FinishClosing();
  // Ends a running opening now: its tween completes, which runs FinishOpening.
  void CompleteOpeningNow();
  // Keeps the animation's handle unless a nested Open or Close started a newer one.
  void Animate(bool isOpening);

  engine::Ref<engine::RectTransform> _frameRect;
  FrameState _state = FrameState::Inactive;
  engine::Tween _animation;
  int _animationSerial = 0;
  bool _startingOpening = false;  // inside the opening's DoAnimate call
  bool _closeWhenOpened = false;  // a Close came while opening
  SubscriptionBag _subscriptions;
};

}  // namespace vantaro
