/*
 * Runs coroutines as sequences spread over frames. Launch takes a coroutine from Start or from a
 * routine awaiting it and runs it to its first wait. Each wait leaves a WaitSpec in the promise,
 * which ResumeDue later tests to decide whom to resume. A routine that ends or is stopped goes
 * through Finish, which destroys its frame; one that ends by itself then wakes its parent through
 * ResumeParentOf. They all share _routines, where finished entries may linger while _resuming is
 * above zero.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/routine_memory.h"
#include "engine/core/runtime.h"

namespace engine {

// Rethrows to learn the exception's type and goes no further: the coroutine then reaches its final
// suspend and counts as done, so a parent awaiting it carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("timed sequence failed: ") + e.what());
  } catch (...) {
    Log::Error("timed sequence failed");
  }
}

void* Routine::promise_type::operator new(std::size_t bytes) { return routine_memory::Take(bytes); }

void Routine::promise_type::operator delete(void* frame, std::size_t bytes) noexcept {
  routine_memory::Give(frame, bytes);
}

bool Routine::await_suspend(Handle parent) {
  RoutineScheduler& scheduler = Runtime::Current().routines();
  const RoutineState* parentState = parent.promise().state;
  // The child inherits the parent's owner, so StopOwnedBy and the owner check in ResumeDue reach
  // it too.
  auto child = scheduler.Launch(Release(), parentState ? parentState->ownerComponent : nullptr);
  if (child->done) return false;  // finished without waiting: carry on at once
  parent.promise().wait = WaitSpec{WaitKind::Child, 0, 0, {}, child};
  return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // The frame number makes even a zero wait last a frame: begun in frame 10, it is due at the
  // earliest in frame 11.
  h.promise().wait = WaitSpec{WaitKind::ScaledSeconds,
                              Runtime::Current().time().time + seconds,
                              Runtime::Current().time().frameCount,
                              {},
                              {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  h.promise().wait = WaitSpec{WaitKind::RealSeconds,
                              Runtime::Current().time().realtimeSinceStartup + seconds,
                              Runtime::Current().time().frameCount,
                              {},
                              {}};
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = WaitSpec{WaitKind::Frame, 0, Runtime::Current().time().frameCount, {}, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) {
  h.promise().wait = WaitSpec{
      WaitKind::Condition, 0, Runtime::Current().time().frameCount, std::move(condition), {}};
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
  if (!routine.Valid()) return {};
  return RoutineHandle(Launch(routine.Release(), owner));
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Routine::Handle h, const Component* owner) {
  auto state = std::allocate_shared<RoutineState>(routine_memory::Allocator<RoutineState>{});
  state->handle = h;
  state->ownerComponent = owner;
  if (owner) state->owner = owner->lifeline();
  // Must be set before the first resume: a routine that awaits another at once reads its own state
  // from the promise.
  h.promise().state = state.get();
  _routines.push_back(state);
  ResumeOnce(state);  // eager: run to the first wait now
  return state;
}

void RoutineScheduler::ResumeOnce(const std::shared_ptr<RoutineState>& state) {
  state->running = true;
  // Clears the wait just ended; the coroutine writes a new one if it suspends again.
  state->handle.promise().wait = WaitSpec{};
  state->handle.resume();
  state->running = false;
  if (state->handle.done() || state->stopped) {
    Finish(*state);
    ResumeParentOf(*state);
  }
}

void RoutineScheduler::ResumeParentOf(const RoutineState& child) {
  // The routine awaiting this one goes on in the same frame: nesting adds no delay.
  for (std::size_t i = 0; i < _routines.size(); ++i) {
    std::shared_ptr<RoutineState> parent = _routines[i];
    // A running parent is still inside its own await_suspend, which sees the finished child and
    // continues without help from here.
    if (parent->done || parent->running || !parent->handle) continue;
    const WaitSpec& wait = parent->handle.promise().wait;
    if (wait.kind == WaitKind::Child && wait.child.get() == &child) {
      ResumeOnce(parent);
      return;
    }
  }
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.done) return;
  state.done = true;
  // A frame can't be destroyed while it executes, so done is taken back and ResumeOnce calls
  // Finish again after the coroutine suspends.
  if (state.running) {
    state.stopped = true;  // stopped from inside: torn down when it next suspends
    state.done = false;
    return;
  }
  if (state.handle) {
    auto h = state.handle;
    // Cleared before destroy(), whose destructors of locals may call back into the scheduler and
    // must find this routine already finished.
    state.handle = nullptr;
    // A routine stopped while awaiting another takes it along; the awaited one goes first, as
    // it may refer to the waiting routine's locals.
    if (std::shared_ptr<RoutineState> awaited = h.promise().wait.child) Stop(awaited);
    h.destroy();
  }
  // ResumeDue walks the list by index, so erasing during its pass would shift entries and make it
  // skip some.
  if (_resuming == 0) {
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
  }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  state->stopped = true;
  Finish(*state);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  // Copy: stopping may run destructors that start or stop other routines.
  std::vector<std::shared_ptr<RoutineState>> owned;
  for (auto& s : _routines) {
    if (!s->done && s->ownerComponent == owner) owned.push_back(s);
  }
  for (auto& s : owned) Stop(s);
}

void RoutineScheduler::StopAll() {
  // A copy, because Finish may erase from _routines while this loop runs.
  auto all = _routines;
  for (auto& s : all) Stop(s);
  _routines.clear();
}

bool RoutineScheduler::IsDue(const WaitSpec& wait) const {
  const TimeState& t = _runtime.time();
  switch (wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::ScaledSeconds:
      return t.time >= wait.until && t.frameCount > wait.frame;
    case WaitKind::RealSeconds:
      return t.realtimeSinceStartup >= wait.until && t.frameCount > wait.frame;
    case WaitKind::Frame:
      return t.frameCount > wait.frame;
    case WaitKind::Condition:
      return wait.condition && wait.condition();
    case WaitKind::Child:
      // Covers a child stopped from outside: Stop doesn't wake the parent, so it resumes at the
      // next pass that tests it.
      return !wait.child || wait.child->done;
  }
  return true;
}

void RoutineScheduler::ResumeDue() {
  ++_resuming;
  // Routines launched during this pass land beyond count and are first tested in the next one.
  const std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState> state = _routines[i];
    if (state->done) continue;
    // Checked before the wait, so a condition that uses its owner isn't called once that owner is
    // being destroyed.
    if (state->owner && (!state->owner->object || state->owner->destroying)) {
      Stop(state);
      continue;
    }
    if (!IsDue(state->handle.promise().wait)) continue;
    ResumeOnce(state);
  }
  --_resuming;
  if (_resuming == 0) {
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
  }
}

// A parent and the child it awaits count as two; finished entries not yet erased are left out.
int RoutineScheduler::RunningCount() const {
  return static_cast<int>(
      std::count_if(_routines.begin(), _routines.end(), [](auto& s) { return !s->done; }));
}

}  // namespace engine
