/*
 * Drives one car tile of the shop. Initialize binds the press, the icon and the name, SetUnlocked
 * switches the tile to its owned look, and the two toggles change the frame and the mark
 * independently of each other. Initialize has to come before SetUnlocked: it finds the frame
 * image, and without that the background is left as it was. A reference that is not set simply
 * skips its part of the look.
 */
#include "src/game/screens/elements/shop_car_element.h"

#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/game/screens/elements/icon_glyphs.h"

namespace vantaro {

static const engine::RegisterComponent<ShopCarElement> kShopCarElementComponent{"ShopCarElement"};

void ShopCarElement::Describe(engine::FieldList<ShopCarElement>& fields) {
  fields.Add("_carIcon", &ShopCarElement::_carIcon)
      .Add("_selectionMark", &ShopCarElement::_selectionMark)
      .Add("_lockMark", &ShopCarElement::_lockMark)
      .Add("_selectedBackground", &ShopCarElement::_selectedBackground)
      .Add("_notSelectedBackground", &ShopCarElement::_notSelectedBackground);
}

void ShopCarElement::Awake() { _self = entity().GetComponent<engine::Button>(); }

void ShopCarElement::Initialize(const std::string& carIcon, const std::string& carName,
                                std::function<void()> onClickCallback) {
  _selectionFrame = entity().GetComponent<engine::Image>();
  // Looked up again only if Awake has not stored the button yet, so Initialize does not depend on
  // Awake having run.
  if (!_self) _self = entity().GetComponent<engine::Button>();
  if (engine::Button* button = _self.Get()) button->ReplaceListeners(std::move(onClickCallback));
  if (engine::Image* icon = _carIcon.Get()) {
    IconGlyphs::ShowIcon(*icon, carIcon);
    icon->entity().SetActive(true);
  }
  _carName = carName;
}

void ShopCarElement::SetUnlocked() {
  if (engine::Image* icon = _carIcon.Get()) {
    // Only the alpha changes, so the tint survives: (0.5, 0.5, 0.5, 0.4) becomes (0.5, 0.5, 0.5,
    // 1).
    engine::Color colour = icon->GetColor();
    colour.a = 1;
    icon->SetColor(colour);
  }
  if (engine::Entity* lock = _lockMark.Get()) lock->SetActive(false);
  ToggleSelectionFrame(true);
  _unlocked = true;
}

void ShopCarElement::ToggleSelectionFrame(bool selected) {
  if (engine::Image* frame = _selectionFrame.Get()) {
    (selected ? _selectedBackground : _notSelectedBackground).ApplyTo(*frame);
  }
}

void ShopCarElement::ToggleSelectionMark(bool selected) {
  if (engine::Image* mark = _selectionMark.Get()) mark->entity().SetActive(selected);
}

// The mark's own active flag is the only record of the state; a tile without a mark reads as not
// marked.
bool ShopCarElement::IsMarked() const {
  const engine::Image* mark = _selectionMark.Get();
  return mark && mark->entity().ActiveSelf();
}

}  // namespace vantaro
