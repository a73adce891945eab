/*
 * Takes one reward chest from locked to opened. Initialize stores the reward data and ends in
 * SetLocked, a press goes to the stored click action, and SetUnlocked leads to PlayOpening, which
 * swaps the sprites, fades the chest and moves the reward. An opening asked for during an idle
 * wobble is parked in a callback that the wobble's end runs. Awake has to come first, as it keeps
 * the reward's position and colour that the later steps go back to.
 */
#include "src/game/screens/elements/chest_item_element.h"

#include <string>
#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/icon_glyphs.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<ChestItemElement> kChestItemElementComponent{
    "ChestItemElement"};

void ChestItemElement::Describe(engine::FieldList<ChestItemElement>& fields) {
  fields.Add("_chestImage", &ChestItemElement::_chestImage)
      .Add("_rewardImage", &ChestItemElement::_rewardImage)
      .Add("_coinText", &ChestItemElement::_coinText)
      .Add("_rewardItem", &ChestItemElement::_rewardItem);
}

// Reads the resting position and colour before an opening changes them: SetLocked and PlayOpening
// restore the position, an opening without a car name the colour.
void ChestItemElement::Awake() {
  _selfButton = entity().GetComponent<engine::Button>();
  if (engine::RectTransform* reward = _rewardItem.Get()) {
    _initialLocalPosOfRewardImage = reward->AnchoredPosition();
  }
  if (engine::Image* picture = _rewardImage.Get()) _coinRewardColor = picture->GetColor();
}

void ChestItemElement::OnDestroy() { KillTweens(); }

void ChestItemElement::KillTweens() {
  _idleAnimationSequence.Kill();
  _opening.Kill();
}

void ChestItemElement::Initialize(const std::string& lockedSprite,
                                  const std::string& unlockedSprite,
                                  const std::string& rewardSprite, ClickAction onClickAction,
                                  int coinAmount, const std::string& carName) {
  // Drops an opening still waiting for a wobble of the previous content; otherwise the end of the
  // next wobble would play it.
  _callbackOnIdleAnimationTweenComplete = nullptr;
  KillTweens();
  // Replacing rather than adding keeps a press at one OnClicked call when the element is
  // initialized again.
  if (engine::Button* button = _selfButton.Get()) button->ReplaceListeners([this] { OnClicked(); });
  _coinAmount = coinAmount;
  _carName = carName;
  _unlockedSprite = unlockedSprite;
  _rewardSprite = rewardSprite;
  _onClickAction = std::move(onClickAction);
  if (engine::Text* text = _coinText.Get()) {
    text->entity().SetActive(false);
    text->SetText(std::to_string(coinAmount));
  }
  SetLocked(lockedSprite);
}

void ChestItemElement::SetLocked(const std::string& lockedSprite) {
  _opening.Kill();
  if (engine::RectTransform* reward = _rewardItem.Get()) {
    reward->entity().SetActive(false);
    reward->SetAnchoredPosition(_initialLocalPosOfRewardImage);
  }
  // Undoes a wobble's scale and the opening's fade to alpha 0, which would leave the chest
  // invisible.
  if (engine::Image* chest = _chestImage.Get()) {
    chest->transform().SetLocalScale({1, 1, 1});
    chest->SetColor(engine::Color::White());
    IconGlyphs::ShowIcon(*chest, lockedSprite);
  }
  _isClickable = true;
  if (engine::Button* button = _selfButton.Get()) button->SetInteractable(true);
}

void ChestItemElement::OnClicked() {
  if (_isClickable && _onClickAction) _onClickAction(*this);
}

void ChestItemElement::DoIdleAnimation() {
  _idleAnimationSequence.Kill();
  engine::Image* chest = _chestImage.Get();
  if (!chest) return;
  engine::Transform& t = chest->transform();
  // A wobble cut short leaves a scale in between, so the new one starts from 1.
  t.SetLocalScale({1, 1, 1});
  _idleAnimationSequence = engine::Sequence::Create()
                               .Append(engine::tweens::Scale(t, WobbleScale, WobbleUpSeconds))
                               .Append(engine::tweens::Scale(t, 1.0f, WobbleDownSeconds))
                               .AppendCallback([this] {
                                 // Taken out of the member before the call, so it runs once. A
                                 // moved-from std::function has unspecified content, hence the
                                 // explicit nullptr.
                                 std::function<void()> pending =
                                     std::move(_callbackOnIdleAnimationTweenComplete);
                                 _callbackOnIdleAnimationTweenComplete = nullptr;
                                 if (pending) pending();
                               })
                               .SetTarget(&entity());
}

void ChestItemElement::SetUnlocked() {
  _isClickable = false;
  // An opened chest takes no more presses (and shows so).
  if (engine::Button* button = _selfButton.Get()) button->SetInteractable(false);
  // The opening waits until the wobble has brought the chest back to scale 1 rather than cutting
  // it off.
  if (_idleAnimationSequence.IsActive()) {
    _callbackOnIdleAnimationTweenComplete = [this] { PlayOpening(); };
    return;
  }
  PlayOpening();
}

void ChestItemElement::PlayOpening() {
  if (engine::Text* text = _coinText.Get()) text->entity().SetActive(_coinAmount > 0);
  engine::Image* chest = _chestImage.Get();
  if (chest) IconGlyphs::ShowIcon(*chest, _unlockedSprite);
  if (engine::Image* reward = _rewardImage.Get()) {
    IconGlyphs::ShowIcon(*reward, _rewardSprite);
    // With a car name the reward picture is shown untinted, without one in the colour kept by
    // Awake.
    reward->SetColor(_carName.empty() ? _coinRewardColor : engine::Color::White());
  }
  engine::Sequence opening = engine::Sequence::Create();
  if (chest) {
    opening.Insert(0, WidgetTweens::Colour(*chest, engine::Color{1, 1, 1, 0}, ChestFadeSeconds));
  }
  if (engine::RectTransform* reward = _rewardItem.Get()) {
    reward->entity().SetActive(true);
    reward->SetAnchoredPosition(_initialLocalPosOfRewardImage);
    engine::Transform& t = reward->transform();
    t.SetLocalScale({0, 0, 0});
    const engine::Vec2 raised = _initialLocalPosOfRewardImage + engine::Vec2{0, RewardRise};
    // Position and scale share two phases: rise and grow until RewardRiseSeconds, then settle from
    // there to the resting position and scale 1.
    opening.Insert(0, WidgetTweens::AnchoredMove(*reward, raised, RewardRiseSeconds))
        .Insert(RewardRiseSeconds, WidgetTweens::AnchoredMove(
                                       *reward, _initialLocalPosOfRewardImage, RewardSettleSeconds))
        .Insert(0, engine::tweens::Scale(t, RewardRiseScale, RewardRiseSeconds))
        .Insert(RewardRiseSeconds, engine::tweens::Scale(t, 1.0f, RewardSettleSeconds));
  }
  // Kept in the member so that SetLocked and KillTweens can stop it.
  _opening = opening.SetTarget(&entity());
}

}  // namespace vantaro
