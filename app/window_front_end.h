#pragma once
// The window front end: the game in a portrait window, drawn through OpenGL with its UI, with
// sound (SDL_mixer) and haptics. Only this front end opens those devices; headless runs never
// touch them.
//
//   vantaro::app::WindowOptions window;
//   window.frames = options.frames;
//   return vantaro::app::RunWindowed(runtime, window, [&] { BuildFirstScene(runtime); });
//
// The runtime should run on a real clock. Returns the process exit code: 0 when the window
// was closed (or the frames ran out) and every screenshot asked for was written; 1 when the
// window or a screenshot failed, or the run ended before a timed screenshot was due; 2 when
// there is no display to open a window on (one line on stderr says so). Each screenshot
// written is logged with the game time and frame it shows. Escape closes the popup in front, or
// with none open quits; F11 switches full screen (the window does that itself).
#include <functional>
#include <string>
#include <vector>

#include "app/screenshot_options.h"
#include "engine/core/runtime.h"
#include "engine/platform/window.h"

namespace vantaro::app {

struct WindowOptions {
  engine::WindowSettings window;  // portrait 9:16, sized from the display, by default
  // Samples per pixel of the drawn frame; -1: 4, or none on a software rasteriser (there the
  // first multisampled frame costs a quarter of a second, each later one a good share more).
  int multisamples = -1;
  int frames = 0;          // stop after this many frames; 0: until the window is closed
  std::string screenshot;  // the last frame drawn goes to this PNG; empty: none
  std::vector<TimedScreenshot> timedScreenshots;  // each when game time reaches it
  std::function<void()> framePresented;           // after each frame is shown; may be empty
  // After each step of opening: "session", "window", "OpenGL", "devices", "scene"; may be empty.
  std::function<void(const char*)> startupStep;
  // The log console (its button at the left edge) and the debug options window (F1).
  bool devTools = false;
  bool debugOptionsShown = false;  // the debug options window open from the start
};

// Opens the window and its devices, calls `buildFirstScene` once they are ready (the UI then
// measures with the real fonts and the real screen size), and runs frames until done.
int RunWindowed(engine::Runtime& runtime, const WindowOptions& options,
                const std::function<void()>& buildFirstScene);

}  // namespace vantaro::app
