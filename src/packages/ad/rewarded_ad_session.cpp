/*
 * Runs one rewarded request as a chain of subscriptions: Start listens for the start or a failure,
 * OnStarted swaps these for the reward and the close, and whichever outcome comes first goes
 * through Finish, which drops the rest.
 */
#include "src/packages/ad/rewarded_ad_session.h"

#include <utility>

#include "src/packages/ad/kel_ad_controller.h"

namespace vantaro {

bool RewardedAdSession::Start(const std::string& reason, Handlers handlers) {
  if (_pending) return false;
  KelAdController* ads = KelAdController::Instance();
  _handlers = std::move(handlers);
  _pending = true;
  // Without a controller the ended handler runs inside Start, which still returns true because the
  // request was taken and answered.
  if (!ads) {
    OnFailed();
    return true;
  }
  // Before the request: a request that cannot show says so inside the call.
  _failedId = ads->RewardedAdRequestFailed.Subscribe([this] { OnFailed(); });
  if (KelAdRewardedController* rewarded = ads->RewardedAdController()) {
    _startedId = rewarded->AdStarted.Subscribe([this] { OnStarted(); });
  }
  ads->StartRewardedAd(reason);
  return true;
}

void RewardedAdSession::OnStarted() {
  KelAdController* ads = KelAdController::Instance();
  KelAdRewardedController* rewarded = ads ? ads->RewardedAdController() : nullptr;
  if (!rewarded) return;
  rewarded->AdStarted.UnSubscribe(_startedId);
  // Once the ad is showing, a failure of some other request must not end this session.
  ads->RewardedAdRequestFailed.UnSubscribe(_failedId);
  _startedId = _failedId = 0;
  _showing = true;
  _rewardId = rewarded->RewardEarned.Subscribe([this] { OnRewardEarned(); });
  _finishedId = rewarded->AdFinished.Subscribe([this] { OnFinished(); });
  if (_handlers.started) _handlers.started();
}

// Finish also drops the AdFinished subscription, so ended does not follow rewarded when the ad
// closes.
void RewardedAdSession::OnRewardEarned() { Finish(_handlers.rewarded); }
void RewardedAdSession::OnFinished() { Finish(_handlers.ended); }
void RewardedAdSession::OnFailed() { Finish(_handlers.ended); }

void RewardedAdSession::Finish(const std::function<void()>& handler) {
  // Held apart: the handler may start the next session on this same object.
  const std::function<void()> run = handler;
  // Cancel clears _handlers, which the parameter refers into, so only the copy can still be
  // called.
  Cancel();
  if (run) run();
}

void RewardedAdSession::Cancel() {
  if (KelAdController* ads = KelAdController::Instance()) {
    if (_failedId) ads->RewardedAdRequestFailed.UnSubscribe(_failedId);
    if (KelAdRewardedController* rewarded = ads->RewardedAdController()) {
      if (_startedId) rewarded->AdStarted.UnSubscribe(_startedId);
      if (_rewardId) rewarded->RewardEarned.UnSubscribe(_rewardId);
      if (_finishedId) rewarded->AdFinished.UnSubscribe(_finishedId);
    }
  }
  // Zeroed ids make a repeated Cancel harmless, including the destructor's.
  _startedId = _rewardId = _finishedId = _failedId = 0;
  _pending = false;
  _showing = false;
  _handlers = {};
}

}  // namespace vantaro
