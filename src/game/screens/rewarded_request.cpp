/*
 * Wraps the screen's handlers so that each ad reports only while its own shared state allows it.
 * The request owns that state and the wrappers hold it weakly, so cancelling or destroying the
 * request silences them.
 */
#include "src/game/screens/rewarded_request.h"

#include <utility>

namespace vantaro {
namespace {

RewardedRequest::Provider& TheProvider() {
  static RewardedRequest::Provider provider;
  return provider;
}

}  // namespace

void RewardedRequest::SetProvider(Provider provider) { TheProvider() = std::move(provider); }

bool RewardedRequest::Available() { return static_cast<bool>(TheProvider()); }

bool RewardedRequest::Start(const std::string& reason, Handlers handlers) {
  if (IsPending() || !Available()) return false;
  // An ended ad may still send its reward; forgetting it here stops that from reaching the screen
  // once a new ad is asked for.
  Cancel();
  auto ad = std::make_shared<State>(State::Pending);
  _current = ad;
  std::weak_ptr<State> mine = ad;
  Handlers guarded{
      .started = [mine, h = std::move(handlers.started)] {
        const auto state = mine.lock();
        if (state && *state == State::Pending && h) h();
      },
      .rewarded = [mine, h = std::move(handlers.rewarded)] {
        const auto state = mine.lock();
        if (!state || *state == State::Forgotten) return;
        *state = State::Forgotten;  // paid once
        if (h) h();
      },
      .ended = [mine, h = std::move(handlers.ended)] {
        const auto state = mine.lock();
        // After a reward the state is Forgotten, so an end report that follows is dropped.
        if (!state || *state != State::Pending) return;
        *state = State::Ended;
        if (h) h();
      }};
  if (TheProvider()(reason, std::move(guarded))) return true;
  Cancel();
  return false;
}

void RewardedRequest::Cancel() {
  if (_current) *_current = State::Forgotten;
  _current.reset();
}

}  // namespace vantaro
