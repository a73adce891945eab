/*
 * Decides what to do in front of a screen and where on it to touch. RuleFor turns a frame key into
 * a row of a constant table, and FrontFrame picks the frame in front. For a row that presses a
 * button, the frame overload of ButtonTouchPoint gathers the active buttons with the given names
 * and asks the single-button overload about them in order of preference. PlayfieldTouchPoint does
 * the reverse and looks for a spot the interface leaves free. Nothing is pressed here: the results
 * are screen points, or none.
 */
#include "src/game/autoplay/screen_rules.h"

#include <algorithm>
#include <vector>

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_base.h"

namespace vantaro::autoplay {
namespace {

constexpr std::string_view kContinue[] = {"Continue", "NoThanks", "NoThanksButton",
                                          "ContinueButton"};
constexpr std::string_view kPlay[] = {"PlayButton", "Play"};
// A fail panel's free way on; "try again" costs an advertisement.
constexpr std::string_view kSkipLevel[] = {"SkipLevelButton", "SkipLevel"};
// Each key opens a chest; once they are spent, the way on shows.
constexpr std::string_view kChests[] = {"NoThanksButton", "Chest"};
constexpr std::string_view kClose[] = {"CloseButton", "Close", "NoThanks", "NoThanksButton"};

// The spans in these rows point into the name arrays above, so those arrays need static storage.
// The key has to match exactly, and the first matching row wins.
constexpr ScreenRule kRules[] = {
    {"LoadingPanel", ScreenAction::Wait, {}},
    {"MainMenuPanel", ScreenAction::TouchPlayfield, {}},
    {"InGamePanel", ScreenAction::Play, {}},
    {"ChallengeLevelInGamePanel", ScreenAction::Play, {}},
    {"GameOverPanel", ScreenAction::PressButton, kContinue},
    {"BonusLevelStartPanel", ScreenAction::PressButton, kPlay},
    {"ChallengeLevelStartPanel", ScreenAction::PressButton, kPlay},
    {"BonusLevelFailPanel", ScreenAction::PressButton, kSkipLevel},
    {"ChallengeLevelFailPanel", ScreenAction::PressButton, kSkipLevel},
    {"ChestPanel", ScreenAction::PressButton, kChests},
    {"MissionPopup", ScreenAction::PressButton, kClose},
    {"SettingsPopup", ScreenAction::PressButton, kClose},
    {"ProgressCarOfferPopup", ScreenAction::PressButton, kClose},
    {"ShopPanel", ScreenAction::PressButton, kClose},
    {"KelLeaderboardPopup", ScreenAction::PressButton, kContinue},
};

// Viewport points tried for the playfield, the middle first.
constexpr engine::Vec2 kPlayfieldCandidates[] = {{0.5f, 0.5f}, {0.5f, 0.4f}, {0.5f, 0.6f},
                                                 {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.3f},
                                                 {0.5f, 0.7f}};

// Counts `e` itself as within, then climbs the parents; a null `e` gives false.
bool IsWithin(const engine::Entity* e, const engine::Entity& ancestor) {
  for (; e; e = e->Parent()) {
    if (e == &ancestor) return true;
  }
  return false;
}

// The active buttons under `e` named one of `names`, in hierarchy order. The name is looked at
// first: it is a cheaper question than the entity's component types.
void CollectButtons(engine::Entity& e, std::span<const std::string_view> names,
                    std::vector<engine::Button*>& out) {
  // An inactive entity ends the search of its whole branch, since nothing below it can be active
  // in the hierarchy.
  if (!e.ActiveInHierarchy()) return;
  if (std::find(names.begin(), names.end(), e.Name()) != names.end()) {
    // A matching name without a Button component is passed over, but the children are still
    // searched.
    if (auto* button = e.GetComponent<engine::Button>()) out.push_back(button);
  }
  for (int i = 0; i < e.ChildCount(); ++i) CollectButtons(*e.Child(i), names, out);
}

}  // namespace

std::optional<engine::Vec2> ButtonTouchPoint(engine::Button& button, engine::EventSystem& events) {
  if (!button.entity().ActiveInHierarchy() || !button.IsInteractable()) return std::nullopt;
  const engine::RectTransform* rect = engine::RectTransform::Of(button.entity());
  engine::Vec2 point;
  if (!rect || !rect->LocalToScreen(rect->LocalRect().Center(), point)) return std::nullopt;
  const engine::Vec2 screen = engine::Screen::Size();
  // Points exactly on the screen's border still count as on screen.
  if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return std::nullopt;
  // The topmost entity may be a label or icon inside the button, so being under the button is
  // enough; anything else on top covers it.
  if (!IsWithin(events.TopmostAt(point), button.entity())) return std::nullopt;
  return point;
}

const ScreenRule* RuleFor(std::string_view frameKey) {
  const auto* rule = std::find_if(std::begin(kRules), std::end(kRules),
                                  [&](const ScreenRule& r) { return r.frameKey == frameKey; });
  return rule == std::end(kRules) ? nullptr : rule;
}

KelUIFrameBase* FrontFrame(const KelUIController& ui) {
  // A popup that is set but not shown does not hide the panel behind it.
  if (KelUIFrameBase* popup = ui.CurrentPopup(); popup && popup->IsShown()) return popup;
  return ui.CurrentPanel();
}

std::optional<engine::Vec2> ButtonTouchPoint(const KelUIFrameBase& frame,
                                             std::span<const std::string_view> names,
                                             engine::EventSystem& events) {
  thread_local std::vector<engine::Button*> buttons;  // keeps its room between looks
  // The pointers left from the last look may belong to destroyed buttons, so they go before
  // anything is read.
  buttons.clear();
  CollectButtons(frame.entity(), names, buttons);
  // Names form the outer loop so that preference beats hierarchy order: with kClose, a
  // "CloseButton" is tried before a "NoThanks" that stands earlier in the tree. A button that is
  // covered or cannot be pressed falls through to the next candidate.
  for (std::string_view name : names) {
    for (engine::Button* button : buttons) {
      if (button->entity().Name() != name) continue;
      if (std::optional<engine::Vec2> point = ButtonTouchPoint(*button, events)) return point;
    }
  }
  return std::nullopt;
}

std::optional<engine::Vec2> PlayfieldTouchPoint(engine::EventSystem& events) {
  for (const engine::Vec2& viewport : kPlayfieldCandidates) {
    // Scales the viewport fraction to pixels: {0.3, 0.5} on a 1000 by 2000 screen gives (300,
    // 1000).
    const engine::Vec2 point = viewport * engine::Screen::Size();
    if (!events.IsPointerOverUI(point)) return point;
  }
  return std::nullopt;
}

}  // namespace vantaro::autoplay
