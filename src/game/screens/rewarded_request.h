#pragma once
// One screen's rewarded advertisement, from the press to the reward. Start asks for the ad; the
// screen hears that it started, that it was watched to its end (the reward), or that it ended
// without the reward or could not show. A reward that comes after the end still counts, until
// the request is cancelled or a new ad asked for: nothing of the old ad reaches the screen
// after that, however late it reports.
//
//   _tryAgain.Start("bonus_level_try_again", {.started = ..., .rewarded = ..., .ended = ...});
//
// The ads come from the provider the ad side registers (SetProvider); without one, Available()
// is false and Start asks for nothing.
#include <functional>
#include <memory>
#include <string>

namespace vantaro {

class RewardedRequest {
 public:
  struct Handlers {
    std::function<void()> started;   // the ad is on screen
    std::function<void()> rewarded;  // watched to its end: grant the reward
    std::function<void()> ended;     // closed without the reward, or could not show at all
  };
  // Shows a rewarded ad for the reason and reports through the handlers; false when none can
  // be shown now.
  using Provider = std::function<bool(const std::string& reason, Handlers handlers)>;

  RewardedRequest() = default;
  ~RewardedRequest() { Cancel(); }
  RewardedRequest(const RewardedRequest&) = delete;
  RewardedRequest& operator=(const RewardedRequest&) = delete;

  static void SetProvider(Provider provider);
  // Whether a rewarded advertisement can be asked for at all.
  static bool Available();

  // False, asking for nothing, when no ad can be asked for or this request's ad is pending.
  bool Start(const std::string& reason, Handlers handlers);
  void Cancel();
  bool IsPending() const { return _current && *_current == State::Pending; }

 private:
  enum class State { Forgotten, Pending, Ended };
  // This request's current ad; a newer ad or Cancel forgets it, and what it reports then
  // reaches nobody.
  std::shared_ptr<State> _current;
};

}  // namespace vantaro
