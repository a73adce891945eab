#pragma once
// The strip of the main menu: the levels of the current theme, bonus levels marked, the ones
// played filled and the one about to be played blinking, between the icons of this theme and
// the next.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/game/screens/elements/theme_progress_bar_element.h"

namespace engine {
class Image;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class VantaroUnlockablesController;

// What the strip shows for one level number.
struct ThemeStrip {
  struct Slot {
    ThemeProgressBarElement::ThemeProgressBarLevelType type =
        ThemeProgressBarElement::ThemeProgressBarLevelType::Default;
    bool isCompleted = false;
    bool isCurrent = false;
    bool operator==(const Slot&) const = default;
  };
  std::string currentThemeKey;
  std::string nextThemeKey;
  std::string currentThemeIcon;
  std::string nextThemeIcon;
  int playCount = 0;         // levels of this theme already played
  int firstLevelNumber = 1;  // the level number of the theme's first slot
  std::vector<Slot> slots;   // one per level of the theme
};

// The level name for a 1-based level number, or none.
using LevelNameLookup = std::function<std::optional<std::string>(int levelNumber)>;

// The strip for the level about to be played. The slots are the levels played in this run of
// the theme: the theme cycle wraps after its last theme, so they are found from the current
// level number (current minus the levels already played), never from where the theme first
// began. A level whose name contains "bonus" in any case gets the bonus look.
ThemeStrip BuildThemeStrip(int currentLevelNumber, const VantaroUnlockablesController& unlockables,
                           const LevelNameLookup& levelNameAt);

class ThemeProgressElement : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Image> currentThemeIcon;
  engine::Ref<engine::Image> nextThemeIcon;
  std::vector<engine::Ref<ThemeProgressBarElement>> progressBars;  // in slot order

  static void Describe(engine::FieldList<ThemeProgressElement>& fields);

  // Reads the current level, the themes and the level names of the running game.
  void UpdateView();
  // Shows a strip: a slot per bar, the bars past the theme's length hidden, the others spread
  // over the row.
  void Show(const ThemeStrip& strip);

  int ThemePlayCount() const { return _themePlayCount; }
  int ThemeFirstLevelNumber() const { return _themeFirstLevelNumber; }

 private:
  static void SpreadAcrossRow(ThemeProgressBarElement& bar, std::size_t index, std::size_t shown);

  int _themePlayCount = 0;
  int _themeFirstLevelNumber = 1;
};

}  // namespace vantaro
