/*
 * Runs the HUD shown while a level is played: it sets up the level number, car counter, key slots
 * and mission display, and sends a flying element across the screen for a pickup. Setup happens
 * before opening and the static pickup events are subscribed after it; closing or destruction
 * drops them again. A pickup event carries a world position, which the handler turns into an
 * element spawned at the matching screen point and sent to a target or to the next empty slot. Two
 * flags remember which subscriptions are held, so subscribing and unsubscribing can each be
 * repeated without harm.
 */
#include "src/game/screens/panels/in_game_panel.h"

#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/lot/lot_remote_tuning.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/screens/elements/car_counter_element.h"
#include "src/game/screens/elements/combo_fill_element.h"
#include "src/game/screens/elements/hud_flights.h"
#include "src/game/screens/elements/key_display_element.h"
#include "src/game/screens/elements/mission_progress_element.h"
#include "src/game/screens/elements/moving_collected_elements.h"
#include "src/game/screens/elements/road_join_score_visualizer_element.h"
#include "src/game/screens/elements/screen_context.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/logger/kel_logger.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<InGamePanel> kInGamePanelComponent{"InGamePanel"};

void InGamePanel::Describe(engine::FieldList<InGamePanel>& fields) {
  KelPanelBase::Describe(fields);
  using P = InGamePanel;
  fields.Add("levelText", &P::levelText)
      .Add("_movingCollectedCoinElementTemplate", &P::_movingCollectedCoinElementTemplate)
      .Add("_movingCollectedComboItemElementTemplate", &P::_movingCollectedComboItemElementTemplate)
      .Add("_movingCollectedKeyItemElementTemplate", &P::_movingCollectedKeyItemElementTemplate)
      .Add("_movingCoinTargetPosition", &P::_movingCoinTargetPosition)
      .Add("_keyDisplayElement", &P::_keyDisplayElement)
      .Add("_comboFillElement", &P::_comboFillElement)
      .Add("_carCounterElement", &P::_carCounterElement)
      .Add("_missionProgressElement", &P::_missionProgressElement);
}

void InGamePanel::DoBeforeOpening() {
  KelPanelBase::DoBeforeOpening();
  if (engine::Text* text = levelText.Get()) {
    text->SetKeyword("common.level", {std::to_string(KelGameController::CurrentLevelValue())});
  }
  if (KeyDisplayElement* keys = _keyDisplayElement.Get()) keys->Initialize();
  // The level may be null here; the counter is then initialized with an empty list of lots.
  CountCarsOf(Level());
  if (RoadJoinScoreVisualizerElement* score = RoadJoinScoreVisualizerElement::Instance()) {
    score->ResetScore();
  }
  if (MissionProgressElement* mission = _missionProgressElement.Get()) mission->Initialize();
}

void InGamePanel::DoAfterOpening() {
  KelPanelBase::DoAfterOpening();
  // Subscribing waits until the panel has opened, as the handlers drop whatever arrives while the
  // state is not Open.
  SubscribeToPickups();
  // A coin flies for most of a second and coins come about as often: two are ready.
  HudFlights::Of(runtime()).KeepReady(_movingCollectedCoinElementTemplate, entity(),
                                      kCoinWidgetsKeptReady);
}

void InGamePanel::DoBeforeClosing() {
  KelPanelBase::DoBeforeClosing();
  UnSubscribeFromPickups();
  if (MissionProgressElement* mission = _missionProgressElement.Get()) mission->DeInitialize();
}

// Covers a panel destroyed without being closed: the static events would otherwise keep a handler
// bound to a dead object. After a normal close both flags are already false and this does nothing.
void InGamePanel::OnDestroy() { UnSubscribeFromPickups(); }

// Coins and keys share one flag and combo items have their own, because combo items are subscribed
// only for one combo type. Each flag is set right after its subscriptions, so a second call adds
// no duplicate handler.
void InGamePanel::SubscribeToPickups() {
  using Collector = CollectableCollectorBehaviour;
  if (!_subscribedToPickups) {
    Collector::CollectedCoin.Subscribe(this, &InGamePanel::OnCollectedCoin);
    Collector::CollectedKeyItem.Subscribe(this, &InGamePanel::OnCollectedKeyItem);
    _subscribedToPickups = true;
  }
  // Only the button combo has slots for its items.
  if (!_subscribedToComboItems &&
      LotRemoteTuning::GetComboType() == ComboType::CollectItemAndClickButton) {
    Collector::CollectedComboItem.Subscribe(this, &InGamePanel::OnCollectedComboItem);
    _subscribedToComboItems = true;
  }
}

void InGamePanel::UnSubscribeFromPickups() {
  using Collector = CollectableCollectorBehaviour;
  if (_subscribedToPickups) {
    Collector::CollectedCoin.UnSubscribe(this, &InGamePanel::OnCollectedCoin);
    Collector::CollectedKeyItem.UnSubscribe(this, &InGamePanel::OnCollectedKeyItem);
    _subscribedToPickups = false;
  }
  // Goes by the flag and does not ask for the combo type again, so the handler is removed even if
  // the tuning gives another type by now.
  if (_subscribedToComboItems) {
    Collector::CollectedComboItem.UnSubscribe(this, &InGamePanel::OnCollectedComboItem);
    _subscribedToComboItems = false;
  }
}

// Prefers the level passed in the parameters and falls back to the controller's current level when
// there are no parameters or their level is gone. Returns null when neither source has one.
KelLevelBehaviourBase* InGamePanel::Level() const {
  if (const auto parameters = FrameParameters<InGamePanelParameters>()) {
    if (KelLevelBehaviourBase* level = parameters->level.Get()) return level;
  }
  const KelGameController* cycle = KelGameController::Instance();
  return cycle ? cycle->CurrentLevel() : nullptr;
}

// Gives the counter one entry per parking lot under the level: the lot, its car count at this
// moment and the address of its CarLeft member. That address is valid only as long as the lot
// lives.
void InGamePanel::CountCarsOf(KelLevelBehaviourBase* level) {
  CarCounterElement* counter = _carCounterElement.Get();
  if (!counter) return;
  std::vector<CarCounterElement::CountedLot> lots;
  if (level) {
    std::vector<ParkingLotController*> found;
    // Inactive lots are included, so one that is switched off at opening still has its cars
    // counted.
    level->entity().GetComponentsInChildren(found, /*includeInactive=*/true);
    for (ParkingLotController* lot : found)
      lots.push_back({lot, lot->CarCountInLot(), &lot->CarLeft});
  }
  counter->Initialize(lots);
}

// Takes an element from HudFlights, puts it under the parent and places it at the screen point of
// the world position. TElement must sit on the template's root, since children are not searched.
// Returns null on failure, so callers must check before starting the flight.
template <class TElement>
TElement* InGamePanel::SpawnAt(const engine::Asset<engine::Template>& elementTemplate,
                               engine::Entity& parent, const engine::Vec3& worldPosition) {
  engine::Entity* made = HudFlights::Of(runtime()).Take(elementTemplate, parent);
  TElement* element = made ? made->GetComponent<TElement>() : nullptr;
  if (!element) {
    KelLogger::Log("InGamePanel: a flying element template has no element on its root.",
                   KelLogger::LogType::Error);
    // An entity without the expected component is destroyed, as no caller gets a pointer to it and
    // it would stay on screen.
    if (made) runtime().Destroy(made);
    return nullptr;
  }
  if (engine::RectTransform* rect = engine::RectTransform::Of(*made)) {
    // Without a screen point for the position, the element keeps the place it was given when
    // taken, and its flight still starts.
    if (const auto screenPoint = ScreenContext::ScreenPointOf(worldPosition)) {
      rect->SetScreenPosition(*screenPoint);
    }
  }
  return element;
}

void InGamePanel::OnCollectedCoin(int amount, const engine::Vec3& worldPosition) {
  if (State() != FrameState::Open) return;
  engine::RectTransform* target = _movingCoinTargetPosition.Get();
  // The target is checked before spawning, so no element is taken that would have nowhere to fly.
  if (!target) return;
  if (auto* coin = SpawnAt<MovingCollectedCoinElement>(_movingCollectedCoinElementTemplate,
                                                       entity(), worldPosition)) {
    coin->MoveAndDestroyAfterMovementFinished(target->CanvasPosition(), amount);
  }
}

// Flies a key to the next empty slot; with no free slot, nothing is spawned. The element receives
// the key display and the slot themselves, where a coin receives just a position and an amount.
void InGamePanel::OnCollectedKeyItem(const engine::Vec3& worldPosition) {
  if (State() != FrameState::Open) return;
  KeyDisplayElement* keys = _keyDisplayElement.Get();
  engine::RectTransform* slot = nullptr;
  if (!keys || !keys->TryGetNextEmptyKeyPosition(slot)) return;
  // The key becomes a sibling of its slot; the panel itself is the parent only when the slot has
  // none.
  engine::Entity* parent = slot->entity().Parent() ? slot->entity().Parent() : &entity();
  if (auto* key = SpawnAt<MovingCollectedKeyElement>(_movingCollectedKeyItemElementTemplate,
                                                     *parent, worldPosition)) {
    key->MoveAndDestroyAfterMovementFinished(*keys, *slot);
  }
}

// Works like the key pickup, but the fill amount is ignored and the item gets the slot's canvas
// position as read at this moment, not the slot.
void InGamePanel::OnCollectedComboItem(float /*fillAmount*/, const engine::Vec3& worldPosition) {
  if (State() != FrameState::Open) return;
  ComboFillElement* combo = _comboFillElement.Get();
  engine::RectTransform* slot = nullptr;
  if (!combo || !combo->TryGetNextEmptySmallButtonPosition(slot)) return;
  engine::Entity* parent = slot->entity().Parent() ? slot->entity().Parent() : &entity();
  if (auto* item = SpawnAt<MovingCollectedComboItemElement>(
          _movingCollectedComboItemElementTemplate, *parent, worldPosition)) {
    item->MoveAndDestroyAfterMovementFinished(slot->CanvasPosition());
  }
}

}  // namespace vantaro
