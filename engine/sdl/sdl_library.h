#pragma once
// SDL itself is opened the first time a part of it is wanted (a window, haptics, sound, fonts):
// a headless run never loads it, nor the dozens of libraries it pulls in. Its functions are
// then called through Sdl().
//
// SDL is started a part at a time (video for the window, haptics...), and each part counts its
// users. When the last part stops, SDL is shut down whole, so nothing of it outlives its use.
#include <SDL.h>

#include <cstdint>

#include "engine/sdl/shared_library.h"

namespace engine {

#define ENGINE_SDL_FUNCTIONS(X) \
  X(SDL_InitSubSystem)          \
  X(SDL_QuitSubSystem)          \
  X(SDL_WasInit)                \
  X(SDL_Quit)                   \
  X(SDL_GetError)               \
  X(SDL_SetHint)                \
  X(SDL_GetCurrentVideoDriver)  \
  X(SDL_CreateWindow)           \
  X(SDL_DestroyWindow)          \
  X(SDL_GetWindowSize)          \
  X(SDL_SetWindowSize)          \
  X(SDL_GetWindowFlags)         \
  X(SDL_SetWindowFullscreen)    \
  X(SDL_GL_ResetAttributes)     \
  X(SDL_GL_SetAttribute)        \
  X(SDL_GL_CreateContext)       \
  X(SDL_GL_DeleteContext)       \
  X(SDL_GL_SetSwapInterval)     \
  X(SDL_GL_GetDrawableSize)     \
  X(SDL_GL_SwapWindow)          \
  X(SDL_PollEvent)              \
  X(SDL_StartTextInput)         \
  X(SDL_StopTextInput)          \
  X(SDL_IsTextInputActive)      \
  X(SDL_NumHaptics)             \
  X(SDL_HapticOpen)             \
  X(SDL_HapticClose)            \
  X(SDL_HapticRumbleInit)       \
  X(SDL_HapticRumblePlay)       \
  X(SDL_RWFromConstMem)         \
  X(SDL_LockSurface)            \
  X(SDL_UnlockSurface)          \
  X(SDL_FreeSurface)            \
  X(SDL_GetDisplayUsableBounds) \
  X(SDL_GetWindowDisplayIndex)  \
  X(SDL_GetWindowPosition)      \
  X(SDL_CreateThread)           \
  X(SDL_WaitThread)

struct SdlFunctions {
  ENGINE_SDL_FUNCTIONS(ENGINE_DECLARE_LIBRARY_FUNCTION)
};

// False (with the reason logged under `what`) when SDL cannot be loaded.
bool LoadSdl(const char* what);
// The same, quietly.
bool SdlAvailable();
// SDL's functions; only after LoadSdl (or StartSdl) succeeded.
const SdlFunctions& Sdl();

// Loads SDL and starts the part; false (with SDL's reason logged under `what`) when it does not
// start.
bool StartSdl(std::uint32_t subsystems, const char* what);
void StopSdl(std::uint32_t subsystems);

}  // namespace engine
