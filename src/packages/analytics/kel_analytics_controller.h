#pragma once
// The one place the game reports gameplay and monetisation events through. Each event fans
// out to the back ends listed in `analyticsToolsToInitialize`, in that order, each behind its
// adapter. Started by the start-up mediator once the platform's dependencies are confirmed;
// events sent before then are dropped with a log line, nothing is queued.
//
//   KelAnalyticsController::Instance()->SendCustomEvent(AnalyticsVocabulary::KeyCollected);
//   AnalyticsEvents::Send(AnalyticsVocabulary::CoinCollected);  // without holding the controller
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/packages/ad_revenue_report.h"
#include "src/packages/analytics/kel_analytics_adapter_base.h"
#include "src/packages/analytics/kel_analytics_parameter.h"
#include "src/packages/analytics/kel_analytics_types.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class KelAnalyticsController : public SingletonComponent<KelAnalyticsController> {
 public:
  // The store's marker that "Level20reached" went out: it is sent once per player.
  static constexpr std::string_view Level20ReachedEventSentKey = "kel_level20_reached_event_sent";

  // Designer-set: the back ends, in the order they are made and receive each event.
  std::vector<KelAnalyticsToolType> analyticsToolsToInitialize{KelAnalyticsToolType::GameAnalytics,
                                                               KelAnalyticsToolType::Firebase};
  // Designer-set: level numbers whose start sends "level_reached"; none by default.
  std::vector<int> _levelsNumbersForSendingLevelReachedEvent;

  static void Describe(engine::FieldList<KelAnalyticsController>& fields);

  // Once, from the start-up mediator.
  void Initialize();
  KelAnalyticsControllerStatus CurrentStatus() const { return _currentStatus; }
  const std::vector<std::unique_ptr<KelAnalyticsAdapterBase>>& EnabledAdapters() const {
    return _enabledAnalyticsAdapters;
  }

  void SendCustomEvent(std::string_view eventKey,
                       std::span<const KelAnalyticsParameter> parameters = {});
  void SendCustomEvent(std::string_view eventKey,
                       std::initializer_list<KelAnalyticsParameter> parameters) {
    SendCustomEvent(eventKey, std::span(parameters.begin(), parameters.size()));
  }
  // The level cycle's start and completion reports.
  void SendLevelCompletionEvent(const std::string& levelStatus, const std::string& outcomeReason,
                                int levelNumber, double time, bool isSuccessful);
  // A started interstitial or rewarded ad, by its format's name; reason "" for interstitials.
  void SendAdImpressionEvent(std::string_view adFormat, std::string_view reason);
  void SendAdRevenueEvent(const AdRevenueReport& info);
  // "Level20reached", the first time it is asked for while the controller is initialised.
  void SendLevel20ReachedEvent();
  // "level_reached" when the stored level number is one of the configured ones.
  void TrySendLevelReachedEvent();

  // The adapters a tool makes; a test may put its own in before Initialize.
  using AdapterFactory = std::function<std::unique_ptr<KelAnalyticsAdapterBase>(engine::Runtime&)>;
  void SetAdapterFactory(KelAnalyticsToolType tool, AdapterFactory factory);

 private:
  // False, with the line logged, before initialisation.
  bool CheckInitialized() const;
  // Calls `send` on every initialised adapter in order, warning about the others.
  template <class Send>
  void ForEachAdapter(const Send& send);
  const AdapterFactory* FactoryOf(KelAnalyticsToolType tool) const;

  KelAnalyticsControllerStatus _currentStatus = KelAnalyticsControllerStatus::NotInitialized;
  std::vector<std::unique_ptr<KelAnalyticsAdapterBase>> _enabledAnalyticsAdapters;
  std::vector<std::pair<KelAnalyticsToolType, AdapterFactory>> _analyticsToolConstructorCommands;
};

// Custom events for the parts of the game that do not hold the controller. Without an
// analytics controller in the run an event is dropped with the same line as before it started.
namespace AnalyticsEvents {

void Send(std::string_view eventKey, std::span<const KelAnalyticsParameter> parameters = {});
// "progress_car_offer_result": the car and whether the offer was taken (1 or 0).
void SendProgressCarOfferResult(std::string_view carId, bool isAccepted);
// "challenge_level_play_decision": the level entity's name without "(Clone)", the challenge
// kind's name, and whether it was skipped (1 or 0).
void SendChallengeLevelPlayDecision(std::string_view levelObjectName,
                                    std::string_view challengeType, bool isSkipped);

}  // namespace AnalyticsEvents

}  // namespace vantaro
