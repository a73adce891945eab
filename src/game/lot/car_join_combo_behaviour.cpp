/*
 * Runs a lot's combo: a fill value rises with earned scores, sinks with time, and starts the combo
 * when it is full. In every type but CollectItemAndClickButton the fill drains on each Update and
 * shows as an in-world bar; in that type collected items are stored on the player instead, and a
 * press of the gauge's button starts the combo and its countdown. Initialize picks the type and
 * resets the state, and both paths go through ToggleCombo, which raises ComboStarted and
 * ComboEnded. TurnOffCombo stops scoring and draining until Initialize is called again.
 */
#include "src/game/lot/car_join_combo_behaviour.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/lot/lot_remote_tuning.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<CarJoinComboBehaviour> kCarJoinComboBehaviourComponent{
    "CarJoinComboBehaviour"};

void CarJoinComboBehaviour::Describe(engine::FieldList<CarJoinComboBehaviour>& fields) {
  using C = CarJoinComboBehaviour;
  fields.Add("DefaultEmptyTime", &C::DefaultEmptyTime)
      .Add("fillImage", &C::fillImage)
      .Add("comboFillElement", &C::comboFillElement)
      .Add("comboColors", &C::comboColors)
      .Add("comboBarDefaultColor", &C::comboBarDefaultColor);
}

float CarJoinComboBehaviour::ComboEmptyTime() { return LotRemoteTuning::GetComboCooldownTime(); }

void CarJoinComboBehaviour::Initialize(ComboType comboType) {
  // Checked before any state changes, so a value past the last type leaves the component as it
  // was.
  if (static_cast<int>(comboType) > static_cast<int>(ComboType::CollectItemAndClickButton)) {
    throw std::out_of_range(
        fmt::format("comboType {} is not a combo type", static_cast<int>(comboType)));
  }
  _comboType = comboType;
  _turnedOff = false;
  _comboCountdownTime = DefaultEmptyTime;
  TintBar(comboBarDefaultColor);
  switch (comboType) {
    case ComboType::Off:
    case ComboType::EnterRoad:
      if (_gauge) _gauge->Hide();
      break;
    case ComboType::CollectItem:
      if (_gauge) _gauge->Hide();
      SubscribeToItems();
      break;
    case ComboType::CollectItemAndClickButton: {
      SubscribeToItems();
      // This type shows its progress on the gauge, so the in-world bar stays hidden.
      ShowBar(false);
      const VantaroPlayerData* player = PlayerRecord::Current();
      // The gauge is shared and can outlive this component, so its callback goes through a Ref and
      // does nothing once the combo is gone.
      engine::Ref<CarJoinComboBehaviour> self(this);
      if (_gauge) {
        _gauge->Initialize(
            [self] {
              if (CarJoinComboBehaviour* combo = self.Get()) combo->OnComboButtonClicked();
            },
            player ? player->GetComboProgress() : 0);
      }
      break;
    }
  }
  TurnOnCombo();
}

void CarJoinComboBehaviour::TurnOnCombo() {
  _currentComboValue = 0;
  _comboCountdownTime = DefaultEmptyTime;
  // The button type has nothing to drain until its button is pressed; OnComboButtonClicked starts
  // that countdown.
  _draining = _comboType != ComboType::CollectItemAndClickButton;
  if (_draining) _drain.Restart();
}

void CarJoinComboBehaviour::SubscribeToItems() {
  // The flag keeps a second Initialize from subscribing twice, which would count each item double.
  if (_subscribedToItems) return;
  CollectableCollectorBehaviour::CollectedComboItem.Subscribe(
      this, &CarJoinComboBehaviour::OnCollectedComboItem);
  _subscribedToItems = true;
}

void CarJoinComboBehaviour::UnSubscribeFromItems() {
  if (!_subscribedToItems) return;
  CollectableCollectorBehaviour::CollectedComboItem.UnSubscribe(
      this, &CarJoinComboBehaviour::OnCollectedComboItem);
  _subscribedToItems = false;
}

void CarJoinComboBehaviour::OnCollectedComboItem(float amount, const engine::Vec3&) {
  ComboScoreEarned(amount);
}

void CarJoinComboBehaviour::ComboScoreEarned(float increaseValueOnCombo) {
  if (_comboIsActive || _turnedOff) return;
  if (_comboType == ComboType::CollectItemAndClickButton) {
    if (VantaroPlayerData* player = PlayerRecord::Current()) player->IncreaseComboProgress(1);
    return;
  }
  SetFill(std::clamp(_currentComboValue + increaseValueOnCombo, 0.0f, 1.0f));
  if (_currentComboValue >= kFullFill) ToggleCombo(true);
}

void CarJoinComboBehaviour::OnComboButtonClicked() {
  VantaroPlayerData* player = PlayerRecord::Current();
  // After the level's end the button keeps the stored items for the next level.
  if (!player || player->GetComboProgress() < kButtonProgress || _comboIsActive || _turnedOff)
    return;
  // Starts full without SetFill, as this countdown is drawn on the gauge and not on the in-world
  // bar.
  _currentComboValue = 1;
  ToggleCombo(true);
  player->ResetComboProgress();
  _buttonCountingDown = true;
  _drain.Restart();
}

void CarJoinComboBehaviour::Update() {
  const float frameSeconds = engine::Time::DeltaTime();
  if (_draining) StepDrain(frameSeconds);
  if (_buttonCountingDown) StepButtonCountdown(frameSeconds);
}

// Drains an idle fill as well as a running combo; only the pace in _comboCountdownTime differs.
// When _drain yields a share it is taken off the fill, so 0.75 less 0.25 leaves 0.5. At or below
// kLeastShownFill the bar is hidden and a running combo ends.
void CarJoinComboBehaviour::StepDrain(float frameSeconds) {
  const std::optional<float> share = _drain.Step(frameSeconds, _comboCountdownTime);
  if (!share) return;
  SetFill(std::clamp(_currentComboValue - *share, 0.0f, 1.0f));
  ShowBar(_currentComboValue >= kLeastShownFill);
  if (_currentComboValue > kLeastShownFill) return;
  ShowBar(false);
  if (_comboIsActive) ToggleCombo(false);
}

void CarJoinComboBehaviour::StepButtonCountdown(float frameSeconds) {
  const std::optional<float> share = _drain.Step(frameSeconds, _comboCountdownTime);
  if (!share) return;
  _currentComboValue = std::clamp(_currentComboValue - *share, 0.0f, 1.0f);
  if (_gauge) _gauge->SetProgress(_currentComboValue);
  if (_currentComboValue > kLeastShownFill || !_comboIsActive) return;
  // The gauge is reset before ToggleCombo, so listeners of ComboEnded find it already cleared.
  if (_gauge) _gauge->ResetProgress();
  ToggleCombo(false);
  _buttonCountingDown = false;
}

// Does not check for a repeated state; callers test _comboIsActive first, so each start or end is
// raised once.
void CarJoinComboBehaviour::ToggleCombo(bool isStarted) {
  _comboIsActive = isStarted;
  if (SoundController* sound = SoundController::Instance()) sound->SwitchRoadJoinSounds(!isStarted);
  if (isStarted) {
    // Read at every start, so a changed tuning value applies from the next combo. It is set before
    // the event is raised.
    _comboCountdownTime = ComboEmptyTime();
    ComponentExtensions::KelLog(
        *this, fmt::format("Combo started (combo type {})", static_cast<int>(_comboType)));
    ComboStarted.Raise(comboColors);
    StartColorCycle();
    return;
  }
  ComponentExtensions::KelLog(*this, "Combo ended");
  ComboEnded.Raise();
  _comboColorSequence.Kill();
  TintBar(comboBarDefaultColor);
  _comboCountdownTime = DefaultEmptyTime;
}

// The bar fades through the combo colours and back to the first, one step each, for ever.
void CarJoinComboBehaviour::StartColorCycle() {
  _comboColorSequence.Kill();
  if (comboColors.empty()) return;
  TintBar(comboColors[0]);
  _comboColorSequence = engine::Sequence::Create();
  for (size_t i = 1; i <= comboColors.size(); ++i) {
    // The modulo closes the circle: with three colours the steps go to 1, 2 and then 0, so the
    // loop restarts without a jump.
    const engine::Color next = comboColors[i % comboColors.size()];
    _comboColorSequence.Append(
        engine::Tween::To<engine::Color>([this] { return _barColor; },
                                         [this](const engine::Color& c) { TintBar(c); }, next,
                                         kColorStepSeconds)
            .SetEase(engine::Ease::Linear));
  }
  // Loops without end and its callbacks hold a raw this, so OnDisable and OnDestroy must kill it.
  _comboColorSequence.SetLoops(-1).SetTarget(this);
}

void CarJoinComboBehaviour::TurnOffCombo() {
  // Makes later scores and button presses return early.
  _turnedOff = true;
  UnSubscribeFromItems();
  _draining = false;
  _buttonCountingDown = false;
  _comboColorSequence.Kill();
  ShowBar(false);
  SetFill(0);
  _comboCountdownTime = DefaultEmptyTime;
}

void CarJoinComboBehaviour::OnDisable() {
  UnSubscribeFromItems();
  _comboColorSequence.Kill();
  SetFill(0);
}

void CarJoinComboBehaviour::OnDestroy() {
  UnSubscribeFromItems();
  _comboColorSequence.Kill();
}

// The in-world bar.

void CarJoinComboBehaviour::SetFill(float fill) {
  _currentComboValue = fill;
  if (engine::Entity* bar = fillImage.Get()) {
    const engine::Vec3 scale = bar->transform().LocalScale();
    bar->transform().SetLocalScale({fill, scale.y, scale.z});
  }
}

// The colour is kept even when there is no bar or material, because the fade reads _barColor as
// its starting point.
void CarJoinComboBehaviour::TintBar(const engine::Color& color) {
  _barColor = color;
  engine::Entity* bar = fillImage.Get();
  auto* renderer = bar ? bar->GetComponent<engine::MeshRenderer>() : nullptr;
  if (renderer && renderer->MaterialCount() > 0) {
    if (engine::Material* material = renderer->GetMaterial(0)) material->color = color;
  }
}

void CarJoinComboBehaviour::ShowBar(bool shown) {
  if (engine::Entity* element = comboFillElement.Get()) {
    // Called on each drain step, so the entity is switched only when its state really changes.
    if (element->ActiveSelf() != shown) element->SetActive(shown);
  }
}

bool CarJoinComboBehaviour::BarShown() const {
  const engine::Entity* element = comboFillElement.Get();
  return element && element->ActiveSelf();
}

}  // namespace vantaro
