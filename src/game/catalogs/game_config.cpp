/*
 * Answers questions about levels, prices and left-car progress from the records and lists of the
 * GameConfig component. The per-level getters all go through EntryForLevel, which indexes the list
 * while it lasts and then picks at random. The left-car methods share _leftCarProgressData:
 * ChangeLeftCarProgressData replaces it from the data set, and GetLeftCarProgressDataAt reads it,
 * loading the fallback version first when it is empty.
 */
#include "src/game/catalogs/game_config.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/component_registry.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/logger/kel_logger.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/utils/collection_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<GameConfig> kGameConfigComponent{"GameConfig"};

namespace {

// Both the version to fall back to and the one that ends the recursion in
// ChangeLeftCarProgressData. The log texts there spell out the number, so they have to change
// along with it.
constexpr int kFallbackLeftCarProgressVersion = 1;

// An entry with no vectors, or with two or more, is not a placeholder whatever it holds.
bool IsPlaceholder(const EmptySpaceDistribution& entry) {
  if (entry.EmptySpaces.size() != 1) return false;
  const engine::Vec2 v = entry.EmptySpaces.front();
  // Compares the squared length, so a vector shorter than 0.00001 counts as zero without taking a
  // root.
  return v.x * v.x + v.y * v.y < 1e-10f;
}

// EntryForLevel selects the overload by the element type of its list, so a list of a new type
// needs its own IsPlaceholder.
bool IsPlaceholder(const std::string& text) { return text.empty(); }

// The entry of the level while the list reaches it; past its end a uniform pick among the
// usable entries, which is what picking again until one is usable gives, without the risk of
// never stopping.
template <class T>
const T& EntryForLevel(const std::vector<T>& list, int playerLevel, const char* listName) {
  // Has to come before the indexing below, where level 0 would read index -1.
  if (playerLevel < 1) {
    throw std::out_of_range(fmt::format("{0}: there is no level {1}", listName, playerLevel));
  }
  // With five entries, level 5 reads index 4 and level 6 goes on to the random pick. Placeholders
  // are not filtered on this path.
  if (static_cast<int>(list.size()) >= playerLevel) return list[playerLevel - 1];
  // Gathers indices rather than copies, so the reference returned still points into the caller's
  // list. For the texts "a", "", "c" the candidates are 0 and 2.
  std::vector<int> usable;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (!IsPlaceholder(list[i])) usable.push_back(i);
  }
  // An empty list ends up here as well as one made of placeholders only.
  if (usable.empty()) {
    throw std::runtime_error(
        fmt::format("{0} has no usable entry to pick for level {1}", listName, playerLevel));
  }
  return list[CollectionExtensions::GetRandomElement(usable)];
}

}  // namespace

void GameConfig::Describe(engine::FieldList<GameConfig>& fields) {
  fields.Add("_vantaroCarData", &GameConfig::_vantaroCarData)
      .Add("_vantaroShopData", &GameConfig::_vantaroShopData)
      .Add("_vantaroLevelData", &GameConfig::_vantaroLevelData)
      .Add("_vantaroChestData", &GameConfig::_vantaroChestData)
      .Add("_missionData", &GameConfig::_missionData)
      .Add("_roadJoinScoreConfig", &GameConfig::_roadJoinScoreConfig)
      .Add("_leaderboardData", &GameConfig::_leaderboardData)
      .Add("_emptySpaceDistributions", &GameConfig::_emptySpaceDistributions)
      .Add("_emptySpaceDistributionsType2", &GameConfig::_emptySpaceDistributionsType2)
      .Add("_emptySpaceDistributionsType3", &GameConfig::_emptySpaceDistributionsType3)
      .Add("_spawnSequenceTexts", &GameConfig::_spawnSequenceTexts)
      .Add("_maxCollectableKeyCount", &GameConfig::_maxCollectableKeyCount)
      .Add("_leftCarProgressData", &GameConfig::_leftCarProgressData)
      .Add("_leftCarProgressAbDataSet", &GameConfig::_leftCarProgressAbDataSet)
      .Add("TrafficFollowDistance", &GameConfig::TrafficFollowDistance);
}

// Defined here rather than beside the Required template, so the header needs neither fmt nor the
// exception types.
void GameConfig::ThrowMissingRecord(const char* field) {
  throw std::logic_error(fmt::format("GameConfig.{0} names no record", field));
}

int GameConfig::CurrentRequiredCoinForShopCarUnlock() const {
  const std::vector<int>& prices = ShopData().PricesForUnlockableCarsWithCash();
  // Without this check, back() below would be called on an empty vector, which is undefined.
  if (prices.empty()) throw std::logic_error("The shop has no price for cars bought with coins.");
  const int purchased = KelPlayerDataManager::GetIntPlayerPref("PurchasedCarCount", 0);
  // With prices 100, 200 and 300, a count of 1 gives 200, and a count of 3 or more gives 300. A
  // negative count also gets the last price.
  if (purchased >= 0 && purchased < static_cast<int>(prices.size())) return prices[purchased];
  return prices.back();
}

DistributionVector GameConfig::GetEmptySpaceDistributionVector(int playerLevel) const {
  return EntryForLevel(_emptySpaceDistributions, playerLevel, "_emptySpaceDistributions")
      .EmptySpaces;
}

DistributionVector GameConfig::GetEmptySpaceDistribution2Vector(int playerLevel) const {
  return EntryForLevel(_emptySpaceDistributionsType2, playerLevel, "_emptySpaceDistributionsType2")
      .EmptySpaces;
}

DistributionVector GameConfig::GetEmptySpaceDistribution3Vector(int playerLevel) const {
  return EntryForLevel(_emptySpaceDistributionsType3, playerLevel, "_emptySpaceDistributionsType3")
      .EmptySpaces;
}

std::string GameConfig::GetSpawnSequenceText(int playerLevel) const {
  return EntryForLevel(_spawnSequenceTexts, playerLevel, "_spawnSequenceTexts");
}

bool GameConfig::TryGetRandomLockedCarName(
    const std::function<bool(const std::string&)>& isCarUnlocked, std::string& carName) const {
  const std::vector<std::string>& order = ShopData().OrderOfCarsUnlockByCurrency();
  // Holds positions in the order, so a locked car listed twice would be twice as likely to be
  // drawn.
  std::vector<int> locked;  // as long as the order is
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    if (!isCarUnlocked(order[i])) locked.push_back(i);
  }
  if (locked.empty()) {
    // Clears any name left in the caller's string from an earlier call.
    carName.clear();
    return false;
  }
  carName = order[CollectionExtensions::GetRandomElement(locked)];
  return true;
}

bool GameConfig::TryGetRandomLockedCarName(const VantaroPlayerData& playerData,
                                           std::string& carName) const {
  return TryGetRandomLockedCarName(
      [&](const std::string& name) { return playerData.IsCarUnlocked(name); }, carName);
}

void GameConfig::ChangeLeftCarProgressData(int version) {
  // The active table is overwritten before the result is checked, so a missing version never
  // leaves the previous steps in use.
  _leftCarProgressData =
      Required(_leftCarProgressAbDataSet, "_leftCarProgressAbDataSet").GetDataOf(version);
  // Stops when steps were found or when the fallback itself was asked for. A missing version 7
  // therefore logs a warning, calls once more with 1 and ends there, even if version 1 is missing
  // too.
  if (!_leftCarProgressData.empty() || version == kFallbackLeftCarProgressVersion) {
    if (_leftCarProgressData.empty()) {
      KelLogger::Log(
          "There is no left car progress data set of version 1; the left car "
          "progress is hidden",
          KelLogger::LogType::Error);
    }
    return;
  }
  // Version 0 is the remote way of hiding the progress; any other missing version is a mistake.
  if (version != 0) {
    KelLogger::Log(fmt::format("There is no left car progress data set of version {0}; version "
                               "1 is used instead",
                               version),
                   KelLogger::LogType::Warning);
  }
  ChangeLeftCarProgressData(kFallbackLeftCarProgressVersion);
}

LeftCarProgressItem GameConfig::GetLeftCarProgressDataAt(int progressVersion) {
  // This lazy load is why the method cannot be const.
  if (_leftCarProgressData.empty()) ChangeLeftCarProgressData(kFallbackLeftCarProgressVersion);
  // Checked again because the load may have found nothing, and back() below needs at least one
  // step.
  if (_leftCarProgressData.empty()) {
    throw std::out_of_range("There is no left car progress data to take a step from.");
  }
  if (progressVersion < 0) {
    throw std::out_of_range(fmt::format("There is no left car progress step {0}", progressVersion));
  }
  // With four steps, index 3 is the last one, and 4 or 40 give that same step.
  if (progressVersion >= static_cast<int>(_leftCarProgressData.size())) {
    return _leftCarProgressData.back();
  }
  return _leftCarProgressData[progressVersion];
}

}  // namespace vantaro
