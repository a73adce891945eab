#pragma once
// The widgets that fly across the HUD when something is picked up on the road, moved in the
// frame's tween phase as an eased tween would move them (from the frame after their launch),
// and kept once they land, as a road keeps its items: a flight takes a kept widget of its
// template under the same parent (shown again, in front of its siblings, as a new one would
// be) or makes one. Once warm a flight makes nothing: no widget, tween or callback.
// A flight goes on while its HUD is closed; a widget whose parent goes is gone with it (and a
// coin on the way lands as it is destroyed).
//
//   HudFlights& flights = HudFlights::Of(runtime);
//   engine::Entity* widget = flights.Take(coinTemplate, hudEntity);
//   flights.Launch(*widget->GetComponent<MovingCollectedCoinElement>(), counterPosition, 0.8f);
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {
class Entity;
class RectTransform;
}  // namespace engine

namespace vantaro {

class MovingCollectedElement;

class HudFlights final : public engine::Service {
 public:
  explicit HudFlights(engine::Runtime& runtime);
  ~HudFlights() override;
  HudFlights(const HudFlights&) = delete;
  HudFlights& operator=(const HudFlights&) = delete;
  static HudFlights& Of(engine::Runtime& runtime) { return runtime.GetService<HudFlights>(); }

  // A kept widget of the template under `parent`, active again, or a new one made from it;
  // null when the template makes nothing.
  engine::Entity* Take(const engine::Asset<engine::Template>& elementTemplate,
                       engine::Entity& parent);
  // Makes widgets of the template under `parent` until `count` are kept, so the first pickups
  // of a level make none.
  void KeepReady(const engine::Asset<engine::Template>& elementTemplate, engine::Entity& parent,
                 int count);
  // Flies the element's widget to the canvas point in `seconds` (eased out), its scale going
  // to `endScale` when given; there the element's Arrive() runs and the widget is kept.
  void Launch(MovingCollectedElement& element, engine::Vec2 targetCanvasPosition, float seconds,
              std::optional<engine::Vec3> endScale = std::nullopt);

  int FlyingCount() const { return static_cast<int>(_flights.size()); }
  int KeptCount() const { return static_cast<int>(_kept.size()); }

 private:
  struct Flight {
    engine::Ref<MovingCollectedElement> element;
    engine::RectTransform* rect = nullptr;  // of the element's entity, which it lives on
    engine::Vec2 to{0, 0};
    std::optional<engine::Vec3> endScale;
    float seconds = 0;
    std::int64_t launchedFrame = 0;
    // Read at the first move, as a tween reads its start.
    bool started = false;
    engine::Vec2 from{0, 0};
    engine::Vec3 fromScale{1, 1, 1};
    double elapsed = 0;
    bool done = false;
  };
  struct Kept {
    const engine::Template* kind = nullptr;
    const engine::Entity* parent = nullptr;  // compared only: a widget goes with its parent
    engine::Ref<engine::Entity> widget;
  };

  engine::Entity* Make(const engine::Asset<engine::Template>& elementTemplate,
                       engine::Entity& parent);
  void Advance();
  // Moves the flight on; true when it has landed.
  bool Move(Flight& flight, const engine::TimeState& time);
  void Keep(MovingCollectedElement& element);

  engine::Runtime& _runtime;
  engine::SubscriptionId _hook = 0;
  std::vector<Flight> _flights;
  std::vector<Kept> _kept;
};

}  // namespace vantaro
