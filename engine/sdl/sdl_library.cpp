/*
 * Opens SDL on first use, fills the function table and starts or stops its subsystems. Every entry
 * point goes through Loaded(), so they share one result.
 */
#include "engine/sdl/sdl_library.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

struct LoadedSdl {
  SdlFunctions functions;
  bool loaded = false;
  std::string error;
};

const LoadedSdl& Loaded() {
  // Built once, on the first call; a failure is kept too, and later calls report the same error
  // without trying again.
  static const LoadedSdl sdl = [] {
    LoadedSdl s;
    const SharedLibrary library = SharedLibrary::Open("libSDL2-2.0.so.0", s.error);
#define ENGINE_FIND(name) &&library.Find(#name, s.functions.name, s.error)
    s.loaded = library ENGINE_SDL_FUNCTIONS(ENGINE_FIND);
#undef ENGINE_FIND
    return s;
  }();
  return sdl;
}

}  // namespace

bool LoadSdl(const char* what) {
  if (Loaded().loaded) return true;
  Log::Error(std::string("cannot start ") + what + ": SDL cannot be loaded: " + Loaded().error);
  return false;
}

bool SdlAvailable() { return Loaded().loaded; }

const SdlFunctions& Sdl() { return Loaded().functions; }

bool StartSdl(std::uint32_t subsystems, const char* what) {
  if (!LoadSdl(what)) return false;
  if (Sdl().SDL_InitSubSystem(subsystems) == 0) return true;
  Log::Error(std::string("cannot start ") + what + ": " + Sdl().SDL_GetError());
  return false;
}

void StopSdl(std::uint32_t subsystems) {
  if (!Loaded().loaded) return;
  Sdl().SDL_QuitSubSystem(subsystems);
  // Zero means no subsystem is still in use.
  if (Sdl().SDL_WasInit(SDL_INIT_EVERYTHING) == 0) Sdl().SDL_Quit();
}

}  // namespace engine
