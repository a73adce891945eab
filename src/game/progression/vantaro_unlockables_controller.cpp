/*
 * Lays the catalog's themes end to end as a repeating cycle of level ranges and answers which
 * theme a level index falls in. Initialize has to run first: it puts the theme keys in order, sums
 * their level counts and inverts the layout lists. The level queries wrap an index by that sum and
 * walk the ordered keys, reading each levelCount from the catalog at the time of the call.
 * ApplyEnvironmentChangeLevels writes new counts into the same catalog and replaces the sum,
 * because the walk relies on the two agreeing.
 */
#include "src/game/progression/vantaro_unlockables_controller.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <limits>
#include <stdexcept>

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "src/logger/kel_logger.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {

static const engine::RegisterComponent<VantaroUnlockablesController>
    kVantaroUnlockablesControllerComponent{"VantaroUnlockablesController"};

VantaroThemeCatalog& VantaroUnlockablesController::ThemeSetData() const {
  if (!themeSetData) {
    throw std::logic_error("VantaroUnlockablesController.themeSetData names no theme catalog");
  }
  return *themeSetData;
}

void VantaroUnlockablesController::Initialize() {
  runtime().DontDestroyOnLoad(&entity());

  const int themeCount = ThemeSetData().vantaroThemeDictionary.Count();
  _orderedThemeList.assign(themeCount, std::string());
  _accumulatedLevelCount = 0;
  for (const auto& [key, theme] : ThemeSetData().vantaroThemeDictionary) {
    // An empty entry marks an order that is still free, so the second theme to claim an order is
    // the one named in the error. There are as many entries as themes, so once each theme has
    // found a free one in range, no gap can remain.
    if (theme.order < 0 || theme.order >= themeCount || !_orderedThemeList[theme.order].empty()) {
      throw std::invalid_argument(
          fmt::format("Theme {0} has order {1}; each order from 0 to {2} must be used once", key,
                      theme.order, themeCount - 1));
    }
    _orderedThemeList[theme.order] = key;
    _accumulatedLevelCount += theme.levelCount;
  }

  _levelLayoutTypesByLevelNames.clear();
  for (const auto& [environmentKey, layouts] : ThemeSetData().levelLayoutsDictionary) {
    for (const std::string& layout : RemoteValueText::Split(layouts, ',')) {
      // Turns the catalog's "environment to comma-separated layouts" into a lookup by layout. A
      // layout listed under two environments keeps the one visited last.
      _levelLayoutTypesByLevelNames[layout] = environmentKey;
    }
  }
}

const VantaroThemeData& VantaroUnlockablesController::ThemeAt(int index) const {
  return ThemeSetData().vantaroThemeDictionary[_orderedThemeList[index]];
}

int VantaroUnlockablesController::GetCurrentThemeIndex(int playerLevel, int& played,
                                                       int& firstIndex) const {
  played = -1;
  firstIndex = -1;
  if (playerLevel < 0) return -1;
  // Wraps the level into one cycle; a sum of 0 would divide by zero, so the index then stays as it
  // is. With counts 8, 10 and 10 the sum is 28, and level index 40 becomes 12: the second theme,
  // with played 4 and firstIndex 8. Both results count within the cycle, not from the player's
  // first level.
  const int p = _accumulatedLevelCount > 0 ? playerLevel % _accumulatedLevelCount : playerLevel;
  long long start = 0;  // designer counts may sum past the int range
  for (int i = 0; i < static_cast<int>(_orderedThemeList.size()); ++i) {
    const int count = ThemeAt(i).levelCount;
    // Here p is at least start, so a theme of 0 levels can never match and is passed over.
    if (p < start + count) {
      firstIndex = static_cast<int>(start);
      played = static_cast<int>(p - start);
      return i;
    }
    start += count;
  }
  return -1;
}

std::string VantaroUnlockablesController::GetCurrentThemeKey(int playerLevel,
                                                             int& playedLevelCountInThisTheme,
                                                             int& indexOfFirstLevel) const {
  const int index =
      GetCurrentThemeIndex(playerLevel, playedLevelCountInThisTheme, indexOfFirstLevel);
  if (index < 0) {
    throw std::out_of_range(fmt::format("There is no theme for level index {0}", playerLevel));
  }
  return _orderedThemeList[index];
}

std::string VantaroUnlockablesController::GetNextThemeKey(int playerLevel) const {
  int played = 0, first = 0;
  const int index = GetCurrentThemeIndex(playerLevel, played, first);
  if (index < 0) {
    throw std::out_of_range(fmt::format("There is no theme for level index {0}", playerLevel));
  }
  // A valid index means the list is not empty, so the divisor is above 0. From the last of 5
  // themes, (4 + 1) % 5 gives 0.
  return _orderedThemeList[(index + 1) % _orderedThemeList.size()];
}

bool VantaroUnlockablesController::TryGetLayoutNameOf(const std::string& levelName,
                                                      std::string& layoutName) const {
  auto it = _levelLayoutTypesByLevelNames.find(levelName);
  // On a miss layoutName keeps whatever the caller had in it.
  if (it == _levelLayoutTypesByLevelNames.end()) return false;
  layoutName = it->second;
  return true;
}

std::vector<std::pair<std::string, std::string>> VantaroUnlockablesController::ForeachEnvironmentOf(
    std::string_view layoutType) const {
  std::vector<std::pair<std::string, std::string>> environments;
  for (const auto& [key, theme] : ThemeSetData().vantaroThemeDictionary) {
    if (const std::string* scenery = theme.environmentSet.Find(std::string(layoutType))) {
      environments.emplace_back(key, *scenery);
    }
  }
  return environments;
}

bool VantaroUnlockablesController::ApplyEnvironmentChangeLevels(
    const std::vector<int>& changeLevels) {
  // The size test comes first because front() needs a non-empty list, and the step below needs two
  // entries.
  bool rising = changeLevels.size() >= 2 && changeLevels.front() > 0;
  for (std::size_t i = 1; rising && i < changeLevels.size(); ++i) {
    rising = changeLevels[i] > changeLevels[i - 1];
  }
  if (!rising) {
    KelLogger::Log(
        fmt::format("Refused environment change levels '{}': at least two levels, "
                    "rising from above 0, are needed; the theme lengths stay as they were",
                    fmt::join(changeLevels, ",")),
        KelLogger::LogType::Error);
    return false;
  }
  const int last = changeLevels.back();
  // For 8,18,28,43,58 this is 58 - 43 = 15. Seven themes then last 8, 10, 10, 15, 15, 15 and 15
  // levels, 88 in all.
  const int stepAfterTheList = last - changeLevels[changeLevels.size() - 2];
  // Summed in 64 bits: themes past the list repeat the last step, and the whole cycle of
  // themes must still count in an int.
  std::vector<int> lengths;
  long long given = 0;
  for (int i = 0; i < static_cast<int>(_orderedThemeList.size()); ++i) {
    // Inside the list, given equals the previous change level, so the difference is this theme's
    // own length.
    const long long length =
        i < static_cast<int>(changeLevels.size()) ? changeLevels[i] - given : stepAfterTheList;
    given += length;
    lengths.push_back(static_cast<int>(length));
  }
  // Tested before the first write, so a refusal leaves no theme half changed.
  if (given > std::numeric_limits<int>::max()) {
    KelLogger::Log(fmt::format("Refused environment change levels '{}': the themes would last "
                               "{} levels in all, more than can be counted; the theme lengths "
                               "stay as they were",
                               fmt::join(changeLevels, ","), given),
                   KelLogger::LogType::Error);
    return false;
  }
  for (int i = 0; i < static_cast<int>(_orderedThemeList.size()); ++i) {
    // The keys were taken from this same dictionary in Initialize, which is why the result of Find
    // is used directly.
    ThemeSetData().vantaroThemeDictionary.Find(_orderedThemeList[i])->levelCount = lengths[i];
  }
  // The themes repeat after the levels they now last, so every level index finds one.
  _accumulatedLevelCount = static_cast<int>(given);
  return true;
}

}  // namespace vantaro
