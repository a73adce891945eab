#pragma once
// One screen's rewarded advertisement, from the press to the reward. Start asks for the ad; the
// screen hears that it started, that it was watched to its end (the reward), or that it ended
// without the reward or could not show. Cancel drops the request: nothing reaches the screen
// after it.
//
//   _tryAgain.Start("bonus_level_try_again", {.started = ..., .rewarded = ..., .ended = ...});
//
// The build has no ad controller yet: Available() is false and Start asks for nothing.
#include <functional>
#include <string>

namespace vantaro {

class RewardedRequest {
 public:
  struct Handlers {
    std::function<void()> started;   // the ad is on screen
    std::function<void()> rewarded;  // watched to its end: grant the reward
    std::function<void()> ended;     // closed without the reward, or could not show at all
  };

  RewardedRequest() = default;
  ~RewardedRequest() { Cancel(); }
  RewardedRequest(const RewardedRequest&) = delete;
  RewardedRequest& operator=(const RewardedRequest&) = delete;

  // Whether a rewarded advertisement can be asked for at all.
  static bool Available();
  // False, asking for nothing, when no ad can be asked for or one is pending already.
  bool Start(const std::string& reason, Handlers handlers);
  void Cancel();
  bool IsPending() const { return _pending; }

 private:
  Handlers _handlers;
  bool _pending = false;
};

}  // namespace vantaro
