#pragma once
// The one holder of the game's content records and its global traffic and progress tuning,
// reached through GameConfig::Instance(). It is the component "GameConfig" of the template
// Templates/GameConfig, which names the records it holds ("Records/VantaroCarData"...).
// Records are read-only while playing, apart from what the start-up applies from remote tuning
// (the left-car table, the coin prices, the coin order).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/field_list.h"
#include "src/game/catalogs/vantaro_car_data.h"
#include "src/game/catalogs/vantaro_chest_data.h"
#include "src/game/catalogs/vantaro_shop_data.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/leaderboard_data.h"
#include "src/game/data/left_car_progress.h"
#include "src/game/data/level_data.h"
#include "src/game/data/mission_data.h"
#include "src/game/data/road_join_score_config.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

class VantaroPlayerData;

struct EmptySpaceDistribution {
  EmptySpaceDistribution() = default;
  explicit EmptySpaceDistribution(DistributionVector emptySpaces)
      : EmptySpaces(std::move(emptySpaces)) {}
  DistributionVector EmptySpaces;

  static void Describe(engine::FieldList<EmptySpaceDistribution>& fields) {
    fields.Add("EmptySpaces", &EmptySpaceDistribution::EmptySpaces);
  }
};

class GameConfig : public SingletonComponent<GameConfig> {
 public:
  using EmptySpaceDistributionType = vantaro::EmptySpaceDistributionType;

  // Designer-set, in the order they are written. A record left unnamed makes its accessor
  // throw std::logic_error.
  engine::Asset<VantaroCarData> _vantaroCarData;
  engine::Asset<VantaroShopData> _vantaroShopData;
  engine::Asset<VantaroLevelData> _vantaroLevelData;
  engine::Asset<VantaroChestData> _vantaroChestData;
  engine::Asset<MissionDataCatalog> _missionData;
  vantaro::RoadJoinScoreConfig _roadJoinScoreConfig;
  vantaro::LeaderboardData _leaderboardData;
  // One entry per player level, entry 0 for level 1.
  std::vector<EmptySpaceDistribution> _emptySpaceDistributions;
  std::vector<EmptySpaceDistribution> _emptySpaceDistributionsType2;
  std::vector<EmptySpaceDistribution> _emptySpaceDistributionsType3;
  std::vector<std::string> _spawnSequenceTexts;
  // Keys that open a chest: a key is collected only below it, and a level's end opens the
  // chests at it.
  int _maxCollectableKeyCount = 0;
  std::vector<LeftCarProgressItem> _leftCarProgressData;  // the active table
  engine::Asset<LeftCarProgressABDataSet> _leftCarProgressAbDataSet;
  // Free distance between two traffic slots; a slot is one car length plus this.
  float TrafficFollowDistance = 0.75f;

  const VantaroCarData& CarData() const { return Required(_vantaroCarData, "_vantaroCarData"); }
  VantaroShopData& ShopData() const { return Required(_vantaroShopData, "_vantaroShopData"); }
  const VantaroLevelData& LevelData() const {
    return Required(_vantaroLevelData, "_vantaroLevelData");
  }
  const VantaroChestData& ChestData() const {
    return Required(_vantaroChestData, "_vantaroChestData");
  }
  const vantaro::RoadJoinScoreConfig& RoadJoinScoreConfig() const { return _roadJoinScoreConfig; }
  const vantaro::LeaderboardData& LeaderboardData() const { return _leaderboardData; }
  const MissionDataCatalog& MissionData() const { return Required(_missionData, "_missionData"); }
  int MaxCollectableKeyCount() const { return _maxCollectableKeyCount; }

  // The coin price of the next car bought: the price for the stored purchase count
  // ("PurchasedCarCount"), the last price once the purchases pass the list. No prices throws
  // std::logic_error.
  int CurrentRequiredCoinForShopCarUnlock() const;

  // The entry of a 1-based level number while the list reaches it, placeholders included;
  // past its end a uniformly drawn usable entry (a placeholder is a single zero vector). A list
  // without a usable entry throws std::runtime_error naming the list; a level below 1 throws
  // std::out_of_range.
  DistributionVector GetEmptySpaceDistributionVector(int playerLevel) const;
  DistributionVector GetEmptySpaceDistribution2Vector(int playerLevel) const;
  DistributionVector GetEmptySpaceDistribution3Vector(int playerLevel) const;
  // The same over the texts; an empty text is the one that is not usable.
  std::string GetSpawnSequenceText(int playerLevel) const;

  // A uniformly drawn car of the coin order that `isCarUnlocked` says the player does not own.
  // False, with an empty name, when the player owns them all.
  bool TryGetRandomLockedCarName(const std::function<bool(const std::string&)>& isCarUnlocked,
                                 std::string& carName) const;
  // The same for the player's own cars.
  bool TryGetRandomLockedCarName(const VantaroPlayerData& playerData, std::string& carName) const;

  // Makes the steps of that version the active left-car table. A version without a data set
  // falls back to version 1; when that is missing too the table stays empty, the left-car
  // progress is to be hidden (HasLeftCarProgressData() is false) and an error is logged.
  void ChangeLeftCarProgressData(int version);
  bool HasLeftCarProgressData() const { return !_leftCarProgressData.empty(); }
  // The step at that index of the active table (loading version 1 first when the table is
  // empty); past the end the last step, which repeats for ever. No table at all, or a negative
  // index, throws std::out_of_range.
  LeftCarProgressItem GetLeftCarProgressDataAt(int progressVersion);

  static void Describe(engine::FieldList<GameConfig>& fields);

 private:
  template <class T>
  static T& Required(const engine::Asset<T>& record, const char* field) {
    if (!record) ThrowMissingRecord(field);
    return *record;
  }
  [[noreturn]] static void ThrowMissingRecord(const char* field);
};

}  // namespace vantaro
