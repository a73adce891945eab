/*
 * Turns JSON record files into the game's record structs and refuses input that does not fit. Each
 * from_json chains one Read per field on a JsonRecordReader and closes with Finish, which rejects
 * a key that is not among the known fields. The ReadValue overloads for plain values check the
 * JSON type before they convert. LoadGameConfig reads the main file first and then the records it
 * names. The exceptions thrown here are std::invalid_argument, so a caller can treat an unreadable
 * file, broken JSON and a wrong field alike.
 */
#include "src/game/data/record_json.h"

#include <fstream>

#include "src/game/catalogs/vantaro_car_data.h"
#include "src/game/catalogs/vantaro_chest_data.h"
#include "src/game/catalogs/vantaro_shop_data.h"
#include "src/game/catalogs/vantaro_theme_catalog.h"
#include "src/game/data/game_config.h"
#include "src/game/data/left_car_progress.h"
#include "src/game/data/level_data.h"
#include "src/game/data/road_join_score_config.h"
#include "src/game/data/vantaro_level_data.h"

namespace vantaro {
namespace RecordJson {
namespace {

// Reads a vector written as a bare array, such as [1, 0.5] for N = 2. The length must match
// exactly, so a missing or an extra component is an error instead of a silent zero or a dropped
// number.
template <int N, class Vector>
void ReadFloats(const nlohmann::json& json, Vector& value) {
  if (!json.is_array() || json.size() != N) {
    throw std::invalid_argument(fmt::format("expected an array of {} numbers", N));
  }
  // Each component goes through the float overload, so a text or null inside the array throws
  // there; the components before it are already stored by then.
  for (int i = 0; i < N; ++i) ReadValue(json[i], value[i]);
}

}  // namespace

// Strict on purpose of type: 0, 1 and "true" are refused. Like the int, float and text overloads
// it checks before assigning, so a refused value leaves the target unchanged.
void ReadValue(const nlohmann::json& json, bool& value) {
  if (!json.is_boolean()) throw std::invalid_argument("expected true or false");
  value = json.get<bool>();
}

void ReadValue(const nlohmann::json& json, int& value) {
  // A number written with a decimal point is stored as floating point by the JSON library, so 3.0
  // is refused here just as 3.5 is.
  if (!json.is_number_integer()) throw std::invalid_argument("expected a whole number");
  // Taken as a wider type first so that the range test sees the number before it is narrowed:
  // 3000000000 is refused rather than wrapped into a negative int.
  const auto wide = json.get<long long>();
  if (wide < INT32_MIN || wide > INT32_MAX) throw std::invalid_argument("number out of range");
  value = static_cast<int>(wide);
}

void ReadValue(const nlohmann::json& json, float& value) {
  // Whole numbers pass as well, so a field may be written as 2 or as 2.0.
  if (!json.is_number()) throw std::invalid_argument("expected a number");
  value = json.get<float>();
}

void ReadValue(const nlohmann::json& json, std::string& value) {
  if (!json.is_string()) throw std::invalid_argument("expected a text");
  value = json.get<std::string>();
}

void ReadValue(const nlohmann::json& json, engine::Vec2& value) { ReadFloats<2>(json, value); }
void ReadValue(const nlohmann::json& json, engine::Vec3& value) { ReadFloats<3>(json, value); }
// Copies the JSON unchecked, for a field whose content is kept in its raw form.
void ReadValue(const nlohmann::json& json, nlohmann::json& value) { value = json; }

}  // namespace RecordJson

// Refuses arrays, texts and null up front, so the field reads can rely on having an object. The
// record type is kept to name the record in error messages.
JsonRecordReader::JsonRecordReader(const nlohmann::json& json, std::string_view recordType)
    : _json(json), _recordType(recordType) {
  if (!_json.is_object()) {
    throw std::invalid_argument(fmt::format("{}: expected an object", _recordType));
  }
}

// Has to come last in a chain, because keys are judged against _known. This is what catches a
// misspelt key: "MinSped" in a level is reported with the record type and the key instead of
// leaving MinSpeed at its default.
void JsonRecordReader::Finish() const {
  for (const auto& [name, _] : _json.items()) {
    if (!_known.contains(name)) {
      throw std::invalid_argument(fmt::format("{} has no field '{}'", _recordType, name));
    }
  }
}

// The JSON library finds from_json by argument-dependent lookup, so it has to stay in the
// namespace of the record. The loop flag, the distances and the camera override are not read here,
// as a level gets them from its layout. The two distributions are arrays of pairs, for example
// [[1, 0], [2, 0.5]].
void from_json(const nlohmann::json& json, LevelData& record) {
  JsonRecordReader(json, "LevelData")
      .Read("SpeedChangeMode", record.SpeedChangeMode)
      .Read("LevelName", record.LevelName)
      .Read("CarCount", record.CarCount)
      .Read("MinSpeed", record.MinSpeed)
      .Read("MinSpeedDuration", record.MinSpeedDuration)
      .Read("MaxSpeed", record.MaxSpeed)
      .Read("MaxSpeedDuration", record.MaxSpeedDuration)
      .Read("ComboFillAmountPerCarJoin", record.ComboFillAmountPerCarJoin)
      .Read("IsBicycle", record.IsBicycle)
      .Read("IsReverse", record.IsReverse)
      .Read("IsFlipCam", record.IsFlipCam)
      .Read("SpawnSequenceText", record.SpawnSequenceText)
      .Read("TrafficFlowSpeed", record.TrafficFlowSpeed)
      .Read("AccelerationAmount", record.AccelerationAmount)
      .Read("MaxMovementSpeed", record.MaxMovementSpeed)
      .Read("MaxMoveBackSpeed", record.MaxMoveBackSpeed)
      .Read("CoinSpawnProbability", record.CoinSpawnProbability)
      .Read("EmptySpaceDistribution", record.EmptySpaceDistribution)
      .Read("CarDistribution", record.CarDistribution)
      .Finish();
}

// The distances, the loop flag and the camera override are written once per layout, beside the
// levels that share them. An array of distances follows the lot index, so the order of its numbers
// matters.
void from_json(const nlohmann::json& json, LayoutLevelDataList& record) {
  JsonRecordReader(json, "LayoutLevelDataList")
      .Read("Levels", record.Levels)
      .Read("StopDistanceBackwards", record.StopDistanceBackwards)
      .Read("StopDistanceBackwardsBicycle", record.StopDistanceBackwardsBicycle)
      .Read("RoadJoinDistanceBackwards", record.RoadJoinDistanceBackwards)
      .Read("StopDistanceBackwardsReverse", record.StopDistanceBackwardsReverse)
      .Read("StopDistanceBackwardsBicycleReverse", record.StopDistanceBackwardsBicycleReverse)
      .Read("RoadJoinDistanceBackwardsReverse", record.RoadJoinDistanceBackwardsReverse)
      .Read("IsLooped", record.IsLooped)
      .Read("ReverseLevelCameraOverridePosition", record.ReverseLevelCameraOverridePosition)
      .Read("ReverseLevelCameraOverrideRotation", record.ReverseLevelCameraOverrideRotation)
      .Finish();
}

void from_json(const nlohmann::json& json, ChallengeLevelTypeData& record) {
  JsonRecordReader(json, "ChallengeLevelTypeData")
      .Read("challengeIcon", record.challengeIcon)
      .Read("coinRewardAmount", record.coinRewardAmount)
      .Finish();
}

// Keys match character by character, so the leading underscore is part of the file format and
// renaming one breaks existing files.
void from_json(const nlohmann::json& json, VantaroLevelData& record) {
  JsonRecordReader(json, "VantaroLevelData")
      .Read("_levelData", record._levelData)
      .Read("_levelTemplates", record._levelTemplates)
      .Read("_challengeLevelTypeDataDictionary", record._challengeLevelTypeDataDictionary)
      .Finish();
}

// A record of {"EmptySpaces": [[0, 0]]} is the placeholder that GameConfig leaves out of its
// random draw.
void from_json(const nlohmann::json& json, EmptySpaceDistribution& record) {
  JsonRecordReader(json, "EmptySpaceDistribution").Read("EmptySpaces", record.EmptySpaces).Finish();
}

void from_json(const nlohmann::json& json, LeftCarProgressItem& record) {
  JsonRecordReader(json, "LeftCarProgressItem")
      .Read("RequiredCarCount", record.RequiredCarCount)
      .Read("CoinRewardAmount", record.CoinRewardAmount)
      .Finish();
}

// The key LeftCarProgressItem holds the whole list of steps, although a single step's type has the
// same name.
void from_json(const nlohmann::json& json, LeftCarProgressABData& record) {
  JsonRecordReader(json, "LeftCarProgressABData")
      .Read("LeftCarProgressItem", record.LeftCarProgressItem)
      .Read("Version", record.Version)
      .Finish();
}

// The three inputs of AddNewDataset are stored fields too; without their reads, Finish would
// refuse a file that contains them.
void from_json(const nlohmann::json& json, LeftCarProgressABDataSet& record) {
  JsonRecordReader(json, "LeftCarProgressABDataSet")
      .Read("_leftCarProgressAbData", record._leftCarProgressAbData)
      .Read("NewDatasetVersionNumber", record.NewDatasetVersionNumber)
      .Read("CommaSeparatedCarAmounts", record.CommaSeparatedCarAmounts)
      .Read("CommaSeparatedAwardAmounts", record.CommaSeparatedAwardAmounts)
      .Finish();
}

void from_json(const nlohmann::json& json, RoadJoinScoreConfig& record) {
  JsonRecordReader(json, "RoadJoinScoreConfig")
      .Read("ConsecutiveCarJoinScores", record.ConsecutiveCarJoinScores)
      .Read("MaxSecondsToAcceptJoinAsConsecutiveJoin",
            record.MaxSecondsToAcceptJoinAsConsecutiveJoin)
      .Finish();
}

void from_json(const nlohmann::json& json, CarData& record) {
  JsonRecordReader(json, "CarData")
      .Read("CarName", record.CarName)
      .Read("CarIcon", record.CarIcon)
      .Read("Visual", record.Visual)
      .Read("UnlockByProgress", record.UnlockByProgress)
      .Read("RequiredLevelsToUnlock", record.RequiredLevelsToUnlock)
      .Finish();
}

void from_json(const nlohmann::json& json, VantaroCarData& record) {
  // The two counts are worked out from the list, never written.
  JsonRecordReader(json, "VantaroCarData").Read("_carData", record._carData).Finish();
  // Comes after the read because the counts depend on the finished list; calling it earlier would
  // count the cars the record held before.
  record.RecountCars();
}

// The cash prices are a list by purchase count: the first is for a player who has bought no car
// yet, and the last also serves all later purchases, so the order of the numbers matters.
void from_json(const nlohmann::json& json, VantaroShopData& record) {
  JsonRecordReader(json, "VantaroShopData")
      .Read("_orderOfCarsUnlockByProgress", record._orderOfCarsUnlockByProgress)
      .Read("_orderOfCarsUnlockByCurrency", record._orderOfCarsUnlockByCurrency)
      .Read("_baseCoinAmountToUnlockRandomCar", record._baseCoinAmountToUnlockRandomCar)
      .Read("_coinRewardOfRewardedAd", record._coinRewardOfRewardedAd)
      .Read("_randomCarUnlockCostMultiplier", record._randomCarUnlockCostMultiplier)
      .Read("_pricesForUnlockableCarsWithCash", record._pricesForUnlockableCarsWithCash)
      .Finish();
}

void from_json(const nlohmann::json& json, ChestEntry& record) {
  JsonRecordReader(json, "ChestEntry")
      .Read("ItemType", record.ItemType)
      .Read("Chance", record.Chance)
      .Read("Amount", record.Amount)
      .Finish();
}

// The rewards with and without a car are two separate lists, and an entry meant for both has to be
// written in both.
void from_json(const nlohmann::json& json, ChestData& record) {
  JsonRecordReader(json, "ChestData")
      .Read("_possibleRewardsWithCar", record._possibleRewardsWithCar)
      .Read("_possibleRewardsWithoutCar", record._possibleRewardsWithoutCar)
      .Finish();
}

void from_json(const nlohmann::json& json, VantaroChestData& record) {
  JsonRecordReader(json, "VantaroChestData")
      .Read("_chestData", record._chestData)
      .Read("_coinSprite", record._coinSprite)
      .Finish();
}

// These keys start in lower case, unlike those of the level records, and the match is
// case-sensitive: "LevelCount" is not accepted for "levelCount".
void from_json(const nlohmann::json& json, VantaroThemeData& record) {
  JsonRecordReader(json, "VantaroThemeData")
      .Read("name", record.name)
      .Read("levelCount", record.levelCount)
      .Read("groundMaterial", record.groundMaterial)
      .Read("filledIcon", record.filledIcon)
      .Read("environmentSet", record.environmentSet)
      .Read("order", record.order)
      .Finish();
}

void from_json(const nlohmann::json& json, VantaroThemeCatalog& record) {
  JsonRecordReader(json, "VantaroThemeCatalog")
      .Read("vantaroThemeDictionary", record.vantaroThemeDictionary)
      .Read("levelLayoutsDictionary", record.levelLayoutsDictionary)
      .Read("CommaSeparatedKeysToAdd", record.CommaSeparatedKeysToAdd)
      .Read("_environmentTemplate", record._environmentTemplate)
      .Finish();
}

nlohmann::json ReadRecordFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Tested before parsing so that a missing file is reported as such and not as a syntax error at
  // its start.
  if (!in) throw std::invalid_argument(fmt::format("{}: cannot be read", file.string()));
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's message gives a position but not the file, so the path is put in front. An
    // empty file ends up here too, as it holds no JSON value.
    throw std::invalid_argument(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Plain values go straight into the config, while references to other records are first read as
// names. Those names are resolved only after Finish has passed, so a misspelt key in the main file
// is reported before another record is loaded.
void LoadGameConfig(GameConfig& config, const std::filesystem::path& recordsFolder) {
  const std::filesystem::path file = recordsFolder / "GameConfig.json";
  const nlohmann::json json = ReadRecordFile(file);
  // The other records are named, each loaded from its own file.
  std::string carData, shopData, levelData, chestData, leftCarProgressDataSet;
  try {
    JsonRecordReader(json, "GameConfig")
        .Read("_vantaroCarData", carData)
        .Read("_vantaroShopData", shopData)
        .Read("_vantaroLevelData", levelData)
        .Read("_vantaroChestData", chestData)
        .Read("_roadJoinScoreConfig", config._roadJoinScoreConfig)
        .Read("_emptySpaceDistributions", config._emptySpaceDistributions)
        .Read("_emptySpaceDistributionsType2", config._emptySpaceDistributionsType2)
        .Read("_emptySpaceDistributionsType3", config._emptySpaceDistributionsType3)
        .Read("_spawnSequenceTexts", config._spawnSequenceTexts)
        .Read("_maxCollectableKeyCount", config._maxCollectableKeyCount)
        .Read("_leftCarProgressData", config._leftCarProgressData)
        .Read("_leftCarProgressAbDataSet", leftCarProgressDataSet)
        .Read("TrafficFollowDistance", config.TrafficFollowDistance)
        .Finish();
  } catch (const std::exception& error) {
    // Adds the path to errors from the field reads. The loads below stand outside this try, so a
    // fault in a named record is not blamed on the main file.
    throw std::invalid_argument(fmt::format("{}: {}", file.string(), error.what()));
  }
  auto load = [&]<class T>(const std::string& name, T& record) {
    // An empty name leaves the field as it was. If the field holds no record, the config still
    // loads, and the matching accessor throws when it is first used.
    if (!name.empty()) record = LoadRecord<T>(recordsFolder, name);
  };
  load(carData, config._vantaroCarData);
  load(shopData, config._vantaroShopData);
  load(levelData, config._vantaroLevelData);
  load(chestData, config._vantaroChestData);
  load(leftCarProgressDataSet, config._leftCarProgressAbDataSet);
}

// The catalog is not among the names in the main file, so its record name is fixed here and the
// result is returned instead of stored in GameConfig.
VantaroThemeCatalog LoadThemeCatalog(const std::filesystem::path& recordsFolder) {
  return LoadRecord<VantaroThemeCatalog>(recordsFolder, "VantaroThemeCatalog");
}

}  // namespace vantaro
