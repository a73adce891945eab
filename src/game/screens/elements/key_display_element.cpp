/*
 * Shows the player's key count as lit slots and tints the slot images when a key lands. Initialize
 * sets the resting state from the player record. For a new key, the count in the record must go up
 * first; TryGetNextEmptyKeyPosition then gives the slot to fly to, and OnMoveTweenCompleted lights
 * it and starts the flash. The count is read afresh each time, never stored here.
 */
#include "src/game/screens/elements/key_display_element.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<KeyDisplayElement> kKeyDisplayElementComponent{
    "KeyDisplayElement"};

void KeyDisplayElement::Describe(engine::FieldList<KeyDisplayElement>& fields) {
  using E = KeyDisplayElement;
  fields.Add("_keys", &E::_keys)
      .Add("_allImages", &E::_allImages)
      .Add("_inactiveColor", &E::_inactiveColor)
      .Add("_activeColor", &E::_activeColor);
}

int KeyDisplayElement::OwnedKeyCount() const {
  const VantaroPlayerData* player = PlayerRecord::Current();
  // Without a current player the display counts zero keys, so all slots stay unlit.
  return player ? player->GetKeyCount() : 0;
}

void KeyDisplayElement::Initialize() {
  ApplyInactiveColor();
  const int owned = OwnedKeyCount();
  for (std::size_t i = 0; i < _keys.size(); ++i) {
    if (engine::RectTransform* key = _keys[i].Get()) {
      // With 2 keys and 3 slots, indexes 0 and 1 are lit and 2 is hidden.
      key->entity().SetActive(static_cast<int>(i) < owned);
    }
  }
}

bool KeyDisplayElement::TryGetNextEmptyKeyPosition(engine::RectTransform*& slot) const {
  slot = nullptr;
  const int owned = OwnedKeyCount();
  if (owned > static_cast<int>(_keys.size()) || _keys.empty()) return false;
  // The count already includes the new key, hence the minus one: the second key gives index 1. The
  // max keeps a count of zero at the first slot.
  slot = _keys[static_cast<std::size_t>(std::max(owned - 1, 0))].Get();
  return slot != nullptr;
}

void KeyDisplayElement::OnMoveTweenCompleted(engine::RectTransform* movedTo) {
  if (movedTo) movedTo->entity().SetActive(true);
  ApplyActiveColor();
}

void KeyDisplayElement::ApplyInactiveColor() {
  TintAll(_inactiveColor, InactiveSeconds, engine::Ease::Linear, /*flashBack=*/false);
}

void KeyDisplayElement::ApplyActiveColor() {
  // Filling the last slot leaves out the fade back, so the active colour remains.
  const bool allFilled = OwnedKeyCount() == static_cast<int>(_keys.size());
  TintAll(_activeColor, ActiveSeconds, engine::Ease::OutSine, /*flashBack=*/!allFilled);
}

void KeyDisplayElement::TintAll(const engine::Color& color, float seconds, engine::Ease ease,
                                bool flashBack) {
  for (const engine::Ref<engine::Image>& image : _allImages) {
    engine::Image* target = image.Get();
    if (!target) continue;
    // A new tint replaces a running one, so a flash never fights a fade back.
    runtime().GetService<engine::TweenManager>().KillAll(&target->entity());
    engine::Tween tint = WidgetTweens::Colour(*target, color, seconds).SetEase(ease);
    if (flashBack) {
      // The image is held by reference and looked up again when the flash ends, as it may be gone
      // by then.
      engine::Ref<engine::Image> ref = target;
      tint.OnComplete([this, ref] {
        if (engine::Image* i = ref.Get()) {
          WidgetTweens::Colour(*i, _inactiveColor, InactiveSeconds).SetEase(engine::Ease::Linear);
        }
      });
    }
  }
}

}  // namespace vantaro
