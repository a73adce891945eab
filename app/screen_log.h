#pragma once
// What the window shows, told in the log: the first frame shown, each panel or popup once it has
// opened (it takes presses from then on), and, once, the first frame shown in which the main
// menu does, which is where a cold start ends:
//
//   first frame shown: LoadingPanel, 150 ms after start
//   screen open: MainMenuPanel at game second 2.41, frame 38
//   first interactive frame: the main menu, frame 38, 803 ms after start
//   start-up: window 95 ms, OpenGL 110 ms, devices 112 ms, scene 120 ms, first frame 150 ms, ...
//
// Call FramePresented() after each frame is shown, and Mark() as start-up passes its steps.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Runtime;
}

namespace vantaro {
class KelUIFrameBase;
}

namespace vantaro::app {

class ScreenLog {
 public:
  // `start`: the moment the process began, for the cold start's milliseconds.
  explicit ScreenLog(std::chrono::steady_clock::time_point start) : _start(start) {}

  void FramePresented(const engine::Runtime& runtime);
  // A step of start-up done now, told with the others once the main menu is reached.
  void Mark(std::string step);

 private:
  void Follow(KelUIFrameBase* frame, engine::Ref<KelUIFrameBase>& shown,
              const engine::Runtime& runtime);

  long long MillisecondsSinceStart() const;

  std::chrono::steady_clock::time_point _start;
  std::vector<std::pair<std::string, long long>> _steps;  // name, ms after start
  engine::Ref<KelUIFrameBase> _panel, _popup;             // the ones last logged, while still open
  bool _mainMenuReached = false;
  bool _firstFrameShown = false;
};

}  // namespace vantaro::app
