#pragma once
// One way of turning gestures into "the foremost lot car may drive". A mode listens to the
// pointer gestures from its creation until DeInitialize.
#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace vantaro {

class SubInputControllerBase {
 public:
  virtual ~SubInputControllerBase() = default;
  SubInputControllerBase() = default;
  SubInputControllerBase(const SubInputControllerBase&) = delete;
  SubInputControllerBase& operator=(const SubInputControllerBase&) = delete;

  // Raised with ShouldMoveCars at every change of the mode's count, changed or not.
  engine::Event<bool> MoveCarStatusChanged;

  virtual bool ShouldMoveCars() const = 0;
  // Stops listening; safe to call more than once.
  virtual void DeInitialize() = 0;

  int TapCount() const { return _tapCount; }

 protected:
  void FireMoveCarStatusChanged(bool shouldMove) { MoveCarStatusChanged.Raise(shouldMove); }
  void SetTapCount(int count) {
    _tapCount = count;
    FireMoveCarStatusChanged(ShouldMoveCars());
  }

  // Subscriptions to the gesture events, dropped together.
  template <class E>
  void Listen(E& event, typename E::Handler handler) {
    auto id = event.Subscribe(std::move(handler));
    _unsubscribers.push_back([&event, id] { event.UnSubscribe(id); });
  }
  void StopListening() {
    for (auto& unsubscribe : _unsubscribers) unsubscribe();
    _unsubscribers.clear();
  }

  int _tapCount = 0;

 private:
  std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace vantaro
