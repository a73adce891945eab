/*
 * Measures play time with a stopwatch that follows the app's focus events; the handler captures
 * this object, so the destructor has to remove it from the runtime.
 */
#include "src/game/level/playtime_counter.h"

namespace vantaro {

PlaytimeCounter::PlaytimeCounter(engine::Runtime& runtime) : _runtime(runtime) {
  PlayTimeStopWatch.Start();
  _focusSubscription =
      _runtime.FocusChanged.Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

PlaytimeCounter::~PlaytimeCounter() { _runtime.FocusChanged.UnSubscribe(_focusSubscription); }

void PlaytimeCounter::OnFocusChanged(bool hasFocus) {
  if (hasFocus) {
    PlayTimeStopWatch.Restart();
  } else {
    PlayTimeStopWatch.Stop();
  }
}

}  // namespace vantaro
