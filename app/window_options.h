#pragma once
// The command-line options of the window:
//   --window WxH   the window's size in screen points (default: 9:16, 90 % of the display's
//                  usable height); for screenshots and tests
// and the help's note of the window's keys. Register --headless first.
#include <CLI/CLI.hpp>

#include "engine/platform/window_size.h"

namespace vantaro::app {

// The keys the window answers to, as the help and the README tell them.
inline constexpr const char* kWindowKeys =
    "Window keys: F11 full screen on and off; Escape closes the popup in front, or quits the "
    "game (progress is kept).";

void AddWindowOptions(CLI::App& app, engine::WindowSize& windowSize);

}  // namespace vantaro::app
