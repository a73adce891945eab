#pragma once
// "joined/total" on the HUD: how many cars of the level have left their lots, of how many.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CarCounterElement : public engine::Component {
 public:
  static constexpr const char* CounterFormat = "{0}/{1}";

  // One lot to count: its cars, and the event it raises when one leaves.
  struct CountedLot {
    const engine::Object* lot = nullptr;  // declares carLeft; its end ends the subscription
    int carCount = 0;
    engine::Event<>* carLeft = nullptr;
  };

  engine::Ref<engine::Text> _carCounterText;  // designer-set

  static void Describe(engine::FieldList<CarCounterElement>& fields);

  // Starts at 0 of the lots' cars, following each lot until every car has left.
  void Initialize(const std::vector<CountedLot>& lots);

  int TotalCarCountOfLevel() const { return _totalCarCountOfLevel; }
  int JoinedCarCount() const { return _joinedCarCount; }

 protected:
  void OnDestroy() override { UnSubscribeAll(); }

 private:
  void OnCarLeft();
  void UpdateText();
  void UnSubscribeAll();

  struct Subscription {
    engine::Ref<const engine::Object> lot;
    engine::Event<>* event = nullptr;
    engine::SubscriptionId id = 0;
  };
  std::vector<Subscription> _subscriptions;
  int _totalCarCountOfLevel = 0;
  int _joinedCarCount = 0;
};

}  // namespace vantaro
