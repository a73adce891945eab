#pragma once
// Timed sequences as C++20 coroutines. A function returning `Routine` may
//   co_await WaitForSeconds{s};          // scaled seconds
//   co_await WaitForSecondsRealtime{s};  // real seconds, ignoring the time scale
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return ready; }};  // tested once a frame
//   (GCC 12 destroys the temporaries of a co_await expression twice: a condition that owns its
//   captures, like a Ref or a shared_ptr, must be built before the co_await:
//     WaitUntil ready{[target] { return !target || target->Ready(); }};
//     co_await ready;)
//   co_await OtherRoutine();             // runs it, resumes when it ends
// Started through Component::StartCoroutine, it runs to its first wait inside that call and
// resumes in the frame's sequence phase, after Update.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class Runtime;
struct RoutineState;

enum class WaitKind { None, ScaledSeconds, RealSeconds, Frame, Condition, Child };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double until = 0;        // time to reach, scaled or real
  std::int64_t frame = 0;  // frame to pass
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
};

class Routine {
 public:
  struct promise_type {
    WaitSpec wait;
    RoutineState* state = nullptr;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from the routine memory (routine_memory.h): no heap allocation once warm.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* frame, std::size_t bytes) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _handle = o._handle;
      o._handle = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over (to the scheduler).
  Handle Release() {
    Handle h = _handle;
    _handle = nullptr;
    return h;
  }
  bool Valid() const { return static_cast<bool>(_handle); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !_handle; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (_handle) {
      _handle.destroy();
      _handle = nullptr;
    }
  }
  Handle _handle;
};

struct RoutineState {
  Routine::Handle handle;
  std::shared_ptr<Lifeline> owner;  // the component that started it
  const Component* ownerComponent = nullptr;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

// What Component::StartCoroutine returns; empty once the routine ended or stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : _state(std::move(s)) {}
  bool IsRunning() const { return _state && !_state->done; }
  explicit operator bool() const { return IsRunning(); }
  void Reset() { _state.reset(); }
  const std::shared_ptr<RoutineState>& state() const { return _state; }

 private:
  std::shared_ptr<RoutineState> _state;
};

struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Runtime& runtime) : _runtime(runtime) {}
  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, const Component* owner);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopOwnedBy(const Component* owner);
  void StopAll();
  // The frame's sequence phase: resumes every routine whose wait is over.
  void ResumeDue();
  int RunningCount() const;

 private:
  friend class Routine;
  std::shared_ptr<RoutineState> Launch(Routine::Handle h, const Component* owner);
  bool IsDue(const WaitSpec& wait) const;
  void ResumeOnce(const std::shared_ptr<RoutineState>& state);
  void ResumeParentOf(const RoutineState& child);
  void Finish(RoutineState& state);

  Runtime& _runtime;
  std::vector<std::shared_ptr<RoutineState>> _routines;
  int _resuming = 0;
};

}  // namespace engine
