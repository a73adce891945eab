/*
 * Sums the cars of the given lots into a total and counts departures through one subscription per
 * lot that has an event. Initialize drops the old subscriptions before it resets the numbers, so
 * no earlier lot can add to the new count. OnCarLeft ends them once the total is reached,
 * OnDestroy if that never happens.
 */
#include "src/game/screens/elements/car_counter_element.h"

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/ui/text.h"

namespace vantaro {

static const engine::RegisterComponent<CarCounterElement> kCarCounterElementComponent{
    "CarCounterElement"};

void CarCounterElement::Describe(engine::FieldList<CarCounterElement>& fields) {
  fields.Add("_carCounterText", &CarCounterElement::_carCounterText);
}

void CarCounterElement::Initialize(const std::vector<CountedLot>& lots) {
  UnSubscribeAll();  // the last level's lots, if it ended before all its cars left
  _totalCarCountOfLevel = 0;
  _joinedCarCount = 0;
  for (const CountedLot& lot : lots) {
    _totalCarCountOfLevel += lot.carCount;
    // Cars of a lot without an event still belong to the total.
    if (!lot.carLeft) continue;
    const engine::SubscriptionId id = lot.carLeft->Subscribe(this, [this] { OnCarLeft(); });
    _subscriptions.push_back({lot.lot, lot.carLeft, id});
  }
  UpdateText();
}

void CarCounterElement::OnCarLeft() {
  ++_joinedCarCount;
  UpdateText();
  // With lots of 2 and 3 cars, the fifth departure ends the subscriptions.
  if (_joinedCarCount >= _totalCarCountOfLevel) UnSubscribeAll();
}

void CarCounterElement::UpdateText() {
  if (engine::Text* text = _carCounterText.Get()) {
    text->SetText(fmt::format(CounterFormat, _joinedCarCount, _totalCarCountOfLevel));
  }
}

void CarCounterElement::UnSubscribeAll() {
  for (const Subscription& s : _subscriptions) {
    if (s.lot) s.event->UnSubscribe(s.id);  // a lot that is gone took its event with it
  }
  _subscriptions.clear();
}

}  // namespace vantaro
