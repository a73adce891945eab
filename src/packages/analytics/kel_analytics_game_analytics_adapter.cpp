/*
 * Starts the usage analytics SDK with the two keys of the current build settings, then marks the
 * adapter initialised; the SDK's start returns no result, so an empty key does not change that
 * state.
 */
#include "src/packages/analytics/kel_analytics_game_analytics_adapter.h"

#include "engine/core/runtime.h"
#include "src/packages/analytics/sdk/local_game_analytics_sdk.h"
#include "src/packages/build_settings/kel_build_settings.h"

namespace vantaro {

void KelAnalyticsGameAnalyticsAdapter::Initialize() {
  const BuildSettings& settings = KelBuildSettings::Current();
  runtime().GetService<LocalGameAnalyticsSdk>().Initialize(settings.gameAnalyticsGameKey,
                                                           settings.gameAnalyticsSecretKey);
  SetCurrentState(KelAnalyticsAdapterState::Initialized);
}

}  // namespace vantaro
