#pragma once
// Whether a frame longer than a fixed step is lived as several logic frames (see
// Runtime::Tick). A window turns it on: its frames last as long as the machine makes them, and
// a slow one must still read input and decide before every step. A headless run keeps one
// logic frame a frame (its frames are short and its reports stay as they were) unless it
// imitates a slow window.
//
//   runtime.GetService<engine::LogicFrameSettings>().splitLongFrames = true;
#include "engine/core/service.h"

namespace engine {

class Runtime;

struct LogicFrameSettings final : Service {
  explicit LogicFrameSettings(Runtime&) {}
  bool splitLongFrames = false;
};

}  // namespace engine
