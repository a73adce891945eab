#pragma once
// Whether this process can open a window: a display server is named (DISPLAY or
// WAYLAND_DISPLAY) and SDL's video starts on it with a driver that shows windows (not its
// offscreen fallback). Headless runs never call this, so they never touch the video system.
#include <string>

namespace engine {

// `why`, when given, gets the reason there is none (SDL's own words when its video would not
// start on the named display).
bool HasDisplay(std::string* why = nullptr);

}  // namespace engine
