#pragma once
// Writes every press and release of the pointer as a pointer script (the --input format), one
// line as it happens, so even a killed run leaves its recording. It records what the game saw,
// from any source: the window, the built-in player, a script.
//
// Replaying a script sets the pointer at the first frame whose game time has reached the line's
// time, and the game sees it the frame after. So each change is written with the time of the
// frame before the one that saw it, rounded down to what a line can hold: replayed with the same
// seed, every press lands in the frame it landed in before.
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {
class Runtime;
}

namespace vantaro::app {

class PointerRecorder {
 public:
  // None, with `error` set, when the file cannot be written. Make it before the game scene.
  static std::unique_ptr<PointerRecorder> Open(engine::Runtime& runtime, const std::string& path,
                                               std::string& error);
  ~PointerRecorder();
  PointerRecorder(const PointerRecorder&) = delete;
  PointerRecorder& operator=(const PointerRecorder&) = delete;

  int EventCount() const { return _events; }

  // The latest time a line can hold that is not after `frameTime`.
  static double ScriptTime(double frameTime);

 private:
  PointerRecorder(engine::Runtime& runtime, std::ofstream out);
  void OnInput();

  engine::Runtime& _runtime;
  std::ofstream _out;
  engine::SubscriptionId _hook = 0;
  double _previousFrame = 0;
  double _frameBefore = 0;
  bool _warnedStillTime = false;
  int _events = 0;
};

}  // namespace vantaro::app
