/*
 * Post stamps work with a due time, the current frame number and a running order number; RunDue,
 * hooked to the engine's input phase, takes out what is due and runs it. Both read the same
 * runtime clock.
 */
#include "src/packages/sdk/main_thread_dispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vantaro {

MainThreadDispatcher::MainThreadDispatcher(engine::Runtime& runtime) : _runtime(runtime) {
  _hook = _runtime.Hook(engine::Phase::Input).Subscribe([this] { RunDue(); });
}

MainThreadDispatcher::~MainThreadDispatcher() {
  // The hook captures `this`, so it has to go before the object does.
  _runtime.Hook(engine::Phase::Input).UnSubscribe(_hook);
}

void MainThreadDispatcher::Post(double delaySeconds, std::function<void()> work) {
  const engine::TimeState& time = _runtime.time();
  // A negative delay counts as zero.
  _pending.push_back({time.realtimeSinceStartup + std::max(0.0, delaySeconds), time.frameCount,
                      _nextOrder++, std::move(work)});
}

void MainThreadDispatcher::RunDue() {
  const engine::TimeState& time = _runtime.time();
  // The frame test holds back work posted in this frame even at zero delay; the 1e-9 s slack keeps
  // rounding from costing a frame.
  auto isDue = [&](const Pending& p) {
    return p.postedFrame < time.frameCount && p.dueSeconds <= time.realtimeSinceStartup + 1e-9;
  };
  auto firstDue = std::stable_partition(_pending.begin(), _pending.end(),
                                        [&](const Pending& p) { return !isDue(p); });
  if (firstDue == _pending.end()) return;
  std::vector<Pending> due(std::make_move_iterator(firstDue),
                           std::make_move_iterator(_pending.end()));
  // Due entries leave the queue before they run, because work may call Post and grow _pending.
  _pending.erase(firstDue, _pending.end());
  // Earlier deadlines first, then posting order; work posted while this runs waits for the
  // next frame.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.dueSeconds != b.dueSeconds ? a.dueSeconds < b.dueSeconds : a.order < b.order;
  });
  for (auto& p : due) p.work();
}

}  // namespace vantaro
