/*
 * Starts the attribution service and decides which events reach it. Initialize fills the token
 * table, starts the service and stores the first launch time before it checks the retention
 * window, because that check needs all three. Each milestone has a marker in the player
 * preferences, read before sending and set once SendVantaroCustomEvent returns true. Ad revenue
 * goes straight to the service and uses neither the table nor the markers.
 */
#include "src/packages/attribution/kel_adjust_controller.h"

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "src/logger/kel_logger.h"
#include "src/packages/attribution/sdk/local_attribution_service.h"
#include "src/packages/build_settings/kel_build_settings.h"
#include "src/packages/sdk/json_text.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

static const engine::RegisterComponent<KelAdjustController> kKelAdjustControllerComponent{
    "KelAdjustController"};

void KelAdjustController::Initialize() {
  if (_currentStatus == KelAdjustStatus::Initialized) {
    KelLogger::Log("KelAdjustController is already initialized", KelLogger::LogType::Warning);
    return;
  }
  const BuildSettings& settings = KelBuildSettings::Current();
  // Until this table is filled, SendVantaroCustomEvent finds no token and returns false. A token
  // left empty in the settings is still entered here and refused at sending.
  _vantaroCustomEventKeyDictionary = {
      {VantaroCustomEvents::Level20Reached, settings.attributionEventTokens.level20Reached},
      {VantaroCustomEvents::FirstDayRetention, settings.attributionEventTokens.firstDayRetention},
  };
  runtime().GetService<LocalAttributionService>().Start(
      settings.attributionAppToken, LocalAttributionService::kProductionEnvironment);
  _currentStatus = KelAdjustStatus::Initialized;

  // One clock reading serves both steps, so on a first launch the time passed is about zero and no
  // retention event goes out.
  const double now = runtime().clock().WallSeconds();
  StoreFirstOpenIfNeeded(now);
  SendFirstDayRetentionIfDue(now);
}

void KelAdjustController::StoreFirstOpenIfNeeded(double now) {
  const std::string stored = KelPlayerDataManager::GetStringPlayerPref(FirstTimeOpenDate);
  if (!stored.empty()) {
    double parsed = 0;
    // A readable time is never overwritten, which keeps the retention window fixed. An empty or
    // unreadable one is replaced by now, and the window starts again from there.
    if (ParseUtcTime(stored, parsed)) return;
    KelLogger::Log(fmt::format("The stored first launch time '{0}' is not a UTC time; the first "
                               "launch counts from now",
                               stored),
                   KelLogger::LogType::Warning);
  }
  KelPlayerDataManager::SetStringPlayerPref(FirstTimeOpenDate, UtcTimeString(now));
}

void KelAdjustController::SendFirstDayRetentionIfDue(double now) {
  if (KelPlayerDataManager::GetBooleanPlayerPref(FirstDayRetentionEventSent, false)) return;
  double firstOpen = now;
  ParseUtcTime(KelPlayerDataManager::GetStringPlayerPref(FirstTimeOpenDate), firstOpen);
  const double passed = now - firstOpen;
  LogDebug(fmt::format("Time Passed Since First Open: {0}", passed));
  // Both ends count as inside the window. With 90000 seconds passed the event is sent; with 80000
  // or 172801 it is not. The check runs only from Initialize, so a session that crosses the
  // 24-hour mark sends nothing until a later start that still falls within the window.
  if (passed < FirstDayRetentionFromSeconds || passed > FirstDayRetentionToSeconds) return;
  LogDebug("Sending First Day Retention Event");
  if (SendVantaroCustomEvent(VantaroCustomEvents::FirstDayRetention)) {
    KelPlayerDataManager::SetBooleanPlayerPref(FirstDayRetentionEventSent, true);
  }
}

bool KelAdjustController::SendVantaroCustomEvent(VantaroCustomEvents eventKey) {
  const auto token = _vantaroCustomEventKeyDictionary.find(eventKey);
  // A missing entry and an empty token are treated alike. The false result keeps the caller from
  // setting its marker, so the event can be tried again later.
  if (token == _vantaroCustomEventKeyDictionary.end() || token->second.empty()) {
    KelLogger::Log("Event you are trying to send has no eventKey defined in the dictionary",
                   KelLogger::LogType::Error);
    return false;
  }
  runtime().GetService<LocalAttributionService>().TrackEvent(token->second);
  return true;
}

void KelAdjustController::SendLevel20ReachedEvent() {
  if (KelPlayerDataManager::GetBooleanPlayerPref(Level20ReachedEventSent, false)) return;
  if (SendVantaroCustomEvent(VantaroCustomEvents::Level20Reached)) {
    KelPlayerDataManager::SetBooleanPlayerPref(Level20ReachedEventSent, true);
  }
}

// The match is exact, case included: "Rewarded" gives its token, while "rewarded" or "Banner"
// gives an empty view, and ReportAdRevenue then tracks no event after the revenue record.
std::string_view KelAdjustController::FormatEventToken(std::string_view adFormat) const {
  const AttributionEventTokens& tokens = KelBuildSettings::Current().attributionEventTokens;
  if (adFormat == "Rewarded") return tokens.rewardedAdRevenue;
  if (adFormat == "Interstitial") return tokens.interstitialAdRevenue;
  return {};
}

void KelAdjustController::ReportAdRevenue(const AdRevenueReport& info) {
  LogDebug(fmt::format(
      "Rewarded ad revenue collected:\nAdapterName: {0}KelAdType: {1}Revenue: {2}NetworkName: "
      "{3}AdUnitIdentifier: {4}Placement: {5}WatchedRewardedCount: {6}",
      info.adapterName, info.adFormat, info.revenue, info.networkName, info.adUnitIdentifier,
      info.placement, info.impressionCount));
  LocalAttributionService& service = runtime().GetService<LocalAttributionService>();
  service.TrackAdRevenue({.source = std::string(AdRevenueSource),
                          .revenue = info.revenue,
                          .currency = info.currency,
                          .impressionCount = info.impressionCount,
                          .network = info.networkName,
                          .unit = info.adUnitIdentifier,
                          .placement = info.placement});
  const std::string_view token = FormatEventToken(info.adFormat);
  if (!token.empty()) service.TrackEvent(token);
}

}  // namespace vantaro
