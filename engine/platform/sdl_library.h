#pragma once
// SDL is started a part at a time (video for the window, haptics...), and each part counts its
// users. When the last part stops, SDL is shut down whole, so nothing of it outlives its use.
#include <cstdint>

namespace engine {

// False (with SDL's reason logged under `what`) when the part does not start.
bool StartSdl(std::uint32_t subsystems, const char* what);
void StopSdl(std::uint32_t subsystems);

}  // namespace engine
