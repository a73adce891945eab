/*
 * Plays a remote configuration service on one machine, with values passing through three stages. A
 * fetch reads the server file into a waiting set, activation moves that set into the active
 * values, and lookups try the active values before the defaults. Fetched values therefore stay
 * invisible until ActivateAsync has run its posted work. Each operation finishes through Later,
 * which drops the work if the service has been destroyed.
 */
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/time.h"
#include "src/logger/kel_logger.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {

LocalRemoteConfigService::LocalRemoteConfigService(LocalRemoteConfigOptions options,
                                                   MainThreadDispatcher& dispatcher)
    : _options(std::move(options)), _dispatcher(dispatcher) {}

// Clears the flag before any member is destroyed, so posted work that still finds the token alive
// does not run.
LocalRemoteConfigService::~LocalRemoteConfigService() { *_alive = false; }

void LocalRemoteConfigService::Later(double delaySeconds, std::function<void()> work) {
  // A weak pointer lets the queued work outlast the service without keeping the token alive. Work
  // dropped this way never calls its completion.
  std::weak_ptr<bool> alive = _alive;
  _dispatcher.Post(delaySeconds, [alive, work = std::move(work)] {
    if (auto token = alive.lock(); token && *token) work();
  });
}

void LocalRemoteConfigService::SetDefaultsAsync(const RemoteConfigDefaults& defaults,
                                                RemoteConfigCompletion done) {
  // The defaults are replaced at once, so GetValue sees them before the completion runs.
  _defaults = defaults;
  Later(0, [done = std::move(done)] {
    if (done) done(RemoteConfigTaskOutcome::Completed);
  });
}

void LocalRemoteConfigService::FetchAsync(double cacheLifetimeSeconds,
                                          RemoteConfigCompletion done) {
  ++_fetchCount;
  _info.lastFetchStatus = RemoteConfigFetchStatus::Pending;
  // Failure mode and cache freshness are fixed when the fetch starts; changing the options during
  // the latency does not affect it.
  const LocalRemoteConfigFailure failure = _options.failure;
  // A fetchTime of 0 means no fetch has succeeded yet. With a fetch at 1000 and a lifetime of
  // 3600, a call at 1300 is fresh and skips the server, the failure mode and any throttling.
  const bool cacheFresh =
      _info.fetchTime > 0 && engine::Time::WallNow() - _info.fetchTime < cacheLifetimeSeconds;
  Later(_options.latencySeconds, [this, failure, cacheFresh, done = std::move(done)] {
    const RemoteConfigTaskOutcome outcome =
        cacheFresh ? RemoteConfigTaskOutcome::Completed : FinishFetch(failure);
    if (cacheFresh) _info.lastFetchStatus = RemoteConfigFetchStatus::Success;
    if (done) done(outcome);
  });
}

RemoteConfigTaskOutcome LocalRemoteConfigService::FinishFetch(LocalRemoteConfigFailure failure) {
  const double now = engine::Time::WallNow();
  auto fail = [&](RemoteConfigFailureReason reason) {
    _info.lastFetchStatus = RemoteConfigFetchStatus::Failure;
    _info.lastFetchFailureReason = reason;
    return RemoteConfigTaskOutcome::Faulted;
  };
  // Checked before the failure mode, so throttling at 1000 also refuses fetches finishing before
  // 1060, even once the mode is None. Refusals here do not extend the window.
  if (now < _info.throttledEndTime) return fail(RemoteConfigFailureReason::Throttled);
  switch (failure) {
    case LocalRemoteConfigFailure::None:
      break;
    case LocalRemoteConfigFailure::Error:
      return fail(RemoteConfigFailureReason::Error);
    case LocalRemoteConfigFailure::Throttled:
      _info.throttledEndTime = now + kThrottleSeconds;
      return fail(RemoteConfigFailureReason::Throttled);
  }
  // Read into a local map so that a rejected file leaves the previously fetched values and
  // fetchTime untouched.
  RemoteConfigDefaults values;
  if (!ReadServer(values)) return fail(RemoteConfigFailureReason::Error);
  _fetched = std::move(values);
  _info.lastFetchStatus = RemoteConfigFetchStatus::Success;
  _info.fetchTime = now;
  return RemoteConfigTaskOutcome::Completed;
}

bool LocalRemoteConfigService::ReadServer(RemoteConfigDefaults& values) const {
  if (_options.serverFile.empty()) return true;
  auto reject = [&](std::string_view why) {
    KelLogger::Log(fmt::format("Remote config server file {0}: {1}", _options.serverFile, why),
                   KelLogger::LogType::Error);
    return false;
  };
  std::ifstream file(_options.serverFile, std::ios::binary);
  if (!file) return reject("cannot be read");
  std::stringstream content;
  content << file.rdbuf();
  // Data only: the text is read as JSON and its values kept as text, nothing is evaluated.
  const nlohmann::json root =
      nlohmann::json::parse(content.str(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return reject("is not valid JSON");
  if (!root.is_object()) return reject("must hold one JSON object of key to text value");
  for (const auto& [key, value] : root.items()) {
    // Numbers and switches must be quoted: "4" is accepted, a bare 4 rejects the whole file.
    if (!value.is_string()) {
      return reject(
          fmt::format("the value of \"{0}\" must be text, found {1}", key, value.type_name()));
    }
    values[key] = value.get<std::string>();
  }
  return true;
}

void LocalRemoteConfigService::ActivateAsync(RemoteConfigCompletion done) {
  Later(0, [this, done = std::move(done)] {
    // The last fetch replaces the active values as a whole: a key the server dropped falls back
    // to its default.
    if (_fetched) {
      _active = std::move(*_fetched);
      // A moved-from optional still holds a value, so without the reset the next activation would
      // replace the active values with the moved-from map.
      _fetched.reset();
    }
    if (done) done(RemoteConfigTaskOutcome::Completed);
  });
}

// An active value wins even when its text is empty. An unknown key returns empty text with the
// Static source, which tells it apart from a default.
RemoteConfigValue LocalRemoteConfigService::GetValue(std::string_view key) const {
  if (auto it = _active.find(key); it != _active.end()) {
    return {it->second, RemoteConfigValueSource::Remote};
  }
  if (auto it = _defaults.find(key); it != _defaults.end()) {
    return {it->second, RemoteConfigValueSource::Default};
  }
  return {};
}

}  // namespace vantaro
