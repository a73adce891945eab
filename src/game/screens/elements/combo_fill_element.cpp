/*
 * Draws the combo as small slots that give way to a pulsing big button when it is full. Initialize
 * resets the look, wires the click and calls SetProgress, which paints the slots and ends in
 * CheckFull. The slots follow the progress passed in, while fullness and the target of a flying
 * item follow the progress stored in the player record. The record must therefore be updated
 * before SetProgress for the big button to light in the same call.
 */
#include "src/game/screens/elements/combo_fill_element.h"

#include <algorithm>
#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"

namespace vantaro {

static const engine::RegisterComponent<ComboFillElement> kComboFillElementComponent{
    "ComboFillElement"};

void ComboFillElement::Describe(engine::FieldList<ComboFillElement>& fields) {
  using E = ComboFillElement;
  fields.Add("_bigButton", &E::_bigButton)
      .Add("_smallButtons", &E::_smallButtons)
      .Add("_bigButtonActiveSprite", &E::_bigButtonActiveSprite)
      .Add("_bigButtonDeActiveSprite", &E::_bigButtonDeActiveSprite)
      .Add("_smallButtonActiveSprite", &E::_smallButtonActiveSprite)
      .Add("_smallButtonDeActiveSprite", &E::_smallButtonDeActiveSprite)
      .Add("_doScaleDuration", &E::_doScaleDuration)
      .Add("_button", &E::_button)
      .Add("_doScaleVector", &E::_doScaleVector)
      .Add("_originalScale", &E::_originalScale);
}

void ComboFillElement::Initialize(std::function<void()> onClickAction, int currentProgress) {
  // Comes first because it stops an old pulse and shows the small slots that a full combo had
  // hidden.
  ResetProgress();
  entity().SetActive(true);
  if (engine::Button* button = _button.Get()) {
    button->ReplaceListeners([onClickAction = std::move(onClickAction)] {
      if (onClickAction) onClickAction();
    });
  }
  SetProgress(static_cast<float>(currentProgress));
}

void ComboFillElement::SetProgress(float currentProgress) {
  // At progress 2 slots 0 and 1 get the active look and slot 2 the inactive one.
  for (std::size_t i = 0; i < _smallButtons.size(); ++i) {
    if (engine::Image* slot = _smallButtons[i].Get()) {
      (static_cast<float>(i) < currentProgress ? _smallButtonActiveSprite
                                               : _smallButtonDeActiveSprite)
          .ApplyTo(*slot);
    }
  }
  CheckFull();
}

void ComboFillElement::CheckFull() {
  if (StoredComboProgress() < FullComboCount) return;
  for (const engine::Ref<engine::Image>& slot : _smallButtons) {
    if (engine::Image* image = slot.Get()) {
      _smallButtonDeActiveSprite.ApplyTo(*image);
      // A full combo hides the small slots; ResetProgress is what shows them again.
      image->entity().SetActive(false);
    }
  }
  if (engine::Image* big = _bigButton.Get()) _bigButtonActiveSprite.ApplyTo(*big);
  // CheckFull runs on every SetProgress, so a pulse may be running already; two would fight over
  // the same scale.
  _comboTween.Kill();
  _comboTween = engine::tweens::Scale(transform(), _doScaleVector, _doScaleDuration)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}

void ComboFillElement::ResetProgress() {
  _comboTween.Kill();
  if (engine::Image* big = _bigButton.Get()) _bigButtonDeActiveSprite.ApplyTo(*big);
  // A killed tween leaves the scale wherever the pulse had got to, so it is put back by hand.
  transform().SetLocalScale(_originalScale);
  for (const engine::Ref<engine::Image>& slot : _smallButtons) {
    if (engine::Image* image = slot.Get()) {
      image->entity().SetActive(true);
      _smallButtonDeActiveSprite.ApplyTo(*image);
    }
  }
}

void ComboFillElement::Hide() { entity().SetActive(false); }

bool ComboFillElement::TryGetNextEmptySmallButtonPosition(engine::RectTransform*& slot) const {
  slot = nullptr;
  const int progress = StoredComboProgress();
  if (progress > FullComboCount) return false;
  // The stored progress already counts the item in flight: progress 2 gives index 1, the second
  // slot, and 3 gives index 2. Progress 0 also falls to index 0.
  const int index = std::max(progress - 1, 0);
  // The slot list is set by the designer and may be shorter than the full count.
  if (index >= static_cast<int>(_smallButtons.size())) return false;
  engine::Image* image = _smallButtons[static_cast<std::size_t>(index)].Get();
  slot = image ? image->rectTransform() : nullptr;
  return slot != nullptr;
}

int ComboFillElement::StoredComboProgress() const {
  const VantaroPlayerData* player = PlayerRecord::Current();
  return player ? player->GetComboProgress() : 0;
}

}  // namespace vantaro
