/*
 * Runs a callback after a fixed wait, as a coroutine on the owner whose handle Start keeps and
 * Stop cancels.
 */
#include "src/game/screens/elements/buttons_back_on_timer.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace vantaro {
namespace {

// turnOn comes by value, so the coroutine's frame owns it across the wait.
engine::Routine TurnButtonsBackOnLater(std::function<void()> turnOn) {
  co_await engine::WaitForSeconds{ButtonsBackOnTimer::Seconds};
  turnOn();
}

}  // namespace

void ButtonsBackOnTimer::Start(engine::Component& owner, std::function<void()> turnOn) {
  if (_wait.IsRunning() || !owner.entity().ActiveInHierarchy()) return;
  _wait = owner.StartCoroutine(TurnButtonsBackOnLater(std::move(turnOn)));
}

void ButtonsBackOnTimer::Stop(engine::Component& owner) { owner.StopCoroutine(_wait); }

}  // namespace vantaro
