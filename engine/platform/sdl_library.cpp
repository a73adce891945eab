/*
 * Starts SDL subsystems and stops them again, with a full SDL_Quit once SDL_WasInit reports that
 * none is left running.
 */
#include "engine/platform/sdl_library.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

bool StartSdl(std::uint32_t subsystems, const char* what) {
  if (SDL_InitSubSystem(subsystems) == 0) return true;
  Log::Error(std::string("cannot start ") + what + ": " + SDL_GetError());
  return false;
}

void StopSdl(std::uint32_t subsystems) {
  SDL_QuitSubSystem(subsystems);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine
