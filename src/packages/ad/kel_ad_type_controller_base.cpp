/*
 * Holds the adapter subscriptions of one ad format and runs the action tied to each state, with
 * Create filling the state table before any event is heard.
 */
#include "src/packages/ad/kel_ad_type_controller_base.h"

namespace vantaro {

// Runs the list directly, since a virtual call from a destructor would not reach a derived
// override. After UnSubscribeFromAdapter the list is empty.
KelAdTypeControllerBase::~KelAdTypeControllerBase() {
  for (const auto& unsubscribe : _unsubscribers) unsubscribe();
}

void KelAdTypeControllerBase::Initialize() {
  _stateSwitchActions = {
      {AdTypeControllerState::Active, [this] { LoadAd(); }},
      {AdTypeControllerState::Inactive, {}},
  };
}

void KelAdTypeControllerBase::SwitchState(AdTypeControllerState newState) {
  _currentState = newState;
  const auto action = _stateSwitchActions.find(newState);
  // Inactive maps to an empty function, and calling one would throw, so it only changes the state.
  if (action != _stateSwitchActions.end() && action->second) action->second();
}

void KelAdTypeControllerBase::UnSubscribeFromAdapter() {
  for (const auto& unsubscribe : _unsubscribers) unsubscribe();
  _unsubscribers.clear();
}

void KelAdTypeControllerBase::ListenToFormat(engine::Event<>& loaded, engine::Event<>& started,
                                             engine::Event<>& finished,
                                             engine::Event<AdStatus>& status) {
  Listen(loaded, [this] { OnAdLoaded(); });
  Listen(started, [this] { OnAdStarted(); });
  Listen(finished, [this] { OnAdFinished(); });
  Listen(status, [this](AdStatus s) { OnAdStatusChanged(s); });
}

}  // namespace vantaro
