#pragma once
// The player's coin balance with its coin icon, on every screen that shows coins. A change
// counts up (or down) to the new balance over 0.3 s while the icon throbs; big balances are
// abbreviated ("12.5 K"). Road coins still flying to the HUD's counter are not shown yet
// (coins_in_flight.h).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class VantaroPlayerData;

class CoinContainerElement : public engine::Component {
 public:
  static constexpr float CountSeconds = 0.3f;
  static constexpr float PulseSeconds = 0.02f;
  static constexpr float PulseGrowth = 0.05f;

  // Designer-set.
  engine::Ref<engine::Text> _coinText;
  engine::Ref<engine::Image> _icon;

  static void Describe(engine::FieldList<CoinContainerElement>& fields);

  // The amount the text shows now (mid-count during a count).
  int ShownAmount() const { return _shownAmount; }
  bool IsCounting() const { return _count.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoneyAmountChanged(int newValue);
  void ShowAmount(int amount);
  int ShownBalance(int money);
  void StopPulse();

  int _shownAmount = 0;
  engine::Tween _count;
  engine::Tween _pulse;
  engine::Vec3 _iconRestScale{1, 1, 1};
  std::weak_ptr<VantaroPlayerData> _player;  // the record whose event we follow
  engine::SubscriptionId _subscription = 0;
  engine::SubscriptionId _flightSubscription = 0;
};

}  // namespace vantaro
