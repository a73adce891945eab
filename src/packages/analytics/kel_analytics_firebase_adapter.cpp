/*
 * Turns the game's analytics calls into named events with typed parameters and passes them to
 * LocalAnalyticsService. The Send methods share one path: return unless Initialize has set the
 * state, build a list of wire parameters, and hand it to LogEvent. Nothing is queued, so an event
 * that comes before initialisation is lost. The wire parameters only view the callers' texts,
 * which therefore have to stay alive until LogEvent returns.
 */
#include "src/packages/analytics/kel_analytics_firebase_adapter.h"

#include <array>
#include <vector>

#include "engine/core/runtime.h"
#include "src/logger/kel_logger.h"
#include "src/packages/analytics/analytics_vocabulary.h"
#include "src/packages/analytics/sdk/local_analytics_service.h"

namespace vantaro {

namespace V = AnalyticsVocabulary;
using Wire = AnalyticsWireParameter;

namespace {

// The variant holds one of three types, so once Text and Integer have both given null, Floating is
// not null and can be dereferenced. A fourth type in the variant would need its own branch here.
// The result views the parameter's key and text, so the parameter must outlive it.
Wire ToWire(const KelAnalyticsParameter& parameter) {
  if (const std::string* text = parameter.Text())
    return Wire::OfText(parameter.parameterKey, *text);
  if (const std::int64_t* integer = parameter.Integer()) {
    return Wire::OfInteger(parameter.parameterKey, *integer);
  }
  return Wire::OfFloating(parameter.parameterKey, *parameter.Floating());
}

}  // namespace

KelAnalyticsFirebaseAdapter::KelAnalyticsFirebaseAdapter(engine::Runtime& runtime)
    : KelAnalyticsAdapterBase(runtime), _service(runtime.GetService<LocalAnalyticsService>()) {}

// The platform was started by the start-up mediator's dependency check.
void KelAnalyticsFirebaseAdapter::Initialize() {
  SetCurrentState(KelAnalyticsAdapterState::Initialized);
}

void KelAnalyticsFirebaseAdapter::SendLevelCompletionEvent(const std::string& levelStatus,
                                                           const std::string& outcomeReason,
                                                           int levelNumber, double time,
                                                           bool isSuccessful) {
  LogDebug("Firebase trying to send Level Completion event...");
  // The debug line above comes before this check, so "trying to send" without a matching "sent" in
  // the log marks an event dropped for want of initialisation.
  if (!IsInitialized()) return;
  const std::array parameters{
      Wire::OfText(V::ItemId, V::LevelTaskEvent),
      Wire::OfText(V::LevelTaskStatus, levelStatus),
      Wire::OfInteger(V::LevelTaskIndex, levelNumber),
      Wire::OfFloating(V::LevelTaskTime, time),
      Wire::OfText(V::LevelTaskOutcome, isSuccessful ? V::Successful : V::Failed),
      Wire::OfText(V::LevelTaskOutcomeReason, outcomeReason),
  };
  // Logged before the flush below, so that a completed level's own event is among the lines handed
  // to the disk.
  _service.LogEvent(V::LevelTaskEvent, parameters);
  LogDebug("Firebase Level Completion event sent.");
  // A level's end is a quiet moment: what the level gathered goes to the disk now.
  if (levelStatus == V::CompleteStatus) _service.Flush();
}

void KelAnalyticsFirebaseAdapter::SendAdImpressionEvent(std::string_view adFormat,
                                                        std::string_view reason) {
  LogDebug("Firebase trying to send Ad Impression event...");
  if (!IsInitialized()) return;
  const std::array parameters{
      Wire::OfText(V::AdType, adFormat),
      Wire::OfText(V::RewardedSource, reason),
  };
  _service.LogEvent(V::AdImpression, parameters);
  LogDebug("Firebase Ad Impression event sent.");
}

void KelAnalyticsFirebaseAdapter::SendAdRevenueEvent(const AdRevenueReport& info) {
  LogDebug("Firebase trying to send Ad Revenue event...");
  if (!IsInitialized()) return;
  // The report's currency and impression count are left out of this event; the attribution record
  // carries them.
  const std::array parameters{
      Wire::OfText(V::Network, info.networkName),     Wire::OfText(V::Placement, info.placement),
      Wire::OfFloating(V::Revenue, info.revenue),     Wire::OfText(V::Unit, info.adUnitIdentifier),
      Wire::OfText(V::AdapterName, info.adapterName), Wire::OfText(V::KelAdType, info.adFormat),
  };
  _service.LogEvent(V::AdRevenue, parameters);
  LogDebug("Firebase Ad Revenue event sent.");
}

void KelAnalyticsFirebaseAdapter::SendLevelReachedEvent(int levelNumber) {
  LogDebug("Firebase trying to send Level Reached event...");
  if (!IsInitialized()) return;
  const std::array parameters{Wire::OfInteger(V::LevelNumber, levelNumber)};
  _service.LogEvent(V::LevelReached, parameters);
  LogDebug("Firebase Level Reached event sent.");
}

// Sent once, with its parameters as their senders typed them.
void KelAnalyticsFirebaseAdapter::SendCustomEvent(
    std::string_view eventKey, std::span<const KelAnalyticsParameter> parameters) {
  if (!IsInitialized()) return;
  // Up to eight parameters are converted in a fixed array, which spares a heap allocation for the
  // list; nine or more take the vector below.
  constexpr std::size_t kOnStack = 8;
  if (parameters.size() <= kOnStack) {
    std::array<Wire, kOnStack> wire;
    for (std::size_t i = 0; i < parameters.size(); ++i) wire[i] = ToWire(parameters[i]);
    // The span is cut to the real count. With three parameters the array still has eight entries,
    // and the five unused ones would otherwise be written as text members without a name.
    _service.LogEvent(eventKey, std::span(wire.data(), parameters.size()));
    return;
  }
  std::vector<Wire> wire;
  wire.reserve(parameters.size());
  for (const KelAnalyticsParameter& parameter : parameters) wire.push_back(ToWire(parameter));
  _service.LogEvent(eventKey, wire);
}

}  // namespace vantaro
