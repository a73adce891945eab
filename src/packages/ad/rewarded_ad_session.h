#pragma once
// One screen's rewarded ad, from the press to the reward: the protocol every screen follows.
// Start asks the ad controller for the ad; the screen hears that it started (and switches its
// buttons off), that it was earned (and grants the reward, once), that it ended without the
// reward, or that it could not show (and gives its buttons back at once).
//
//   _freeCoins.Start("main_menu_earn_coin", {.started = ..., .rewarded = ..., .ended = ...});
//   _freeCoins.Cancel();  // when the screen closes: nothing reaches it any more
//
// The reward is listened for only once the ad has started, so nothing is paid for an ad that
// was never shown. While a request is pending another Start does nothing, so repeated presses
// while an ad loads add no second subscription and pay no second reward. After Cancel (or once
// the session ended) a reward that still arrives pays nothing, on this screen or another.
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace vantaro {

class RewardedAdSession {
 public:
  struct Handlers {
    std::function<void()> started;   // the ad is on screen
    std::function<void()> rewarded;  // watched to its end: grant the reward
    std::function<void()> ended;     // closed without the reward, or could not show at all
  };

  RewardedAdSession() = default;
  ~RewardedAdSession() { Cancel(); }
  RewardedAdSession(const RewardedAdSession&) = delete;
  RewardedAdSession& operator=(const RewardedAdSession&) = delete;

  // False (and nothing asked) while a request is pending.
  bool Start(const std::string& reason, Handlers handlers);
  // Drops every subscription; no handler runs after this.
  void Cancel();
  bool IsPending() const { return _pending; }
  // The ad of this session is on screen.
  bool IsShowing() const { return _showing; }

 private:
  void OnStarted();
  void OnRewardEarned();
  void OnFinished();
  void OnFailed();
  void Finish(const std::function<void()>& handler);

  Handlers _handlers;
  bool _pending = false;
  bool _showing = false;
  engine::SubscriptionId _startedId = 0;
  engine::SubscriptionId _rewardId = 0;
  engine::SubscriptionId _finishedId = 0;
  engine::SubscriptionId _failedId = 0;
};

}  // namespace vantaro
