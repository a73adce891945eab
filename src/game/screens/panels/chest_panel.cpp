/*
 * Runs the chest screen: it assigns prizes to the closed chests, takes a key for each tap and pays
 * out what the tapped chest holds. UpdateElements is the centre of it, called after the opening,
 * after a chest is opened and after the rewarded keys arrive, and it brings chests, key row, ad
 * group and prize hint in line with the player's record. _shouldPickFromDropTableWithCar and
 * _randomCarName, chosen once per opening, decide whether a car is among the prizes. Two
 * coroutines run beside this, the idle wobble and the delayed closing, and both are stopped when
 * the panel starts to close.
 */
#include "src/game/screens/panels/chest_panel.h"

#include <fmt/format.h>

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/chest_draw.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/game/screens/elements/chest_item_element.h"
#include "src/game/screens/elements/chest_panel_rewarded_and_no_thanks_group.h"
#include "src/game/screens/elements/icon_glyphs.h"
#include "src/logger/kel_logger.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<ChestPanel> kChestPanelComponent{"ChestPanel"};

namespace {

void ShowChestWidget(engine::Component* widget, bool shown) {
  if (widget) widget->entity().SetActive(shown);
}

}  // namespace

void ChestPanel::Describe(engine::FieldList<ChestPanel>& fields) {
  KelPanelBase::Describe(fields);
  using P = ChestPanel;
  fields.Add("_ownedKeyImages", &P::_ownedKeyImages)
      .Add("_chestItemElements", &P::_chestItemElements)
      .Add("_lockedSprite", &P::_lockedSprite)
      .Add("_unlockedSprite", &P::_unlockedSprite)
      .Add("_rewardedAndNoThanksGroup", &P::_rewardedAndNoThanksGroup)
      .Add("_bestPrizeCarHintImage", &P::_bestPrizeCarHintImage)
      .Add("_bestPrizeCoinHintImage", &P::_bestPrizeCoinHintImage)
      .Add("_bestPrizeHintCoinText", &P::_bestPrizeHintCoinText)
      .Add("_outOfKeysText", &P::_outOfKeysText);
}

// Opening and closing.

void ChestPanel::DoBeforeOpening() {
  KelPanelBase::DoBeforeOpening();
  // The panel can be opened again, so the state of the last showing is cleared before the base
  // data is read.
  _shouldPickFromDropTableWithCar = false;
  _rewardedWatched = false;
  _randomCarName.clear();
  for (const engine::Ref<ChestItemElement>& chest : _chestItemElements) {
    if (ChestItemElement* c = chest.Get()) c->SetLocked(_lockedSprite);
  }
  const VantaroPlayerData* player = PlayerRecord::Current();
  const GameConfig* config = GameConfig::Instance();
  if (player && config) {
    try {
      // If this throws, the assignment does not happen and the flag stays false; the name is
      // cleared below because the call may have written part of it. The chests then open without a
      // car.
      _shouldPickFromDropTableWithCar = config->TryGetRandomLockedCarName(*player, _randomCarName);
    } catch (const std::exception& e) {
      KelLogger::Log(fmt::format("ChestPanel: no car to win ({})", e.what()),
                     KelLogger::LogType::Error);
      _randomCarName.clear();
    }
  }
}

void ChestPanel::DoAfterOpening() {
  KelPanelBase::DoAfterOpening();
  // The prizes are drawn only now; until then the chests just show the locked sprite set in
  // DoBeforeOpening.
  UpdateElements();
  StartIdleAnimation(0);
}

void ChestPanel::DoBeforeClosing() {
  KelPanelBase::DoBeforeClosing();
  StopIdleAnimation();
  // The waiting coroutine may be stopped before it turns the input back on itself, so that is done
  // on the next line.
  StopCoroutine(_autoCloseRoutine);
  BlockInput(false);
  if (ChestPanelRewardedAndNoThanksGroup* group = _rewardedAndNoThanksGroup.Get()) {
    group->CancelAd();
  }
}

void ChestPanel::DoAfterClosing() {
  BlockInput(false);
  KelPanelBase::DoAfterClosing();
  const auto parameters = FrameParameters<ChestPanelParameters>();
  // The base has finished its own closing step before the callback runs, and the callback may open
  // another screen.
  if (parameters && parameters->DoAfterClose) parameters->DoAfterClose();
}

void ChestPanel::ResetFrame() {
  KelPanelBase::ResetFrame();
  // Closing can cut the pulse short with the caption enlarged; the reset puts it back to normal
  // size.
  if (engine::RectTransform* caption = _outOfKeysText.Get()) {
    caption->SetLocalScale({1, 1, 1});
  }
}

// Hidden or gone in any other way: the input switch is never left off.
void ChestPanel::OnDisable() { BlockInput(false); }
void ChestPanel::OnDestroy() { BlockInput(false); }

// Accepts a panel that is still opening too; in the other states there is nothing to close, so a
// late call does nothing.
void ChestPanel::ClosePanel() {
  if (State() == FrameState::Open || State() == FrameState::Opening) Close();
}

// The chests.

void ChestPanel::UpdateElements() {
  // Without a draw the key row, the ad group and the hint keep what they showed before.
  if (!DrawClosedChests()) return;
  const VantaroPlayerData* player = PlayerRecord::Current();
  const int keys = player ? player->GetKeyCount() : 0;
  ShowKeys(keys);
  if (ChestPanelRewardedAndNoThanksGroup* group = _rewardedAndNoThanksGroup.Get()) {
    // The group keeps these callbacks, so they hold a reference that can be tested instead of a
    // bare this.
    engine::Ref<ChestPanel> self = this;
    group->Toggle(
        keys == 0,
        [self] {
          if (self) self->OnRewardedKeysEarned();
        },
        [self] {
          if (self) self->OnNoThanksClicked();
        });
  }
  ShowBestPrize();
}

// Gives each closed chest a new prize and click handler, and leaves opened chests alone. Returns
// false when there is no config or the draw reports a problem; in both cases no chest has been
// changed. A warning is logged but does not stop the draw.
bool ChestPanel::DrawClosedChests() {
  const GameConfig* config = GameConfig::Instance();
  if (!config) return false;
  const VantaroPlayerData* player = PlayerRecord::Current();
  // A car the player owns by now (however it came) is no longer a prize.
  if (_shouldPickFromDropTableWithCar && player && player->IsCarUnlocked(_randomCarName)) {
    _shouldPickFromDropTableWithCar = false;
  }
  std::vector<ChestItemElement*> closed;
  for (const engine::Ref<ChestItemElement>& chest : _chestItemElements) {
    if (ChestItemElement* c = chest.Get(); c && !c->IsOpened()) closed.push_back(c);
  }
  ChestDraw draw;
  try {
    // An empty car name asks for a draw without a car. A throw is turned into a problem text, so
    // both kinds of failure end in the same branch below.
    draw = DrawChests(config->ChestData().ChestData(), static_cast<int>(closed.size()),
                      _shouldPickFromDropTableWithCar ? _randomCarName : std::string());
  } catch (const std::exception& e) {
    draw.problem = e.what();
  }
  if (!draw.warning.empty()) KelLogger::Log(draw.warning, KelLogger::LogType::Error);
  if (!draw.problem.empty()) {
    KelLogger::Log(fmt::format("ChestPanel: the chests cannot be drawn: {}", draw.problem),
                   KelLogger::LogType::Error);
    return false;
  }
  engine::Ref<ChestPanel> self = this;
  auto onClick = [self](ChestItemElement& chest) {
    if (self) self->OnChestClicked(chest);
  };
  for (std::size_t i = 0; i < closed.size(); ++i) {
    // Prizes are matched to closed chests by position, not by slot: if chests 0 and 2 of four are
    // open, prizes 0 and 1 go to chests 1 and 3. The draw must therefore hold a prize for each
    // closed chest.
    const ChestPrize& prize = draw.prizes[i];
    const bool isCar = prize.type == ChestItemType::Car;
    // A coin prize passes an empty car name and a car prize passes 0 coins; OnChestClicked tells
    // the two apart by the name alone.
    closed[i]->Initialize(_lockedSprite, _unlockedSprite,
                          isCar ? CarIcon(prize.carName) : CoinSprite(), onClick,
                          isCar ? 0 : prize.coins, isCar ? prize.carName : std::string());
  }
  return true;
}

void ChestPanel::ShowKeys(int keyCount) {
  for (std::size_t i = 0; i < _ownedKeyImages.size(); ++i) {
    // With 2 keys, slots 0 and 1 are lit; keys beyond the number of slots are not shown.
    ShowChestWidget(_ownedKeyImages[i].Get(), static_cast<int>(i) < keyCount);
  }
}

// Must follow DrawClosedChests, which may have dropped the car from the prizes. The car hint and
// the coin hint exclude each other, and with no best entry both stay as they were.
void ChestPanel::ShowBestPrize() {
  const GameConfig* config = GameConfig::Instance();
  const ChestEntry* best =
      config ? BestPrizeOf(config->ChestData().ChestData(), _shouldPickFromDropTableWithCar)
             : nullptr;
  if (!best) return;
  const bool isCar = best->ItemType == ChestItemType::Car;
  engine::Image* carHint = _bestPrizeCarHintImage.Get();
  engine::Image* coinHint = _bestPrizeCoinHintImage.Get();
  engine::Text* coinText = _bestPrizeHintCoinText.Get();
  ShowChestWidget(carHint, isCar);
  ShowChestWidget(coinHint, !isCar);
  ShowChestWidget(coinText, !isCar);
  if (isCar && carHint) IconGlyphs::ShowIcon(*carHint, CarIcon(_randomCarName));
  if (!isCar && coinHint) IconGlyphs::ShowIcon(*coinHint, CoinSprite());
  if (!isCar && coinText) coinText->SetText(std::to_string(best->Amount));
}

void ChestPanel::OnChestClicked(ChestItemElement& chest) {
  // Refuses taps outside the open state and on opened chests before a key is touched, so a chest
  // pays once.
  if (State() != FrameState::Open || chest.IsOpened()) return;
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!player) return;
  if (player->GetKeyCount() <= 0) {
    PulseOutOfKeys();
    return;
  }
  // The key pays for the chest first; nothing is given for a key that was not there.
  Economy economy(*player);
  if (!economy.TrySpend(Currency::Keys, 1, EconomyReason::ChestOpened)) return;
  if (chest.CarName().empty()) {
    economy.Credit(Currency::Coins, chest.CoinAmount(), EconomyReason::ChestCoins);
  } else {
    // Cleared before the next draw so that the remaining chests no longer offer the car.
    _shouldPickFromDropTableWithCar = false;
    economy.UnlockCar(chest.CarName(), EconomyReason::ChestCar);
    player->SetNameOfSelectedLotCar(chest.CarName());
    if (VantaroGameManager* manager = VantaroGameManager::Instance()) manager->ChangeCarVisuals();
  }
  chest.SetUnlocked();
  // The ad has been used and its keys are spent. Returning here skips UpdateElements, so the ad
  // group is not offered a second time.
  if (_rewardedWatched && player->GetKeyCount() == 0) {
    _autoCloseRoutine = StartCoroutine(CloseByItself());
    return;
  }
  UpdateElements();
}

// Blocks the input for the wait and releases it before ClosePanel, which may find the panel
// already closing and do nothing.
engine::Routine ChestPanel::CloseByItself() {
  BlockInput(true);
  co_await engine::WaitForSeconds{AutoCloseSeconds};
  BlockInput(false);
  ClosePanel();
}

// A reward that arrives when the panel is not open gives nothing and leaves the flag unset.
void ChestPanel::OnRewardedKeysEarned() {
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!player || State() != FrameState::Open) return;
  _rewardedWatched = true;
  // Exactly 3 keys, whatever was held.
  Economy economy(*player);
  const int held = player->GetKeyCount();
  // Only the difference is booked: 1 key held gets 2 more, and 5 held lose 2.
  if (held < RewardedKeyCount) {
    economy.Credit(Currency::Keys, RewardedKeyCount - held, EconomyReason::ChestKeysAd);
  } else if (held > RewardedKeyCount) {
    economy.TrySpend(Currency::Keys, held - RewardedKeyCount, EconomyReason::ChestKeysAd);
  }
  UpdateElements();
}

void ChestPanel::OnNoThanksClicked() {
  if (State() == FrameState::Open) ClosePanel();
}

void ChestPanel::PulseOutOfKeys() {
  engine::RectTransform* caption = _outOfKeysText.Get();
  if (!caption) return;
  // Repeated taps can come in the middle of a pulse. The old tween is killed first and the scale
  // reset after it, so the new pulse starts from 1 and not from an enlarged caption.
  runtime().GetService<engine::TweenManager>().KillAll(&caption->entity());
  caption->SetLocalScale({1, 1, 1});
  engine::tweens::Scale(caption->transform(), OutOfKeysPulseScale, OutOfKeysPulseSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(OutOfKeysPulseLoops, engine::LoopType::Yoyo);
}

// The idle wobble: one closed chest after the other, every 0.15 s.

void ChestPanel::StartIdleAnimation(float initialWait) {
  StopCoroutine(_idleAnimationRoutine);
  _shouldDoIdleAnimation = true;
  // The coroutine is started only on an active entity; the flag alone does not start the wobble.
  if (entity().ActiveInHierarchy())
    _idleAnimationRoutine = StartCoroutine(IdleAnimation(initialWait));
}

void ChestPanel::StopIdleAnimation() {
  _shouldDoIdleAnimation = false;
  StopCoroutine(_idleAnimationRoutine);
}

engine::Routine ChestPanel::IdleAnimation(float initialWait) {
  if (initialWait > 0) co_await engine::WaitForSeconds{initialWait};
  std::size_t next = 0;
  // The loop ends when the flag falls or there are no chests, which also keeps the modulo from
  // dividing by zero. An opened or missing chest still uses up its step, so the rhythm stays even
  // as chests are opened.
  while (_shouldDoIdleAnimation && !_chestItemElements.empty()) {
    ChestItemElement* chest = _chestItemElements[next % _chestItemElements.size()].Get();
    if (chest && !chest->IsOpened()) chest->DoIdleAnimation();
    next = (next + 1) % _chestItemElements.size();
    co_await engine::WaitForSeconds{IdleStepSeconds};
  }
}

// Helpers.

void ChestPanel::BlockInput(bool blocked) {
  // Acts on changes only, so the many calls that release the input do nothing unless this panel
  // had blocked it. The event system is shared with other screens, and their setting must not be
  // overwritten.
  if (blocked == _inputBlocked) return;
  _inputBlocked = blocked;
  if (auto* events = runtime().FindService<engine::EventSystem>()) {
    events->SetInputEnabled(!blocked);
  }
}

std::string ChestPanel::CoinSprite() const {
  const GameConfig* config = GameConfig::Instance();
  return config ? config->ChestData().CoinSprite() : std::string("coin_icon");
}

// Falls back to a general icon when there is no config, no name or a failed lookup, so drawing the
// chests goes on.
std::string ChestPanel::CarIcon(const std::string& carName) const {
  const GameConfig* config = GameConfig::Instance();
  if (!config || carName.empty()) return "car_icon";
  try {
    return config->CarData().GetIconOf(carName);
  } catch (const std::exception& e) {
    KelLogger::Log(fmt::format("ChestPanel: {}", e.what()), KelLogger::LogType::Error);
    return "car_icon";
  }
}

}  // namespace vantaro
