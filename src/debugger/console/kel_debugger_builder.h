#pragma once
// Lays the log console out on a canvas above every screen of the game (what a designer would
// place): the open button at the left edge, the window with its three tab buttons, the close
// button, and the log tab with its counters, its rows and the stack trace.
namespace engine {
class Runtime;
}

namespace vantaro {

class KelDebugger;

KelDebugger* BuildKelDebugger(engine::Runtime& runtime);

}  // namespace vantaro
