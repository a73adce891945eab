/*
 * Brings in remote values in three steps, each begun by the completion of the one before: set
 * defaults, fetch, activate. A fetch that fails with a general error is tried again after a
 * growing pause until the attempts run out. Activation and running out both set _initialized and
 * raise ValuesUpdated. The attempt counter also turns away a second Initialize and sets the length
 * of the next pause.
 */
#include "src/packages/remoteconfig/kel_remote_config_controller.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "engine/assets/component_registry.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "src/logger/kel_logger.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/kel_package_mediator.h"
#include "src/packages/remoteconfig/kel_remote_config_service_adapter.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"

namespace vantaro {

static const engine::RegisterComponent<KelRemoteConfigController>
    kKelRemoteConfigControllerComponent{"KelRemoteConfigController"};

namespace {

// Seconds since the Unix epoch as a UTC date and time.
std::string FormatWallTime(double seconds) {
  // floor goes to the earlier second before the epoch as well: -0.5 becomes -1, where a bare cast
  // would give 0.
  const std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
  return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(whole));
}

}  // namespace

void KelRemoteConfigController::Awake() {
  _currentState = KelRemoteConfigControllerState::UsingLocalValues;
  // Lets listeners that are already subscribed take the local values without waiting for a fetch.
  ValuesUpdated.Raise();
}

void KelRemoteConfigController::SetAdapter(std::unique_ptr<KelRemoteConfigAdapterBase> adapter) {
  _adapter = std::move(adapter);
}

KelRemoteConfigAdapterBase& KelRemoteConfigController::adapter() {
  // The local adapter is made on first use, so another one has to be given through SetAdapter
  // before Initialize for the first attempt to run on it.
  if (!_adapter) _adapter = KelRemoteConfigServiceAdapter::MakeLocal(runtime());
  return *_adapter;
}

void KelRemoteConfigController::Initialize() {
  // Counts attempts begun, not successes, so a repeated call is turned away during a fetch,
  // between retries and after the end.
  if (_initializationTrials > 0) {
    KelLogger::Log("KelRemoteConfigController is already initializing",
                   KelLogger::LogType::Warning);
    return;
  }
  InitializeAdapter();
}

void KelRemoteConfigController::InitializeAdapter() {
  ++_initializationTrials;
  // Completions may arrive after this component is gone; they then do nothing.
  engine::Ref<KelRemoteConfigController> self(this);
  adapter().SetDefaults(RemoteDataAccessController::DefaultRemoteValuesDictionary(), [self] {
    if (!self.Alive()) return;
    // A cache lifetime of 0 asks for fresh values instead of ones fetched earlier.
    self->adapter().Fetch(0, [self](RemoteConfigTaskOutcome outcome) {
      if (self.Alive()) self->OnFetchCompleted(outcome);
    });
  });
}

void KelRemoteConfigController::OnFetchCompleted(RemoteConfigTaskOutcome outcome) {
  // A fetch that comes in after the start-up limit is dropped here, with no activation and no
  // retry.
  if (const KelPackageMediator* mediator = KelPackageMediator::Instance();
      mediator && mediator->isInitialized()) {
    LogBasic("Remote config fetch completed after start-up ended; the local values stay.");
    return;
  }

  // The outcome just picks the log line; the next step depends on the status and reason read from
  // FetchInfo below.
  switch (outcome) {
    case RemoteConfigTaskOutcome::Canceled:
      LogBasic("Firebase Remote Config fetch canceled.");
      break;
    case RemoteConfigTaskOutcome::Faulted:
      LogBasic("Firebase Remote Config fetch encountered an error.");
      break;
    case RemoteConfigTaskOutcome::Completed:
      LogDebug(fmt::format("REMOTETEST: Firebase Remote Config fetch completed successfully! {0}",
                           static_cast<float>(engine::Time::RealtimeSinceStartup())));
      LogDebug("Firebase Remote Config fetch completed successfully!");
      break;
  }

  const RemoteConfigFetchInfo info = adapter().FetchInfo();
  switch (info.lastFetchStatus) {
    case RemoteConfigFetchStatus::Success: {
      engine::Ref<KelRemoteConfigController> self(this);
      // Fetched values come into use with activation, so _initialized is left for OnActivated to
      // set.
      adapter().Activate([self] {
        if (self.Alive()) self->OnActivated();
      });
      LogDebug(fmt::format("Remote data loaded and ready (last fetch time {0}).",
                           FormatWallTime(info.fetchTime)));
      break;
    }
    case RemoteConfigFetchStatus::Failure:
      switch (info.lastFetchFailureReason) {
        case RemoteConfigFailureReason::Throttled:
          // Nothing more: the start-up time limit ends the wait.
          LogBasic("Fetch throttled until " + FormatWallTime(info.throttledEndTime));
          break;
        case RemoteConfigFailureReason::Error:
          OnFetchFailedWithError();
          break;
        case RemoteConfigFailureReason::Invalid:
          break;
      }
      break;
    case RemoteConfigFetchStatus::Pending:
      LogBasic("Latest Fetch call still pending.");
      break;
  }
}

void KelRemoteConfigController::OnFetchFailedWithError() {
  LogBasic("Fetch failed for unknown reason");
  // The counter already includes the attempt that just failed. With a maximum of 3, failures 1 and
  // 2 schedule another attempt and the third ends the retries.
  if (_initializationTrials < _maxTrialForRemoteInitializationEvent) {
    StopCoroutine(_retryInitializationRoutine);
    _retryInitializationRoutine = StartCoroutine(RetryInitializationRoutine());
    return;
  }
  // Out of attempts: start-up goes on with the built-in values.
  _initialized = true;
  // _currentState is left as it was, so a listener can tell this ending from the one in
  // OnActivated.
  ValuesUpdated.Raise();
}

void KelRemoteConfigController::OnActivated() {
  if (_initializationTrials <= _maxTrialForRemoteInitializationEvent) {
    AnalyticsEvents::Send(kFetchedInAcceptableTimeEvent);
  }
  // State and flag change before the event, so handlers that read them see the remote values as
  // current.
  _currentState = KelRemoteConfigControllerState::UsingRemoteValues;
  _initialized = true;
  ValuesUpdated.Raise();
}

engine::Routine KelRemoteConfigController::RetryInitializationRoutine() {
  // Backs off: 2 s after the first attempt, 4 s after the second, ...
  co_await engine::WaitForSeconds{std::pow(2.0, _initializationTrials)};
  // Runs the whole chain again, defaults included, and raises the counter, which doubles the next
  // pause.
  InitializeAdapter();
}

std::string KelRemoteConfigController::GetStringValue(std::string_view key) const {
  // These getters do not create an adapter, so until the first Initialize or SetAdapter they
  // return an empty string, false or 0.
  return _adapter ? _adapter->GetStringValue(key) : std::string();
}
bool KelRemoteConfigController::GetBoolValue(std::string_view key) const {
  return _adapter && _adapter->GetBoolValue(key);
}
int KelRemoteConfigController::GetIntValue(std::string_view key) const {
  // The adapter returns 64-bit integers; a value has to fit an int to come through unchanged.
  return _adapter ? static_cast<int>(_adapter->GetLongValue(key)) : 0;
}
float KelRemoteConfigController::GetFloatValue(std::string_view key) const {
  return _adapter ? static_cast<float>(_adapter->GetDoubleValue(key)) : 0.0f;
}

}  // namespace vantaro
