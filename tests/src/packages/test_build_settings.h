#pragma once
// Build settings for tests: every key filled with a recognisable value, the tokens the game
// ships with.
#include "engine/core/runtime.h"
#include "src/packages/build_settings/kel_build_settings.h"
#include "tests/src/game/data/held_record.h"

namespace vantaro::testing {

inline BuildSettings TestBuildSettings() {
  BuildSettings settings;
  settings.adNetworkSdkKey = "test-ad-sdk-key";
  settings.gameAnalyticsGameKey = "test-game-key";
  settings.gameAnalyticsSecretKey = "test-secret-key";
  settings.attributionAppToken = "testapptoken";
  settings.attributionEventTokens = {"qk4zam", "wp7hne", "tc2vrx", "mj8lse"};
  settings.notificationAppId = "test-notification-app";
  settings.privacyPolicyAddress = "https://vantaro.example/privacy";
  return settings;
}

// A holder of them in the scene, as the game scene has one.
inline KelBuildSettings* AddBuildSettings(engine::Runtime& runtime,
                                          BuildSettings settings = TestBuildSettings()) {
  auto* holder = runtime.CreateEntity("BuildSettings")->AddComponent<KelBuildSettings>();
  holder->settings = Held(std::move(settings));
  return holder;
}

}  // namespace vantaro::testing
