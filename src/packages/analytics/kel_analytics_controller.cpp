/*
 * Passes each analytics event to the adapters of the enabled back ends. Initialize has to run
 * first: it makes an adapter for each listed tool that has a factory, and until then a send is
 * logged and dropped. Afterwards a send logs its values and goes through ForEachAdapter, which
 * also checks the state of each adapter. The two level milestone events add conditions of their
 * own, one from a stored marker and one from the current level. The functions in AnalyticsEvents
 * find the controller through its singleton and end in the same SendCustomEvent.
 */
#include "src/packages/analytics/kel_analytics_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/runtime.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/logger/kel_logger.h"
#include "src/packages/analytics/analytics_vocabulary.h"
#include "src/packages/analytics/kel_analytics_firebase_adapter.h"
#include "src/packages/analytics/kel_analytics_game_analytics_adapter.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

static const engine::RegisterComponent<KelAnalyticsController> kKelAnalyticsControllerComponent{
    "KelAnalyticsController"};

namespace {

constexpr std::string_view kNotInitialized = "KelAnalyticsController not initialized yet.";

}  // namespace

// The described names are strings separate from the member pointers, so renaming a member does not
// change the name given here.
void KelAnalyticsController::Describe(engine::FieldList<KelAnalyticsController>& fields) {
  fields.Add("analyticsToolsToInitialize", &KelAnalyticsController::analyticsToolsToInitialize)
      .Add("_levelsNumbersForSendingLevelReachedEvent",
           &KelAnalyticsController::_levelsNumbersForSendingLevelReachedEvent);
}

// Replaces the factory of a known tool in place, so the table holds at most one entry per tool.
// Adapters already made are not touched; a new factory matters only to a later Initialize.
void KelAnalyticsController::SetAdapterFactory(KelAnalyticsToolType tool, AdapterFactory factory) {
  for (auto& [known, made] : _analyticsToolConstructorCommands) {
    if (known == tool) {
      made = std::move(factory);
      return;
    }
  }
  _analyticsToolConstructorCommands.emplace_back(tool, std::move(factory));
}

// The result points into the table and is good only until the next SetAdapterFactory, which may
// move the entries or replace the function.
const KelAnalyticsController::AdapterFactory* KelAnalyticsController::FactoryOf(
    KelAnalyticsToolType tool) const {
  for (const auto& [known, factory] : _analyticsToolConstructorCommands) {
    if (known == tool) return &factory;
  }
  return nullptr;
}

void KelAnalyticsController::Initialize() {
  // A repeated call stops here, so adapters are not made a second time.
  if (_currentStatus == KelAnalyticsControllerStatus::Initialized) {
    KelLogger::Log("KelAnalyticsController is already initialized", KelLogger::LogType::Warning);
    return;
  }
  runtime().DontDestroyOnLoad(&entity());
  // The defaults fill only the gaps, so a factory set before Initialize is kept.
  if (!FactoryOf(KelAnalyticsToolType::GameAnalytics)) {
    SetAdapterFactory(KelAnalyticsToolType::GameAnalytics,
                      &KelAnalyticsAdapterBase::Create<KelAnalyticsGameAnalyticsAdapter>);
  }
  if (!FactoryOf(KelAnalyticsToolType::Firebase)) {
    SetAdapterFactory(KelAnalyticsToolType::Firebase,
                      &KelAnalyticsAdapterBase::Create<KelAnalyticsFirebaseAdapter>);
  }
  _enabledAnalyticsAdapters.clear();
  // List order becomes sending order. A tool without a factory is passed over silently, and a tool
  // listed twice gets two adapters, each receiving every event sent to ready adapters.
  for (KelAnalyticsToolType tool : analyticsToolsToInitialize) {
    if (const AdapterFactory* factory = FactoryOf(tool)) {
      _enabledAnalyticsAdapters.push_back((*factory)(runtime()));
    }
  }
  // Says only that the adapters have been made. One whose own state is not Initialized stays in
  // the list, and ForEachAdapter leaves it out.
  _currentStatus = KelAnalyticsControllerStatus::Initialized;
  LogDebug("Kel Analytics Controller Initialized.");
}

bool KelAnalyticsController::CheckInitialized() const {
  if (_currentStatus == KelAnalyticsControllerStatus::Initialized) return true;
  LogDebug(kNotInitialized);
  return false;
}

template <class Send>
void KelAnalyticsController::ForEachAdapter(const Send& send) {
  for (const std::unique_ptr<KelAnalyticsAdapterBase>& adapter : _enabledAnalyticsAdapters) {
    // The state is read again for each event, so an adapter that becomes ready late joins from the
    // next one; what it missed is not sent again.
    if (adapter->CurrentState() == KelAnalyticsAdapterState::Initialized) {
      send(*adapter);
    } else {
      KelLogger::Log(
          fmt::format("Adapter with the type of {0} is not initialized yet.", adapter->Name()),
          KelLogger::LogType::Warning);
    }
  }
}

// The key and parameters are views handed on without a copy here, so the caller's data has to live
// until the call returns.
void KelAnalyticsController::SendCustomEvent(std::string_view eventKey,
                                             std::span<const KelAnalyticsParameter> parameters) {
  if (!CheckInitialized()) return;
  LogDebug(fmt::format("Sending {0} event", eventKey));
  ForEachAdapter(
      [&](KelAnalyticsAdapterBase& adapter) { adapter.SendCustomEvent(eventKey, parameters); });
}

// Starts and completions share this path and are told apart by `levelStatus`.
void KelAnalyticsController::SendLevelCompletionEvent(const std::string& levelStatus,
                                                      const std::string& outcomeReason,
                                                      int levelNumber, double time,
                                                      bool isSuccessful) {
  if (!CheckInitialized()) return;
  LogDebug(fmt::format(
      "Sending level completion event with values levelStatus: {0}, outcomeReason: {1}, "
      "levelNumber: {2}, time: {3}, isSuccessFul: {4}",
      levelStatus, outcomeReason, levelNumber, time, isSuccessful ? "True" : "False"));
  ForEachAdapter([&](KelAnalyticsAdapterBase& adapter) {
    adapter.SendLevelCompletionEvent(levelStatus, outcomeReason, levelNumber, time, isSuccessful);
  });
}

void KelAnalyticsController::SendAdImpressionEvent(std::string_view adFormat,
                                                   std::string_view reason) {
  if (!CheckInitialized()) return;
  LogDebug(fmt::format("Sending ad impression event with values:\nAd Type:{0}\nAd Reason:{1}",
                       adFormat, reason));
  ForEachAdapter(
      [&](KelAnalyticsAdapterBase& adapter) { adapter.SendAdImpressionEvent(adFormat, reason); });
}

void KelAnalyticsController::SendAdRevenueEvent(const AdRevenueReport& info) {
  if (!CheckInitialized()) return;
  // The log line leaves out currency and impression count, but adapters receive the whole report.
  LogDebug(
      fmt::format("Sending ad revenue event with values:\nNetwork:{0}\nPlacement:{1}\nRevenue:{2}\n"
                  "Unit:{3}\nAdapterName:{4}\nKelAdType:{5}",
                  info.networkName, info.placement, info.revenue, info.adUnitIdentifier,
                  info.adapterName, info.adFormat));
  ForEachAdapter([&](KelAnalyticsAdapterBase& adapter) { adapter.SendAdRevenueEvent(info); });
}

void KelAnalyticsController::SendLevel20ReachedEvent() {
  // Checked before the controller's state, so a player who has already sent the event causes no
  // "not initialized" line.
  if (KelPlayerDataManager::GetBooleanPlayerPref(Level20ReachedEventSentKey, false)) return;
  // SendCustomEvent makes the same check, but it returns nothing: without this line an early call
  // would drop the event and still set the marker, and the player's event would never go out.
  if (!CheckInitialized()) return;
  SendCustomEvent(AnalyticsVocabulary::Level20Reached);
  KelPlayerDataManager::SetBooleanPlayerPref(Level20ReachedEventSentKey, true);
}

void KelAnalyticsController::TrySendLevelReachedEvent() {
  if (!CheckInitialized()) return;
  const int levelNumber = KelGameController::CurrentLevelValue();
  const std::vector<int>& levels = _levelsNumbersForSendingLevelReachedEvent;
  // With levels 5 and 10 configured, level 5 sends and level 6 returns without a log line; an
  // empty list sends nothing. No marker is stored, so a second call on the same level sends again.
  if (std::find(levels.begin(), levels.end(), levelNumber) == levels.end()) return;
  LogDebug(fmt::format("Sending Level Reached event for level {0}", levelNumber));
  ForEachAdapter(
      [&](KelAnalyticsAdapterBase& adapter) { adapter.SendLevelReachedEvent(levelNumber); });
}

namespace AnalyticsEvents {

// Lets callers send without checking for a controller themselves; when there is none, the event
// ends as a log line.
void Send(std::string_view eventKey, std::span<const KelAnalyticsParameter> parameters) {
  if (KelAnalyticsController* analytics = KelAnalyticsController::Instance()) {
    analytics->SendCustomEvent(eventKey, parameters);
    return;
  }
  LogDebug(kNotInitialized);
}

void SendProgressCarOfferResult(std::string_view carId, bool isAccepted) {
  // A local array is enough, because Send takes a span over it and returns before the array goes
  // out of scope.
  const KelAnalyticsParameter parameters[] = {
      {std::string(AnalyticsVocabulary::CarId), carId},
      KelAnalyticsParameter::Flag(std::string(AnalyticsVocabulary::IsAccepted), isAccepted),
  };
  Send(AnalyticsVocabulary::ProgressCarOfferResult, parameters);
}

void SendChallengeLevelPlayDecision(std::string_view levelObjectName,
                                    std::string_view challengeType, bool isSkipped) {
  std::string levelId(levelObjectName);
  constexpr std::string_view kClone = "(Clone)";
  // Removes every occurrence, searching from the front after each erase: "Level_7(Clone)(Clone)"
  // becomes "Level_7" after two passes. Each pass shortens the string, so the loop ends.
  for (std::size_t at = levelId.find(kClone); at != std::string::npos; at = levelId.find(kClone)) {
    levelId.erase(at, kClone.size());
  }
  const KelAnalyticsParameter parameters[] = {
      {std::string(AnalyticsVocabulary::LevelId), levelId},
      {std::string(AnalyticsVocabulary::LevelType), challengeType},
      KelAnalyticsParameter::Flag(std::string(AnalyticsVocabulary::IsSkipped), isSkipped),
  };
  Send(AnalyticsVocabulary::ChallengeLevelPlayDecision, parameters);
}

}  // namespace AnalyticsEvents

}  // namespace vantaro
