#include "src/game/autoplay/autoplay_player.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/screen.h"
#include "src/game/autoplay/screen_rules.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/lot_remote_tuning.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/screens/elements/combo_fill_element.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/logger/kel_logger.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_base.h"

namespace vantaro::autoplay {
namespace {

// Apart from the game's own generator, yet fixed by the same seed.
constexpr std::uint64_t kOwnStream = 0x9E3779B97F4A7C15ull;

bool LevelIsOver() {
  const KelGameController* cycle = KelGameController::Instance();
  const auto* level = cycle ? dynamic_cast<const VantaroLevelBehaviour*>(cycle->CurrentLevel()) : nullptr;
  return level && (level->HasLevelEnded() || level->IsCompleted());
}

}  // namespace

AutoplayPlayer::AutoplayPlayer(engine::Runtime& runtime, float skill, std::uint64_t seed)
    : _runtime(runtime),
      _care(CareForSkill(skill)),
      _random(seed ^ kOwnStream),
      // The pointer samples first in the input phase, so what the player sets shows next frame,
      // as a pointer script's events do.
      _hand(runtime.GetService<engine::PointerInput>()),
      _driver(_hand, _care, _random) {
  _hook = _runtime.Hook(engine::Phase::Input).Subscribe([this] { OnInput(); });
  KelLogger::Log(fmt::format("the built-in player plays with skill {:.2f}", skill),
                 KelLogger::LogType::Basic);
}

AutoplayPlayer::~AutoplayPlayer() { _runtime.Hook(engine::Phase::Input).UnSubscribe(_hook); }

void AutoplayPlayer::OnInput() {
  const double now = _runtime.time().unscaledTime;
  _hand.Update(now);
  if (HandleScreen(now)) return;
  Play(now);
}

bool AutoplayPlayer::HandleScreen(double now) {
  const KelUIController* ui = KelUIController::Instance();
  KelUIFrameBase* frame = ui ? FrontFrame(*ui) : nullptr;
  if (!frame) return false;
  const bool open = frame->State() == KelUIFrameBase::FrameState::Open;
  if (frame != _frame.Get() || (open && !_frameWasOpen)) {
    // A new screen: look at it a moment before touching it.
    _frame = frame;
    _lookUntil = now + _care.lookSeconds * (0.7f + 0.6f * _random.Value());
    _playfieldKnown = false;
  }
  _frameWasOpen = open;
  const std::string key = frame->ContextKey();
  const ScreenRule* rule = RuleFor(key);
  if (!rule) {
    if (_unknownScreens.insert(key).second) {
      KelLogger::Log(fmt::format("the built-in player does not know the screen {0}; it waits", key),
                     KelLogger::LogType::Warning);
    }
    _driver.Stop();
    return true;
  }
  if (rule->action == ScreenAction::Play) return false;
  // The touch that starts a level also sends a car waiting at its stop point: the player times
  // it as it times every send. Every other screen stops the play.
  if (rule->action == ScreenAction::TouchPlayfield && SendsACar()) {
    if (open && now >= _lookUntil) Drive(PlayfieldPoint(), now);
    return true;
  }
  if (rule->action == ScreenAction::TouchPlayfield && CarDrawingUp()) {
    _driver.Stop();
    return true;  // until it stands, and the touch is timed as a send
  }
  _driver.Stop();
  if (_hand.IsDown() || !open || now < _lookUntil) return true;
  ActOn(*frame, *rule, now);
  return true;
}

void AutoplayPlayer::ActOn(KelUIFrameBase& frame, const ScreenRule& rule, double now) {
  engine::EventSystem* events = _runtime.FindService<engine::EventSystem>();
  std::optional<engine::Vec2> point;
  switch (rule.action) {
    case ScreenAction::TouchPlayfield:
      point = PlayfieldPoint();
      break;
    case ScreenAction::PressButton:
      if (events && events->InputEnabled()) point = ButtonTouchPoint(frame, rule.buttons, *events);
      break;
    case ScreenAction::Wait:
    case ScreenAction::Play:
      break;
  }
  if (!point) return;
  _hand.Tap(*point, now);
  // A touch that did not take is tried again after another look.
  _lookUntil = now + _care.lookSeconds;
}

engine::Vec2 AutoplayPlayer::PlayfieldPoint() {
  if (!_playfieldKnown) {
    engine::EventSystem* events = _runtime.FindService<engine::EventSystem>();
    std::optional<engine::Vec2> point = events ? PlayfieldTouchPoint(*events) : std::nullopt;
    _playfield = point.value_or(engine::Screen::Size() * 0.5f);
    _playfieldKnown = true;
  }
  return _playfield;
}

ParkingLotController* AutoplayPlayer::PlayingLot() const {
  ParkingLotController* lot = ParkingLotController::CurrentLot();
  return lot && lot->IsActivated() && !LevelIsOver() ? lot : nullptr;
}

bool AutoplayPlayer::SendsACar() const {
  const ParkingLotController* lot = PlayingLot();
  LotCarBehaviour* waiting = nullptr;
  return lot && lot->TryGetWaitingCarAtStopPoint(waiting);
}

bool AutoplayPlayer::CarDrawingUp() const {
  const ParkingLotController* lot = PlayingLot();
  LotCarBehaviour* car = nullptr;
  if (!lot || !lot->TryGetForemostCar(car) || car->PassedStopDistance()) return false;
  const DollyCartCustom* cart = car->dolly.Get();
  return cart && cart->m_Speed > 0;
}

void AutoplayPlayer::Drive(engine::Vec2 touch, double now) {
  ParkingLotController* lot = PlayingLot();
  if (!lot) {
    _driver.Stop();
    return;
  }
  if (lot != _lot.Get()) {
    _lot = lot;
    _inputType = LotRemoteTuning::GetInputType();
  }
  _driver.Update(_runtime, *lot, _inputType, touch, now);
}

void AutoplayPlayer::Play(double now) {
  if (PressComboButton(now)) return;
  Drive(PlayfieldPoint(), now);
}

bool AutoplayPlayer::PressComboButton(double now) {
  constexpr std::string_view kComboButton[] = {"Big"};
  const ComboFillElement* combo = ComboFillElement::Instance();
  if (!combo || !combo->IsPulsing() || !combo->entity().ActiveInHierarchy()) return false;
  // It throbs on while the combo runs; the cars in the combo colours show it has fired.
  const ParkingLotController* lot = PlayingLot();
  const RoadJoinDetector* detector = lot ? lot->RoadJoinDetector() : nullptr;
  if (!detector || detector->ComboIsActive()) return false;
  if (_hand.IsDown() || now - _comboPressedAt < _care.lookSeconds) return false;
  const KelUIController* ui = KelUIController::Instance();
  KelUIFrameBase* frame = ui ? FrontFrame(*ui) : nullptr;
  engine::EventSystem* events = _runtime.FindService<engine::EventSystem>();
  if (!frame || !events || !events->InputEnabled()) return false;
  const std::optional<engine::Vec2> point = ButtonTouchPoint(*frame, kComboButton, *events);
  if (!point) return false;
  _driver.Stop();
  _hand.Tap(*point, now);
  _comboPressedAt = now;
  KelLogger::Log("The built-in player presses the combo button");
  return true;
}

}  // namespace vantaro::autoplay
