/*
 * Works out which levels make up the current theme run and shows them on the row of bars.
 * UpdateView collects the level number, the themes and a level name lookup from the running game,
 * BuildThemeStrip turns them into a plain ThemeStrip, and Show applies that to the icons and bars.
 * BuildThemeStrip touches no widget, so a strip can be computed or shown on its own. Show passes
 * each visible slot to its bar and then places the bar in the row.
 */
#include "src/game/screens/elements/theme_progress_element.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/game/screens/elements/icon_glyphs.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/logger/kel_logger.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {

static const engine::RegisterComponent<ThemeProgressElement> kThemeProgressElementComponent{
    "ThemeProgressElement"};

namespace {

// Takes the name by value because it is lowercased in place: "Snow_BONUS_2" becomes "snow_bonus_2"
// and matches.
bool NamesBonusLevel(std::string name) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("bonus") != std::string::npos;
}

}  // namespace

// With level number 12 and 3 levels of the theme played, the first slot is level 9. If the theme
// has 5 levels, slots 0 to 2 (levels 9 to 11) are completed, slot 3 (level 12) is current and slot
// 4 (level 13) is neither.
ThemeStrip BuildThemeStrip(int currentLevelNumber, const VantaroUnlockablesController& unlockables,
                           const LevelNameLookup& levelNameAt) {
  using SlotType = ThemeProgressBarElement::ThemeProgressBarLevelType;
  ThemeStrip strip;
  // Level numbers count from 1, while the theme lookups take an index from 0: level 12 has index
  // 11.
  const int levelIndex = currentLevelNumber - 1;
  int firstIndexInCycle = 0;
  strip.currentThemeKey =
      unlockables.GetCurrentThemeKey(levelIndex, strip.playCount, firstIndexInCycle);
  strip.nextThemeKey = unlockables.GetNextThemeKey(levelIndex);
  const VantaroThemeDictionary& themes = unlockables.ThemeSetData().vantaroThemeDictionary;
  const VantaroThemeData& current = themes[strip.currentThemeKey];
  strip.currentThemeIcon = current.filledIcon;
  // A next theme missing from the dictionary leaves its icon name empty, while the rest of the
  // strip is still built.
  if (const VantaroThemeData* next = themes.Find(strip.nextThemeKey)) {
    strip.nextThemeIcon = next->filledIcon;
  }
  strip.firstLevelNumber = currentLevelNumber - strip.playCount;
  for (int slot = 0; slot < current.levelCount; ++slot) {
    // An empty lookup, or one that returns no name, gives the slot the default look. The sum
    // saturates so that a huge level number cannot overflow int.
    const std::optional<std::string> name =
        levelNameAt ? levelNameAt(SaturatingAdd(strip.firstLevelNumber, slot)) : std::nullopt;
    strip.slots.push_back({name && NamesBonusLevel(*name) ? SlotType::Bonus : SlotType::Default,
                           slot < strip.playCount, slot == strip.playCount});
  }
  return strip;
}

void ThemeProgressElement::Describe(engine::FieldList<ThemeProgressElement>& fields) {
  fields.Add("currentThemeIcon", &ThemeProgressElement::currentThemeIcon)
      .Add("nextThemeIcon", &ThemeProgressElement::nextThemeIcon)
      .Add("progressBars", &ThemeProgressElement::progressBars);
}

void ThemeProgressElement::UpdateView() {
  const VantaroUnlockablesController* unlockables = VantaroUnlockablesController::Instance();
  if (!unlockables) {
    KelLogger::Log("ThemeProgressElement: no unlockables controller, the strip stays as it was.",
                   KelLogger::LogType::Error);
    return;
  }
  const VantaroGameManager* manager = VantaroGameManager::Instance();
  // The lookup runs only inside BuildThemeStrip, during this call. Without a game manager it gives
  // no names, so the strip still appears but with no bonus slots.
  Show(BuildThemeStrip(KelGameController::CurrentLevelValue(), *unlockables,
                       [manager](int levelNumber) -> std::optional<std::string> {
                         if (!manager) return std::nullopt;
                         return manager->GetLevelNameAt(levelNumber);
                       }));
}

void ThemeProgressElement::Show(const ThemeStrip& strip) {
  if (engine::Image* icon = currentThemeIcon.Get())
    IconGlyphs::ShowIcon(*icon, strip.currentThemeIcon);
  if (engine::Image* icon = nextThemeIcon.Get()) IconGlyphs::ShowIcon(*icon, strip.nextThemeIcon);
  _themePlayCount = strip.playCount;
  _themeFirstLevelNumber = strip.firstLevelNumber;
  // The shorter list decides: 3 slots on 5 bars show three and hide two, and 7 slots on 5 bars
  // show only the first five.
  const std::size_t shown = std::min(strip.slots.size(), progressBars.size());
  for (std::size_t bar = 0; bar < progressBars.size(); ++bar) {
    ThemeProgressBarElement* element = progressBars[bar].Get();
    if (!element) continue;
    if (bar < shown) {
      const ThemeStrip::Slot& slot = strip.slots[bar];
      element->SetBarElementPhase(slot.type, slot.isCompleted, slot.isCurrent);
      // Uses the number of bars shown, not the number available, so that a short theme fills the
      // row.
      SpreadAcrossRow(*element, bar, shown);
    } else {
      element->entity().SetActive(false);
    }
  }
}

void ThemeProgressElement::SpreadAcrossRow(ThemeProgressBarElement& bar, std::size_t index,
                                           std::size_t shown) {
  // A theme of few levels spreads its bars over the whole row instead of leaving half of it
  // empty.
  auto* rect = bar.entity().GetComponent<engine::RectTransform>();
  engine::Entity* row = bar.entity().Parent();
  auto* rowRect = row ? row->GetComponent<engine::RectTransform>() : nullptr;
  // A bar without a rect, or without a parent that has one, keeps its place; the test on shown
  // also guards the division below.
  if (!rect || !rowRect || shown == 0) return;
  // Each bar in the middle of an equal part of the row, as the full strip is laid out.
  const float width = rowRect->SizeDelta().x;
  // For a row 600 wide with 3 bars the centres are -200, 0 and 200. The formula measures from the
  // middle of the row, so it expects bars anchored there.
  const float centre =
      -width / 2 + width * (static_cast<float>(index) + 0.5f) / static_cast<float>(shown);
  // Only x is computed; the bar keeps the height it was given in the layout.
  rect->SetAnchoredPosition({centre, rect->AnchoredPosition().y});
}

}  // namespace vantaro
