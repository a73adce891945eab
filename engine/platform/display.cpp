#include "engine/platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/sdl/sdl_library.h"

namespace engine {
namespace {

// The video drivers that put a window on a screen; SDL falls back to others (offscreen,
// dummy) that start anywhere and show nothing.
constexpr std::string_view kWindowingDrivers[] = {"x11", "wayland"};
constexpr int kConnectionAttempts = 3;
constexpr std::chrono::milliseconds kBetweenAttempts{150};

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool HasDisplay(std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    return fail("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  if (!LoadSdl("the video system")) return fail("SDL could not be loaded");
  std::string driver;
  // A display server busy with many clients can refuse a connection for a moment; SDL then
  // falls back to its offscreen driver. A few tries apart tell that from a display that is not
  // there.
  for (int attempt = 0; attempt < kConnectionAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kBetweenAttempts);
    if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      return fail(std::string("SDL's video did not start: ") + Sdl().SDL_GetError());
    }
    const char* current = Sdl().SDL_GetCurrentVideoDriver();
    driver = current ? current : "";
    StopSdl(SDL_INIT_VIDEO);  // SDL counts its users: an open window keeps video up
    if (std::find(std::begin(kWindowingDrivers), std::end(kWindowingDrivers), driver) !=
        std::end(kWindowingDrivers)) {
      return true;
    }
  }
  return fail("SDL's video driver shows no windows: \"" + driver + "\"");
}

}  // namespace engine
