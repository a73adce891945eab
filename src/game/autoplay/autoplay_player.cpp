#include "src/game/autoplay/autoplay_player.h"

#include <fmt/format.h>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "src/game/autoplay/mission_claims.h"
#include "src/game/autoplay/screen_rules.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/lot_remote_tuning.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/screens/elements/combo_fill_element.h"
#include "src/game/screens/elements/multiplier_bar.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/logger/kel_logger.h"
#include "src/packages/ad/sdk/local_ad_view.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_base.h"

namespace vantaro::autoplay {
namespace {

// Apart from the game's own generator, yet fixed by the same seed.
constexpr std::uint64_t kOwnStream = 0x9E3779B97F4A7C15ull;

constexpr std::string_view kMultiplyButton[] = {"RewardButton"};
constexpr std::string_view kSkipButton[] = {"SkipButton"};
// Screens whose rewarded button a person takes whenever it shows: the progress car, and 3 more
// chest keys once the keys are spent.
struct RewardedWhenShown {
  std::string_view frameKey;
  std::string_view button;
};
constexpr RewardedWhenShown kRewardedWhenShown[] = {
    {"ProgressCarOfferPopup", "RewardedButton"},
    {"ChestPanel", "RewardedButton"},
};
// Where the arrow must be when the press lands for the player to take the multiplier: inside
// the x5 and x10 bands, clear of their edges.
constexpr float kWantedArrowFrom = 125;
constexpr float kWantedArrowTo = 285;
// From the press to the click: the tap's length and the frame after it.
constexpr double kPressToClickSeconds = PointerHand::kTapSeconds + 1.0 / 30;

// The full-screen ad on screen, if any.
const LocalAdView* ShownAd(engine::Runtime& runtime) {
  for (engine::Component* component : runtime.OfExactType<LocalAdView>()) {
    const auto* view = static_cast<const LocalAdView*>(component);
    if (view->IsFullScreenShown()) return view;
  }
  return nullptr;
}

bool LevelIsOver() {
  const KelGameController* cycle = KelGameController::Instance();
  const auto* level =
      cycle ? dynamic_cast<const VantaroLevelBehaviour*>(cycle->CurrentLevel()) : nullptr;
  return level && (level->HasLevelEnded() || level->IsCompleted());
}

}  // namespace

AutoplayPlayer::AutoplayPlayer(engine::Runtime& runtime, float skill, std::uint64_t seed,
                               bool watchRewardedAds)
    : _runtime(runtime),
      _care(CareForSkill(skill)),
      _random(seed ^ kOwnStream),
      // The pointer samples first in the input phase, so what the player sets shows next frame,
      // as a pointer script's events do.
      _hand(runtime.GetService<engine::PointerInput>()),
      _driver(_hand, _care, _random) {
  _hook = _runtime.Hook(engine::Phase::Input).Subscribe([this] { OnInput(); });
  _watchRewardedAds = watchRewardedAds;
  KelLogger::Log(fmt::format("the built-in player plays with skill {:.2f}", skill),
                 KelLogger::LogType::Basic);
}

AutoplayPlayer::~AutoplayPlayer() { _runtime.Hook(engine::Phase::Input).UnSubscribe(_hook); }

void AutoplayPlayer::OnInput() {
  const double now = _runtime.time().unscaledTime;
  _hand.Update(now);
  if (HandleAd(now)) return;
  if (HandleScreen(now)) return;
  Play(now);
}

bool AutoplayPlayer::HandleAd(double now) {
  const LocalAdView* ad = ShownAd(_runtime);
  if (!ad) {
    _adCloseLookUntil = -1;
    return false;
  }
  _driver.Stop();
  const engine::Button* close = ad->CloseButton();
  // A person waits for the ad to play out (a rewarded one pays only then).
  if (_hand.IsDown() || ad->IsCountingDown() || !close || !close->entity().ActiveInHierarchy()) {
    return true;
  }
  if (_adCloseLookUntil < 0) _adCloseLookUntil = now + _care.lookSeconds;
  if (now < _adCloseLookUntil) return true;
  const engine::RectTransform* rect = engine::RectTransform::Of(close->entity());
  engine::Vec2 point;
  if (rect && rect->LocalToScreen(rect->LocalRect().Center(), point)) _hand.Tap(point, now);
  _adCloseLookUntil = now + _care.lookSeconds;  // tried again after another look
  // The screen beneath is looked at afresh once the ad has gone.
  _lookUntil = now + _care.lookSeconds;
  return true;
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
    _rewardedTried = false;
    _lastArrowAt = -1;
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
  if (ClaimMission(*frame, open, now)) return true;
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

bool AutoplayPlayer::ClaimMission(KelUIFrameBase& frame, bool open, double now) {
  engine::EventSystem* events = _runtime.FindService<engine::EventSystem>();
  if (!open || _hand.IsDown() || now < _lookUntil || !events || !events->InputEnabled()) {
    return false;
  }
  const std::optional<engine::Vec2> point = MissionClaimTouchPoint(frame, *events);
  if (!point) return false;
  _driver.Stop();
  _hand.Tap(*point, now);
  _lookUntil = now + _care.lookSeconds;
  return true;
}

void AutoplayPlayer::ActOn(KelUIFrameBase& frame, const ScreenRule& rule, double now) {
  if (_watchRewardedAds && ActOnRewarded(frame, now)) return;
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

bool AutoplayPlayer::ActOnRewarded(KelUIFrameBase& frame, double now) {
  engine::EventSystem* events = _runtime.FindService<engine::EventSystem>();
  if (_rewardedTried || !events || !events->InputEnabled()) return false;
  const std::string key = frame.ContextKey();
  for (const RewardedWhenShown& screen : kRewardedWhenShown) {
    if (screen.frameKey != key) continue;
    const std::string_view names[] = {screen.button};
    std::optional<engine::Vec2> point = ButtonTouchPoint(frame, names, *events);
    if (!point) return false;
    _rewardedTried = true;
    _hand.Tap(*point, now);
    return true;
  }
  auto* panel = dynamic_cast<GameOverPanel*>(&frame);
  if (!panel) return false;
  if (std::optional<engine::Vec2> skip = ButtonTouchPoint(frame, kSkipButton, *events)) {
    // Failed: skipped the second time in a row the same level is lost.
    const int level = KelGameController::CurrentLevelValue();
    const bool again = level == _lastFailedLevel;
    _lastFailedLevel = level;
    _rewardedTried = true;
    if (!again) return false;
    _hand.Tap(*skip, now);
    return true;
  }
  std::optional<engine::Vec2> multiply = ButtonTouchPoint(frame, kMultiplyButton, *events);
  if (!multiply) return false;
  // Where the arrow will be when the press lands, from how fast it moves.
  const float x = panel->ArrowX();
  const double dt = now - _lastArrowAt;
  const float speed = _lastArrowAt >= 0 && dt > 0 ? static_cast<float>((x - _lastArrowX) / dt) : 0;
  _lastArrowX = x;
  _lastArrowAt = now;
  const float landsAt = x + speed * static_cast<float>(kPressToClickSeconds);
  if (dt <= 0 || landsAt < kWantedArrowFrom || landsAt > kWantedArrowTo) {
    return true;  // watching the arrow come round
  }
  _rewardedTried = true;
  _hand.Tap(*multiply, now);
  return true;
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
