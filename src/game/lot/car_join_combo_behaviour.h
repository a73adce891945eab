#pragma once
// A lot's combo: a bar that fills (by merges, by collected combo items, or, for the button
// combo, a stored count of collected items the player fires from the HUD) and drains; while
// the combo runs the lot's cars drive faster in the combo colours and merged cars ram traffic.
// It sits on the lot's road join detector, which initialises it with the remote "combo_type".
//
//   combo->UseGauge(hudSlots);                 // the level, before the lot initialises
//   combo->Initialize(ComboType::CollectItem); // the road join detector
//   combo->ComboScoreEarned(0.25f);            // a merge (EnterRoad)
//   combo->TurnOffCombo();                     // the level ends
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "src/game/lot/car_join_combo.h"
#include "src/game/lot/combo_drain.h"

namespace engine {
class Entity;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CarJoinComboBehaviour final : public engine::Component, public ICarJoinCombo {
 public:
  static constexpr float kColorStepSeconds = 0.75f;
  static constexpr float kLeastShownFill = 0.01f;
  static constexpr float kFullFill = 0.99999f;
  static constexpr int kButtonProgress = 3;  // stored items that light the button

  static void Describe(engine::FieldList<CarJoinComboBehaviour>& fields);

  // Designer fields.
  float DefaultEmptyTime = 4;             // seconds a full bar takes to drain outside a combo
  engine::Ref<engine::Entity> fillImage;  // the in-world bar's fill: x scale and tint
  engine::Ref<engine::Entity> comboFillElement;  // the in-world bar, shown and hidden
  std::vector<engine::Color> comboColors{
      {1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}};
  engine::Color comboBarDefaultColor{1, 1, 1, 1};

  void UseGauge(std::shared_ptr<ComboGauge> gauge) override { _gauge = std::move(gauge); }
  // An unknown type throws std::out_of_range naming "comboType".
  void Initialize(ComboType comboType) override;
  void ComboScoreEarned(float increaseValueOnCombo) override;
  bool ComboIsActive() const override { return _comboIsActive; }
  void TurnOffCombo() override;
  // Resets the bar and starts the drain (the button combo waits for its button).
  void TurnOnCombo();
  // The HUD's combo button: fires the combo once the stored count is full (not once the combo
  // is turned off).
  void OnComboButtonClicked();

  // The drain time in force: DefaultEmptyTime, or the remote combo time while a combo runs.
  float ComboCountdownTime() const { return _comboCountdownTime; }
  // The remote "combo_cooldown_time": how long a full bar lasts during a combo.
  static float ComboEmptyTime();
  float CurrentComboValue() const { return _currentComboValue; }
  engine::Color BarColor() const { return _barColor; }
  bool BarShown() const;
  ComboType Type() const { return _comboType; }

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SubscribeToItems();
  void UnSubscribeFromItems();
  void OnCollectedComboItem(float amount, const engine::Vec3& position);
  void ToggleCombo(bool isStarted);
  void StartColorCycle();
  void StepDrain(float frameSeconds);
  void StepButtonCountdown(float frameSeconds);
  void SetFill(float fill);
  void TintBar(const engine::Color& color);
  void ShowBar(bool shown);

  ComboType _comboType = ComboType::Off;
  float _comboCountdownTime = 4;
  float _currentComboValue = 0;
  bool _comboIsActive = false;
  bool _subscribedToItems = false;
  bool _draining = false;
  bool _buttonCountingDown = false;
  bool _turnedOff = false;  // the level ended: nothing fills or fires it any more
  ComboDrain _drain;
  engine::Sequence _comboColorSequence;
  engine::Color _barColor{1, 1, 1, 1};
  std::shared_ptr<ComboGauge> _gauge;
};

}  // namespace vantaro
