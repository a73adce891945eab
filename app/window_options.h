#pragma once
// The command-line options of the window:
//   --window WxH   the window's size in screen points (default: 9:16, 90 % of the display's
//                  usable height); for screenshots and tests
//   --multisamples N  samples per pixel of the drawn frame (default: 4, or none on a software
//                  rasteriser, which would spend a quarter of a second more on the first frame)
// and the help's note of the window's keys. Register --headless first.
#include <CLI/CLI.hpp>

#include "engine/platform/window_size.h"

namespace vantaro::app {

// The keys the window answers to, as the help and the README tell them.
inline constexpr const char* kWindowKeys =
    "Window keys: F11 full screen on and off; Escape closes the popup in front, or quits the "
    "game (progress is kept).";

// `multisamples` stays -1 unless given: the front end's choice.
void AddWindowOptions(CLI::App& app, engine::WindowSize& windowSize, int& multisamples);

}  // namespace vantaro::app
