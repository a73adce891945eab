#pragma once
// Reads the content records from their JSON files under assets/Records/. Each record is one
// JSON object whose members are the record's fields by name; a field left out keeps its
// default, a field the record does not have is an error naming it, and so is a value of the
// wrong kind (an int field never takes 2.5). Enumerations are written by name ("Bonus"),
// vectors as arrays ([0, 14, -9]), keyed tables in their stored form ({"keyData": [...],
// "valueData": [...]}).
#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "src/game/data/enum_names.h"
#include "src/utils/generic_dictionary.h"
#include "src/utils/serialized_dictionary.h"

namespace vantaro {

class GameConfig;
struct CarData;
struct ChallengeLevelTypeData;
struct ChestData;
struct ChestEntry;
struct EmptySpaceDistribution;
struct LayoutLevelDataList;
struct LeftCarProgressABData;
struct LeftCarProgressABDataSet;
struct LeftCarProgressItem;
struct LevelData;
struct RoadJoinScoreConfig;
struct VantaroCarData;
struct VantaroChestData;
struct VantaroLevelData;
struct VantaroShopData;
struct VantaroThemeCatalog;
struct VantaroThemeData;

void from_json(const nlohmann::json& json, CarData& record);
void from_json(const nlohmann::json& json, ChallengeLevelTypeData& record);
void from_json(const nlohmann::json& json, ChestData& record);
void from_json(const nlohmann::json& json, ChestEntry& record);
void from_json(const nlohmann::json& json, EmptySpaceDistribution& record);
void from_json(const nlohmann::json& json, LayoutLevelDataList& record);
void from_json(const nlohmann::json& json, LeftCarProgressABData& record);
void from_json(const nlohmann::json& json, LeftCarProgressABDataSet& record);
void from_json(const nlohmann::json& json, LeftCarProgressItem& record);
void from_json(const nlohmann::json& json, LevelData& record);
void from_json(const nlohmann::json& json, RoadJoinScoreConfig& record);
void from_json(const nlohmann::json& json, VantaroCarData& record);
void from_json(const nlohmann::json& json, VantaroChestData& record);
void from_json(const nlohmann::json& json, VantaroLevelData& record);
void from_json(const nlohmann::json& json, VantaroShopData& record);
void from_json(const nlohmann::json& json, VantaroThemeCatalog& record);
void from_json(const nlohmann::json& json, VantaroThemeData& record);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kEntries;
};

namespace RecordJson {

void ReadValue(const nlohmann::json& json, bool& value);
void ReadValue(const nlohmann::json& json, int& value);
void ReadValue(const nlohmann::json& json, float& value);
void ReadValue(const nlohmann::json& json, std::string& value);
void ReadValue(const nlohmann::json& json, engine::Vec2& value);
void ReadValue(const nlohmann::json& json, engine::Vec3& value);
// Kept as it is, for a reader that looks further into it.
void ReadValue(const nlohmann::json& json, nlohmann::json& value);

template <NamedEnum E>
void ReadValue(const nlohmann::json& json, E& value) {
  if (!json.is_string()) throw std::invalid_argument("expected the name of a value");
  value = ParseName<E>(json.get<std::string>());
}

template <class T>
void ReadValue(const nlohmann::json& json, std::vector<T>& values);

// Records: found by ADL as from_json(json, T&).
template <class T>
requires(!NamedEnum<T>) void ReadValue(const nlohmann::json& json, T& value) {
  from_json(json, value);
}

template <class T>
void ReadValue(const nlohmann::json& json, std::vector<T>& values) {
  if (!json.is_array()) throw std::invalid_argument("expected an array");
  values.assign(json.size(), T{});
  for (std::size_t i = 0; i < json.size(); ++i) {
    try {
      ReadValue(json[i], values[i]);
    } catch (const std::exception& error) {
      throw std::invalid_argument(fmt::format("[{}]: {}", i, error.what()));
    }
  }
}

}  // namespace RecordJson

// Reads the fields of one record object, then Finish() refuses any member it was not asked for.
//
//   JsonRecordReader(json, "CarData").Read("CarName", car.CarName).Read(...).Finish();
class JsonRecordReader {
 public:
  JsonRecordReader(const nlohmann::json& json, std::string_view recordType);

  template <class T>
  JsonRecordReader& Read(const char* field, T& value) {
    _known.insert(field);
    auto member = _json.find(field);
    if (member == _json.end()) return *this;
    try {
      RecordJson::ReadValue(*member, value);
    } catch (const std::exception& error) {
      throw std::invalid_argument(fmt::format("{}.{}: {}", _recordType, field, error.what()));
    }
    return *this;
  }

  void Finish() const;

 private:
  const nlohmann::json& _json;
  std::string _recordType;
  std::set<std::string, std::less<>> _known;
};

template <class K, class V>
void from_json(const nlohmann::json& json, SerializedDictionary<K, V>& dictionary) {
  JsonRecordReader(json, "SerializedDictionary")
      .Read("keyData", dictionary.keyData)
      .Read("valueData", dictionary.valueData)
      .Finish();
  dictionary.OnAfterDeserialize();
}

template <class K, class V>
void from_json(const nlohmann::json& json, GenericDictionary<K, V>& dictionary) {
  nlohmann::json list = nlohmann::json::array();
  JsonRecordReader(json, "GenericDictionary")
      .Read("list", list)
      .Read("IsReadOnly", dictionary.IsReadOnly)
      .Finish();
  if (!list.is_array()) throw std::invalid_argument("GenericDictionary.list: expected an array");
  dictionary.list.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    typename GenericDictionary<K, V>::StoredPair pair;
    nlohmann::json key;  // null or left out: an entry without a key
    try {
      JsonRecordReader(list[i], "KeyValuePair").Read("Key", key).Read("Value", pair.Value).Finish();
      if (!key.is_null()) RecordJson::ReadValue(key, pair.Key.emplace());
    } catch (const std::exception& error) {
      throw std::invalid_argument(fmt::format("GenericDictionary.list[{}]: {}", i, error.what()));
    }
    dictionary.list.push_back(std::move(pair));
  }
  dictionary.OnAfterDeserialize();
}

// The whole record file, parsed; errors name the file.
nlohmann::json ReadRecordFile(const std::filesystem::path& file);

// Loads a record from <folder>/<name>.json.
template <class T>
T LoadRecord(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path file = folder / (std::string(name) + ".json");
  const nlohmann::json json = ReadRecordFile(file);
  T record{};
  try {
    from_json(json, record);
  } catch (const std::exception& error) {
    throw std::invalid_argument(fmt::format("{}: {}", file.string(), error.what()));
  }
  return record;
}

// Fills the configuration from <folder>/GameConfig.json and the records it names.
void LoadGameConfig(GameConfig& config, const std::filesystem::path& recordsFolder);

// The theme catalog from <folder>/VantaroThemeCatalog.json.
VantaroThemeCatalog LoadThemeCatalog(const std::filesystem::path& recordsFolder);

}  // namespace vantaro
