#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/sdl_library.h"

namespace engine {

Haptics::~Haptics() {
  if (_device) Sdl().SDL_HapticClose(_device);
  if (_subsystemStarted) StopSdl(SDL_INIT_HAPTIC);
}

bool Haptics::Open() {
  if (_device) return true;
  if (!_subsystemStarted) {
    // Quietly: no haptics is the common case on a desktop.
    if (!SdlAvailable() || Sdl().SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    _subsystemStarted = true;
  }
  if (Sdl().SDL_NumHaptics() <= 0) return false;
  _device = Sdl().SDL_HapticOpen(0);
  if (!_device) return false;
  if (Sdl().SDL_HapticRumbleInit(_device) != 0) {  // a device that cannot rumble is no use here
    Sdl().SDL_HapticClose(_device);
    _device = nullptr;
  }
  return _device != nullptr;
}

void Haptics::Rumble(float strength, int milliseconds) {
  if (!_device || milliseconds <= 0) return;
  Sdl().SDL_HapticRumblePlay(_device, std::clamp(strength, 0.0f, 1.0f),
                             static_cast<Uint32>(milliseconds));
}

}  // namespace engine
