#pragma once
// A short rumble on the first haptic device, for the game's feedback. Silent until the window
// front end opens it, and silent for good where there is no device, so game code calls it
// the same way in every run.
#include "engine/core/runtime.h"

struct _SDL_Haptic;

namespace engine {

class Haptics final : public Service {
 public:
  explicit Haptics(Runtime&) {}
  Haptics() = default;
  ~Haptics() override;

  // Looks for a device; true when one answers.
  bool Open();
  bool HasDevice() const { return _device != nullptr; }
  // strength 0..1 (clamped); nothing without a device.
  void Rumble(float strength, int milliseconds);

 private:
  _SDL_Haptic* _device = nullptr;
  bool _subsystemStarted = false;
};

}  // namespace engine
