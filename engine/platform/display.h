#pragma once
// Whether this process can open a window: a display server is named (DISPLAY or
// WAYLAND_DISPLAY) and SDL's video starts on it with a driver that shows windows (not its
// offscreen fallback). Headless runs never call this, so they never touch the video system.
namespace engine {

bool HasDisplay();

}  // namespace engine
