#pragma once
// A burst of coins: they spring out to random points around the element, then fly one after
// the other to a target (the coin counter) and vanish there. Purely a show; it pays nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Entity;
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class MovingCoinElement : public engine::Component {
 public:
  engine::Event<> FirstCoinCollected;
  engine::Event<> LastCoinCollected;

  // Designer-set.
  std::vector<engine::Ref<engine::RectTransform>> _coins;
  engine::Ref<engine::RectTransform> _targetPos;
  float _delay = 0.1f;
  float _constantDelay = 0.2f;
  float _shortDuration = 0.4f;
  float _longDuration = 1.0f;

  static void Describe(engine::FieldList<MovingCoinElement>& fields);

  void Animate();

 protected:
  void Awake() override;
};

// Turns a shine for ever behind a reward.
class RadialShineElement : public engine::Component {
 public:
  engine::Ref<engine::Entity> _shineObject;  // designer-set
  float _tweenSpeed = 6;                     // seconds per turn, designer-set

  static void Describe(engine::FieldList<RadialShineElement>& fields);

 protected:
  void Awake() override;
};

}  // namespace vantaro
