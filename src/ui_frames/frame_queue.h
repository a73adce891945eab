#pragma once
// One kind of frame (panels or popups) as the controller keeps it: the frames found under the
// UI root, the current one, and the open requests waiting for it to close, served oldest
// first, one per close. A frame is current from the moment it is opened until its Closed has
// been handled, so requests made while it closes still wait.
//
// A request holds the frame found when it was made and its parameters record. A frame that
// was destroyed meanwhile is skipped, and a current frame that was destroyed no longer holds
// the queue.
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "src/ui_frames/kel_frame_parameter_base.h"

namespace vantaro {

template <class TFrame>
class FrameQueue {
 public:
  struct Hooks {
    std::function<void(TFrame&)> openStarted;  // the current frame started opening
    std::function<void(TFrame&)> closed;       // it closed; it is still current
    std::function<void()> cleared;             // no frame is current; the next is not yet served
  };

  FrameQueue(const engine::Object& owner, Hooks hooks) : _owner(owner), _hooks(std::move(hooks)) {}
  FrameQueue(const FrameQueue&) = delete;
  FrameQueue& operator=(const FrameQueue&) = delete;

  // The frames, in hierarchy order.
  void SetFrames(std::vector<TFrame*> frames) {
    _frames.clear();
    for (TFrame* frame : frames) _frames.emplace_back(frame);
  }
  const std::vector<engine::Ref<TFrame>>& Frames() const { return _frames; }

  // The first live frame whose key equals `key` (exact, case-sensitive).
  TFrame* Find(std::string_view key) const {
    for (const engine::Ref<TFrame>& frame : _frames) {
      if (frame.Alive() && frame->ContextKey() == key) return frame.Get();
    }
    return nullptr;
  }

  TFrame* Current() const { return _current.Alive() ? _current.Get() : nullptr; }
  int WaitingCount() const { return static_cast<int>(_requests.size()); }

  // Opens the frame now when none is current (and none waits), else queues it.
  void Request(TFrame& frame, std::shared_ptr<KelFrameParameterBase> parameters) {
    _requests.push_back({engine::Ref<TFrame>(&frame), std::move(parameters)});
    ServeNext();
  }

  void CloseCurrent() {
    if (TFrame* current = Current()) current->Close();
  }

 private:
  struct OpenRequest {
    engine::Ref<TFrame> frame;
    std::shared_ptr<KelFrameParameterBase> parameters;
  };

  void ServeNext() {
    while (!Current() && !_requests.empty()) {
      OpenRequest request = std::move(_requests.front());
      _requests.pop_front();
      if (TFrame* frame = request.frame.Alive() ? request.frame.Get() : nullptr) {
        OpenNow(*frame, std::move(request.parameters));
      }
    }
  }

  void OpenNow(TFrame& frame, std::shared_ptr<KelFrameParameterBase> parameters) {
    _current = &frame;
    const engine::Ref<TFrame> ref(&frame);
    frame.OpenStarted.Subscribe(&_owner, [this, ref] {
      if (TFrame* f = ref.Get(); f && _hooks.openStarted) _hooks.openStarted(*f);
    });
    frame.Closed.Subscribe(&_owner, [this, ref] { OnClosed(ref); });
    frame.Open(std::move(parameters));
  }

  void OnClosed(const engine::Ref<TFrame>& ref) {
    TFrame* frame = ref.Get();
    if (!frame) return;
    frame->OpenStarted.UnSubscribeAll(&_owner);
    frame->Closed.UnSubscribeAll(&_owner);
    if (_hooks.closed) _hooks.closed(*frame);
    if (_current.Get() == frame) _current.Reset();
    if (_hooks.cleared) _hooks.cleared();
    ServeNext();
  }

  const engine::Object& _owner;
  Hooks _hooks;
  std::vector<engine::Ref<TFrame>> _frames;
  engine::Ref<TFrame> _current;
  std::deque<OpenRequest> _requests;
};

}  // namespace vantaro
