#pragma once
// What flies across the HUD when something is picked up on the road: a coin to the coin
// counter, a key to its slot, a combo item to its combo slot. Each flies from where the pickup
// was seen to its target's place on the canvas, does its part on arrival and is destroyed.
// A flight outlives the HUD's closing: it lands and does its part all the same. Coins are
// credited when picked up; their flight only moves the balance shown.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class MovingCollectedCoinElement : public engine::Component {
 public:
  float _moveDuration = 1;  // seconds, designer-set

  static void Describe(engine::FieldList<MovingCollectedCoinElement>& fields);

  // Flies to the canvas point; the coin counters show the coins (credited already, at the
  // pickup) once it lands, or once it is destroyed on the way.
  void MoveAndDestroyAfterMovementFinished(engine::Vec2 targetCanvasPosition, int collectableCoin);

 protected:
  void OnDestroy() override;

 private:
  void Land();
  int _coinsInFlight = 0;
};

class MovingCollectedKeyElement : public engine::Component {
 public:
  float _moveDuration = 1;  // seconds, designer-set

  static void Describe(engine::FieldList<MovingCollectedKeyElement>& fields);

  void MoveAndDestroyAfterMovementFinished(engine::Vec2 targetCanvasPosition,
                                           std::function<void()> completedCallback);
};

class MovingCollectedComboItemElement : public engine::Component {
 public:
  static constexpr float ArrivalScale = 0.5f;
  float _moveDuration = 0.6f;  // seconds, designer-set

  static void Describe(engine::FieldList<MovingCollectedComboItemElement>& fields);

  // Shrinks to half on the way; on arrival the combo slots show the stored combo progress.
  void MoveAndDestroyAfterMovementFinished(engine::Vec2 targetCanvasPosition);
};

namespace MovingCollected {
// Flies the widget of `element` to the canvas point, runs `onArrival`, then destroys it.
void FlyAndDestroy(engine::Component& element, engine::Vec2 targetCanvasPosition, float seconds,
                   std::function<void()> onArrival);
}  // namespace MovingCollected

}  // namespace vantaro
