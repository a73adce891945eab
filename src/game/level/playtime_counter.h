#pragma once
// How long a level has been played: a stopwatch started when the counter is made. Leaving the
// app stops it; coming back restarts it from zero, so the time reported is the time since the
// player last came back to the app (or since the start when they never left).
#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace vantaro {

class PlaytimeCounter {
 public:
  explicit PlaytimeCounter(engine::Runtime& runtime);
  ~PlaytimeCounter();
  PlaytimeCounter(const PlaytimeCounter&) = delete;
  PlaytimeCounter& operator=(const PlaytimeCounter&) = delete;

  double Seconds() const { return PlayTimeStopWatch.ElapsedSeconds(); }

  engine::Stopwatch PlayTimeStopWatch;

 private:
  void OnFocusChanged(bool hasFocus);

  engine::Runtime& _runtime;
  engine::SubscriptionId _focusSubscription = 0;
};

}  // namespace vantaro
