/*
 * Moves pickup widgets to their targets and reuses them after landing. Take hands out a kept
 * widget or makes one, and Launch records a flight for it. Advance, hooked to the tween phase,
 * moves each flight; at the end it runs the element's Arrive and passes the widget to Keep, which
 * hides it for the next Take. Widgets are matched by template and parent, so one is reused only
 * where it already hangs.
 */
#include "src/game/screens/elements/hud_flights.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "src/game/screens/elements/moving_collected_elements.h"

namespace vantaro {
namespace {

// A tween's own: frame times are floats summed into doubles, so this close to the end is the end.
constexpr double kFlightEndEpsilon = 1e-6;
// A tween's default ease.
constexpr engine::Ease kFlightEase = engine::Ease::OutQuad;

}  // namespace

HudFlights::HudFlights(engine::Runtime& runtime) : _runtime(runtime) {
  _hook = _runtime.Hook(engine::Phase::Tweens).Subscribe([this] { Advance(); });
}

// The hook's callback captures this object, so it must be removed before the object goes.
HudFlights::~HudFlights() { _runtime.Hook(engine::Phase::Tweens).UnSubscribe(_hook); }

engine::Entity* HudFlights::Take(const engine::Asset<engine::Template>& elementTemplate,
                                 engine::Entity& parent) {
  if (!elementTemplate) return nullptr;
  const engine::Template* kind = elementTemplate.Get();
  // Entries whose widget died are dropped before the search. They could otherwise yield a null
  // widget, or match a new parent that was given the old one's address.
  std::erase_if(_kept, [](const Kept& kept) { return !kept.widget.Alive(); });
  const auto found = std::ranges::find_if(
      _kept, [&](const Kept& kept) { return kept.kind == kind && kept.parent == &parent; });
  if (found != _kept.end()) {
    // The pointer is read before the erase, which invalidates found. Removing the entry keeps one
    // widget from serving two flights.
    engine::Entity* widget = found->widget.Get();
    _kept.erase(found);
    widget->SetSiblingIndex(parent.ChildCount() - 1);
    widget->SetActive(true);
    return widget;
  }
  return Make(elementTemplate, parent);
}

engine::Entity* HudFlights::Make(const engine::Asset<engine::Template>& elementTemplate,
                                 engine::Entity& parent) {
  engine::Entity* made = engine::InstantiateTemplate(elementTemplate, &parent);
  if (!made) return nullptr;
  if (auto* element = made->GetComponent<MovingCollectedElement>()) {
    // This mark is what Keep files the widget under; an element without it is destroyed on
    // landing.
    element->_flightKind = elementTemplate.Get();
  }
  return made;
}

void HudFlights::KeepReady(const engine::Asset<engine::Template>& elementTemplate,
                           engine::Entity& parent, int count) {
  if (!elementTemplate) return;
  const engine::Template* kind = elementTemplate.Get();
  std::erase_if(_kept, [](const Kept& kept) { return !kept.widget.Alive(); });
  // Only kept widgets count, not those in the air: with 3 kept and a count of 5, two more are
  // made.
  int kept = static_cast<int>(std::ranges::count_if(
      _kept, [&](const Kept& k) { return k.kind == kind && k.parent == &parent; }));
  for (; kept < count; ++kept) {
    engine::Entity* made = Make(elementTemplate, parent);
    auto* element = made ? made->GetComponent<MovingCollectedElement>() : nullptr;
    // A widget without the element cannot be kept, and further tries with the same template would
    // end the same way, so the loop gives up.
    if (!element) {
      if (made) _runtime.Destroy(made);
      return;
    }
    Keep(*element);
  }
}

void HudFlights::Launch(MovingCollectedElement& element, engine::Vec2 targetCanvasPosition,
                        float seconds, std::optional<engine::Vec3> endScale) {
  Flight flight;
  flight.element = &element;
  flight.rect = engine::RectTransform::Of(element.entity());
  flight.to = targetCanvasPosition;
  flight.endScale = endScale;
  flight.seconds = std::max(seconds, 0.0f);
  flight.launchedFrame = _runtime.time().frameCount;
  if (!flight.rect) {  // nothing to move: it is there at once
    element.Arrive();
    Keep(element);
    return;
  }
  _flights.push_back(flight);
}

void HudFlights::Advance() {
  const engine::TimeState& time = _runtime.time();
  // By index, the count taken once: what a landing does may launch another flight, which
  // starts next frame as a tween made now would.
  const size_t count = _flights.size();
  for (size_t i = 0; i < count; ++i) {
    MovingCollectedElement* element = _flights[i].element.Get();
    if (!element || element->IsDestroying()) {
      _flights[i].done = true;  // gone with its parent
      continue;
    }
    if (_flights[i].launchedFrame >= time.frameCount || !Move(_flights[i], time)) continue;
    // Flights are reached by index because Arrive may launch another and make the vector
    // reallocate, which would leave a reference dangling.
    _flights[i].done = true;
    element->Arrive();
    // Arrive may have destroyed the widget, and one on its way out must not be kept.
    if (!element->IsDestroying()) Keep(*element);
  }
  // Erased only after the loop, so the indices stay valid while it runs.
  std::erase_if(_flights, [](const Flight& flight) { return flight.done; });
}

bool HudFlights::Move(Flight& flight, const engine::TimeState& time) {
  engine::Transform& transform = flight.rect->entity().transform();
  if (!flight.started) {
    flight.started = true;
    flight.from = flight.rect->CanvasPosition();
    flight.fromScale = transform.LocalScale();
  }
  flight.elapsed = std::min(flight.elapsed + time.deltaTime, static_cast<double>(flight.seconds));
  // For a flight of 0.8 s, an elapsed time of 0.7999995 counts as landed instead of costing one
  // more frame.
  const bool landed = flight.elapsed >= flight.seconds - kFlightEndEpsilon;
  // A flight of zero seconds lands on its first move with progress 1, so there is no division by
  // zero.
  const double progress = landed || flight.seconds <= 0 ? 1.0 : flight.elapsed / flight.seconds;
  const float eased = engine::Evaluate(kFlightEase, static_cast<float>(progress));
  // The ease covers most of the way early: halfway through the time it gives 0.75, so a flight
  // from 100 to 300 is at 250.
  flight.rect->SetCanvasPosition(flight.from + (flight.to - flight.from) * eased);
  if (flight.endScale) {
    transform.SetLocalScale(flight.fromScale + (*flight.endScale - flight.fromScale) * eased);
  }
  // Kept as it was made: the next flight starts from its own size.
  if (landed && flight.endScale) transform.SetLocalScale(flight.fromScale);
  return landed;
}

void HudFlights::Keep(MovingCollectedElement& element) {
  engine::Entity& widget = element.entity();
  if (!element._flightKind || !widget.Parent()) {
    _runtime.Destroy(&widget);  // not made by Take: nothing to keep it for
    return;
  }
  widget.SetActive(false);
  // Filed under the parent the widget has now, which is the one a later Take must ask for.
  _kept.push_back({element._flightKind, widget.Parent(), &widget});
}

}  // namespace vantaro
