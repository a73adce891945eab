#pragma once
// What flies across the HUD when something is picked up on the road: a coin to the coin
// counter, a key to its slot, a combo item to its combo slot. Each flies (hud_flights.h) from
// where the pickup was seen to its target's place on the canvas and does its part on arrival;
// its widget is then kept for the next flight of its kind rather than destroyed. A flight
// outlives the HUD's closing: it lands and does its part all the same. Coins are credited when
// picked up; their flight only moves the balance shown.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
class Template;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class KeyDisplayElement;

// The part every flying element shares: what it does once it has landed.
class MovingCollectedElement : public engine::Component {
 public:
  virtual void Arrive() {}

 private:
  friend class HudFlights;
  const engine::Template* _flightKind = nullptr;  // the template it was made from, to be kept
};

class MovingCollectedCoinElement : public MovingCollectedElement {
 public:
  float _moveDuration = 1;  // seconds, designer-set

  static void Describe(engine::FieldList<MovingCollectedCoinElement>& fields);

  // Flies to the canvas point; the coin counters show the coins (credited already, at the
  // pickup) once it lands, or once it is destroyed on the way.
  void MoveAndDestroyAfterMovementFinished(engine::Vec2 targetCanvasPosition, int collectableCoin);
  void Arrive() override { Land(); }

 protected:
  void OnDestroy() override;

 private:
  void Land();
  int _coinsInFlight = 0;
};

class MovingCollectedKeyElement : public MovingCollectedElement {
 public:
  float _moveDuration = 1;  // seconds, designer-set

  static void Describe(engine::FieldList<MovingCollectedKeyElement>& fields);

  // Flies to the slot, which the key display lights once it lands.
  void MoveAndDestroyAfterMovementFinished(KeyDisplayElement& keys, engine::RectTransform& slot);
  void Arrive() override;

 private:
  engine::Ref<KeyDisplayElement> _keys;
  engine::Ref<engine::RectTransform> _slot;
};

class MovingCollectedComboItemElement : public MovingCollectedElement {
 public:
  static constexpr float ArrivalScale = 0.5f;
  float _moveDuration = 0.6f;  // seconds, designer-set

  static void Describe(engine::FieldList<MovingCollectedComboItemElement>& fields);

  // Shrinks to half on the way; on arrival the combo slots show the stored combo progress.
  void MoveAndDestroyAfterMovementFinished(engine::Vec2 targetCanvasPosition);
  void Arrive() override;
};

}  // namespace vantaro
