#pragma once
// Where the service stand-ins deliver their completions: a queue drained at the start of each
// frame, before any game code runs, so a completion always lands on the main thread and at a
// frame boundary. A delay simulates the service's latency in the runtime's real-time clock, so a
// headless run on the simulated clock delivers at exactly the same frame every time.
//
//   auto& dispatcher = runtime.GetService<MainThreadDispatcher>();
//   dispatcher.Post(0.3, [] { /* runs in the first frame 0.3 s or more from now */ });
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace vantaro {

class MainThreadDispatcher final : public engine::Service {
 public:
  explicit MainThreadDispatcher(engine::Runtime& runtime);
  ~MainThreadDispatcher() override;

  // Runs `work` in the first frame that begins at least `delaySeconds` of real time from now,
  // and never in the current frame. Work due in the same frame runs in the order it was posted.
  void Post(double delaySeconds, std::function<void()> work);

  int PendingCount() const { return static_cast<int>(_pending.size()); }

 private:
  struct Pending {
    double dueSeconds;
    std::int64_t postedFrame;
    std::uint64_t order;
    std::function<void()> work;
  };
  void RunDue();

  engine::Runtime& _runtime;
  engine::SubscriptionId _hook = 0;
  std::vector<Pending> _pending;
  std::uint64_t _nextOrder = 0;
};

}  // namespace vantaro
