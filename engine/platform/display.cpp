#include "engine/platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/sdl/sdl_library.h"

namespace engine {
namespace {

// The video drivers that put a window on a screen; SDL falls back to others (offscreen,
// dummy) that start anywhere and show nothing.
constexpr std::string_view kWindowingDrivers[] = {"x11", "wayland"};

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool HasDisplay() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
  if (!LoadSdl("the video system")) return false;
  if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = Sdl().SDL_GetCurrentVideoDriver();
  const bool windowing =
      driver && std::find(std::begin(kWindowingDrivers), std::end(kWindowingDrivers),
                          std::string_view(driver)) != std::end(kWindowingDrivers);
  StopSdl(SDL_INIT_VIDEO);  // SDL counts its users: an open window keeps video up
  return windowing;
}

}  // namespace engine
