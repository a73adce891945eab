#pragma once
// The debug options window (Dear ImGui) drawn over the game's UI, shown and hidden with F1. It
// reads the same pointer and keys as the game, through the engine's window, and draws with
// ImGui's OpenGL 3 back end in the window's context. Without Dear ImGui in the build the UI
// overlay comes back unchanged, with one line logged.
#include <memory>

namespace engine {
class GlOverlay;
class Runtime;
class Window;
}  // namespace engine

namespace vantaro::app {

// `below` is drawn first (the game's UI). Shown at once when `shownAtStart`.
std::unique_ptr<engine::GlOverlay> WithDebugOptionsWindow(engine::Runtime& runtime,
                                                          engine::Window& window,
                                                          std::unique_ptr<engine::GlOverlay> below,
                                                          bool shownAtStart);

}  // namespace vantaro::app
