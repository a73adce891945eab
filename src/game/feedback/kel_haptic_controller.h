#pragma once
// Haptic feedback for the game's moments. The device's haptics are reached through a player
// the window front end sets; headless runs set none, and then nothing happens.
#include <functional>

namespace vantaro {

// The platform's preset patterns.
enum class HapticPreset {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

class KelHapticController {
 public:
  // The settings popup's vibration switch (on by default); haptics play only while it is on.
  static constexpr const char* VibrationEnabledPrefKey = "VibrationEnabled";

  using HapticPlayer = std::function<void(HapticPreset)>;
  // Set by the front end that can vibrate; an empty player turns haptics off.
  static void SetHapticPlayer(HapticPlayer player);

  // A car merged into traffic: the "success" preset.
  static void DoCarJoinedRoadHaptic();
  // A lot car crashed: the "failure" preset.
  static void DoCrashHaptic();

 private:
  static void Play(HapticPreset preset);

  static inline HapticPlayer _player;
};

}  // namespace vantaro
