#pragma once
// Lays the log console out on a canvas above every screen of the game (what a designer would
// place): the open button at the left edge, the window with its three tab buttons, the close
// button, the system tab's lines, the log tab with its counters, its rows and the stack trace,
// and the control tab's buttons. `windowPoints`, when given, tells the window's size in screen
// points (the window's owner must outlive the frames that ask).
#include <functional>

#include "engine/core/math.h"

namespace engine {
class Runtime;
}

namespace vantaro {

class KelDebugger;

KelDebugger* BuildKelDebugger(engine::Runtime& runtime,
                              std::function<glm::ivec2()> windowPoints = {});

}  // namespace vantaro
