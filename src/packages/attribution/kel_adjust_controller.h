#pragma once
// Attribution: starts the attribution SDK, reports this game's two milestones (level 20
// reached, once per player; a return between 24 and 48 hours after the first launch, once per
// installation) and forwards every paid ad impression as an ad revenue record, followed for
// interstitial and rewarded ads by the format's event. Events are tracked by the six-character
// tokens of the build settings.
//
// Times are UTC from the runtime's clock: the first launch is stored as ISO 8601 UTC text, so
// a change of time zone or of daylight saving does not move the retention window.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/enum_names.h"
#include "src/packages/ad_revenue_report.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

enum class KelAdjustStatus : std::int32_t { NotInitialized = 0, Initialized = 1 };
enum class VantaroCustomEvents : std::int32_t { Level20Reached = 0, FirstDayRetention = 1 };

class KelAdjustController : public SingletonComponent<KelAdjustController> {
 public:
  static constexpr std::string_view FirstDayRetentionEventSent =
      "kel_first_day_retention_event_sent";
  static constexpr std::string_view FirstTimeOpenDate = "kel_first_time_open_date_key";
  // The store's marker that the level-20 event went out: it is sent once per player.
  static constexpr std::string_view Level20ReachedEventSent = "kel_level20_attribution_event_sent";
  static constexpr std::string_view AdRevenueSource = "applovin_max_sdk";
  static constexpr double FirstDayRetentionFromSeconds = 86400;
  static constexpr double FirstDayRetentionToSeconds = 172800;

  // Once, from the start-up mediator (when ads have started).
  void Initialize();
  KelAdjustStatus CurrentStatus() const { return _currentStatus; }

  // Tracks the event's token; false, with an error logged, when the table has none for it
  // (as before initialisation).
  bool SendVantaroCustomEvent(VantaroCustomEvents eventKey);
  // The level-20 event, the first time it is asked for while the controller can track it.
  void SendLevel20ReachedEvent();
  // From the start-up mediator for every paid ad impression.
  void ReportAdRevenue(const AdRevenueReport& info);

 private:
  void StoreFirstOpenIfNeeded(double now);
  void SendFirstDayRetentionIfDue(double now);
  std::string_view FormatEventToken(std::string_view adFormat) const;

  KelAdjustStatus _currentStatus = KelAdjustStatus::NotInitialized;
  std::map<VantaroCustomEvents, std::string> _vantaroCustomEventKeyDictionary;
};

}  // namespace vantaro
