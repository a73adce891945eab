/*
 * Holds the console's developer actions as a table and ties each entry to the button of the same
 * index. A press runs the entry's function, colours that button by the result, returns the others
 * to idle and refreshes the labels, since the action may have flipped a switch. _buttons has to be
 * filled before Initialize; binding and labelling stop at the shorter of the two lists.
 */
#include "src/debugger/console/kel_debugger_control_tab.h"

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/debugger/console/kel_debugger_log_tab.h"
#include "src/debugger/debug_options.h"
#include "src/packages/ad/kel_ad_controller.h"

namespace vantaro {
namespace {

const engine::Color kControlIdleFace{0.24f, 0.26f, 0.31f, 1};
const engine::Color kControlDoneFace{0.16f, 0.45f, 0.26f, 1};
const engine::Color kControlRefusedFace{0.58f, 0.18f, 0.17f, 1};

// Taking the name as a template argument gives a plain function per option, which fits the table's
// function pointer without captured state. The argument must be a constant with static storage,
// hence the named constants below.
template <std::string_view const& name>
bool RunDebugOption(KelDebuggerControlTab&) {
  return DebugOptions::Current().Run(name);
}

bool AdsAreRemoved() {
  // An option without a value counts as ads not removed; one with a value must hold a bool for
  // std::get.
  const std::optional<DebugValue> value = DebugOptions::Current().Get("AdsRemoved");
  return value && std::get<bool>(*value);
}

bool SwitchTheAds(KelDebuggerControlTab&) {
  // Without an ad controller the switch refuses before the option is touched.
  if (!KelAdController::Instance()) return false;
  return DebugOptions::Current().Set("AdsRemoved", !AdsAreRemoved());
}

bool ClearTheLogTab(KelDebuggerControlTab& tab) {
  KelDebuggerLogTab* log = tab.LogTab();
  if (!log) return false;
  log->Clear();
  return true;
}

constexpr std::string_view kWinLevelOption = "WinLevel";
constexpr std::string_view kFailLevelOption = "FailLevel";
constexpr std::string_view kSkipLevelOption = "SkipLevel";
constexpr std::string_view kAddCoinsOption = "AddCoins";
constexpr std::string_view kAddKeyOption = "AddKey";
constexpr std::string_view kShowInAppReviewOption = "ShowInAppReview";

// Two to a row: the level's ending, then the purse, then the run's switches.
constexpr KelDebuggerControl kConsoleControls[] = {
    {"debugger.win_level", -1, "", nullptr, RunDebugOption<kWinLevelOption>},
    {"debugger.fail_level", -1, "", nullptr, RunDebugOption<kFailLevelOption>},
    {"debugger.skip_level", -1, "", nullptr, RunDebugOption<kSkipLevelOption>},
    {"debugger.rating_prompt", -1, "", nullptr, RunDebugOption<kShowInAppReviewOption>},
    {"debugger.add_coins", DebugOptions::AddedCoins, "", nullptr, RunDebugOption<kAddCoinsOption>},
    {"debugger.add_key", DebugOptions::AddedKeys, "", nullptr, RunDebugOption<kAddKeyOption>},
    {"debugger.ads_off", -1, "debugger.ads_on", AdsAreRemoved, SwitchTheAds},
    {"debugger.clear_log", -1, "", nullptr, ClearTheLogTab},
};

}  // namespace

std::span<const KelDebuggerControl> KelDebuggerControlTab::Controls() { return kConsoleControls; }

void KelDebuggerControlTab::Initialize() {
  // The index is captured by value, so a listener keeps its own. Listeners are replaced and not
  // added, so running Initialize again does not make one click act twice.
  for (std::size_t i = 0; i < _buttons.size() && i < std::size(kConsoleControls); ++i) {
    if (engine::Button* button = _buttons[i].button.Get())
      button->ReplaceListeners([this, i] { Press(i); });
    if (engine::Image* face = _buttons[i].face.Get()) face->SetColor(kControlIdleFace);
  }
  ShowLabels();
}

bool KelDebuggerControlTab::Press(std::size_t index) {
  if (index >= std::size(kConsoleControls)) return false;
  // Runs before the repainting, so the faces and labels show the state the action left behind.
  const bool done = kConsoleControls[index].press(*this);
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    engine::Image* face = _buttons[i].face.Get();
    if (face)
      face->SetColor(i != index ? kControlIdleFace : done ? kControlDoneFace : kControlRefusedFace);
  }
  ShowLabels();
  return done;
}

void KelDebuggerControlTab::ShowLabels() {
  for (std::size_t i = 0; i < _buttons.size() && i < std::size(kConsoleControls); ++i) {
    engine::Text* label = _buttons[i].label.Get();
    if (!label) continue;
    const KelDebuggerControl& control = kConsoleControls[i];
    // Plain buttons have a null isOn, so it is tested before the call. While ads are removed, the
    // switch shows its onKeyword, "debugger.ads_on".
    const bool on = control.isOn && control.isOn();
    std::vector<std::string> args;
    // Zero still counts as a number to show; a negative value passes no argument.
    if (control.labelNumber >= 0) args.push_back(std::to_string(control.labelNumber));
    label->SetKeyword(std::string(on ? control.onKeyword : control.keyword), std::move(args));
  }
}

}  // namespace vantaro
