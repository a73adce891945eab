#pragma once
// What the game needs from a remote configuration service: defaults, a fetch, an activation,
// what the last fetch did, and values by key. The asynchronous operations report back through
// their completion, always on the main thread and never inside the call that started them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vantaro {

// How an asynchronous operation ended.
enum class RemoteConfigTaskOutcome { Completed, Canceled, Faulted };

enum class RemoteConfigFetchStatus { Success, Failure, Pending };
enum class RemoteConfigFailureReason { Invalid, Throttled, Error };

struct RemoteConfigFetchInfo {
  RemoteConfigFetchStatus lastFetchStatus = RemoteConfigFetchStatus::Pending;
  RemoteConfigFailureReason lastFetchFailureReason = RemoteConfigFailureReason::Invalid;
  double throttledEndTime = 0;  // seconds since the Unix epoch
  double fetchTime = 0;         // of the last successful fetch, seconds since the Unix epoch
};

// Where an active value came from.
enum class RemoteConfigValueSource { Static, Default, Remote };

// A value as the service holds it: text, with typed readings of it. A reading that does not fit
// gives 0 / false, as services do.
struct RemoteConfigValue {
  std::string text;
  RemoteConfigValueSource source = RemoteConfigValueSource::Static;

  const std::string& StringValue() const { return text; }
  bool BooleanValue() const;
  std::int64_t LongValue() const;
  double DoubleValue() const;
};

using RemoteConfigDefaults = std::map<std::string, std::string, std::less<>>;
using RemoteConfigCompletion = std::function<void(RemoteConfigTaskOutcome)>;

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  virtual void SetDefaultsAsync(const RemoteConfigDefaults& defaults,
                                RemoteConfigCompletion done) = 0;
  // Values younger than the cache lifetime are served again without asking the server.
  virtual void FetchAsync(double cacheLifetimeSeconds, RemoteConfigCompletion done) = 0;
  // Makes the last fetched values the active ones.
  virtual void ActivateAsync(RemoteConfigCompletion done) = 0;

  virtual RemoteConfigFetchInfo Info() const = 0;
  // The active value of the key: fetched and activated, else the registered default, else empty.
  virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace vantaro
