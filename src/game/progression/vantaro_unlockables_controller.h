#pragma once
// Decides which theme a level falls in. Themes follow one another by their `order`, each lasting
// its `levelCount` levels; after the last one the sequence starts again from the first.
//
// It is the component "VantaroUnlockablesController" of the template
// Templates/VantaroUnlockablesController, which names its theme catalog.
//
//   controller->Initialize();
//   int played, first;
//   std::string theme = controller->GetCurrentThemeKey(levelNumber - 1, played, first);
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/field_list.h"
#include "src/game/catalogs/vantaro_theme_catalog.h"
#include "src/game/data/enumerations.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

class VantaroUnlockablesController : public SingletonComponent<VantaroUnlockablesController> {
 public:
  using LevelSpeedMode = vantaro::LevelSpeedMode;

  // Designer-set. Without it the controller knows no theme.
  engine::Asset<VantaroThemeCatalog> themeSetData;

  const std::vector<std::string>& OrderedThemeList() const { return _orderedThemeList; }
  // Throws std::logic_error when no catalog is set.
  VantaroThemeCatalog& ThemeSetData() const;
  // The number of levels after which the themes start again.
  int AccumulatedLevelCount() const { return _accumulatedLevelCount; }

  // Keeps the controller across level loads and orders the themes. Each order from 0 to the
  // theme count - 1 must be used exactly once; otherwise throws std::invalid_argument naming the
  // theme.
  void Initialize();

  // The theme of a 0-based level index (level number - 1), how many of its levels came before
  // this one and the index of its first level. Throws std::out_of_range when no theme lasts
  // any level.
  std::string GetCurrentThemeKey(int playerLevel, int& playedLevelCountInThisTheme,
                                 int& indexOfFirstLevel) const;
  // The theme after the current one, the first after the last.
  std::string GetNextThemeKey(int playerLevel) const;

  // The environment key of a layout, as the theme catalog's layout lists give it.
  bool TryGetLayoutNameOf(const std::string& levelName, std::string& layoutName) const;

  // (theme key, scenery template) of every theme, in catalog order, that has scenery for the
  // environment key.
  std::vector<std::pair<std::string, std::string>> ForeachEnvironmentOf(
      std::string_view layoutType) const;

  // Rewrites the theme lengths from the levels at which the theme changes, "8,18,28,43,58":
  // theme i lasts C[i] - C[i-1] levels (C[-1] = 0); themes past the end of the list last as
  // long as its last step, C[last] - C[last-1]. A list of fewer than two numbers, or one that
  // does not rise strictly from above 0, is refused with an error log and changes nothing.
  // After a rewrite the themes repeat after the sum of the new lengths.
  bool ApplyEnvironmentChangeLevels(const std::vector<int>& changeLevels);

  static void Describe(engine::FieldList<VantaroUnlockablesController>& fields) {
    fields.Add("themeSetData", &VantaroUnlockablesController::themeSetData);
  }

 private:
  // -1 for all three when no theme qualifies.
  int GetCurrentThemeIndex(int playerLevel, int& played, int& firstIndex) const;
  const VantaroThemeData& ThemeAt(int index) const;

  std::unordered_map<std::string, std::string> _levelLayoutTypesByLevelNames;
  std::vector<std::string> _orderedThemeList;
  int _accumulatedLevelCount = 0;
};

}  // namespace vantaro
