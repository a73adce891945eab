#pragma once
// Records: plain designer data (catalogs, tuning tables) read through the same field lists as
// components. A record class lists its fields with Describe (engine/assets/field_list.h); a
// record that lives in its own file also registers its name, beside the class:
//
//   static const engine::RegisterRecord<VantaroLevelData>
//   kVantaroLevelDataRecord{"VantaroLevelData"};
//
// Its files sit under Records/ and name their type beside the fields:
//   {"type": "VantaroLevelData", "_levelTemplates": [["Small", "Levels/Small"]], ...}
// and load by name: AssetDatabase::Load<VantaroLevelData>("Records/VantaroLevelData").
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_database.h"
#include "engine/assets/field_list.h"

namespace engine {

struct RecordType {
  std::string name;
  std::type_index type;
  // Reads a record file's JSON as this type; null with `error` filled (but for the file).
  std::shared_ptr<void> (*read)(const Json& json, AssetError& error);
};

class RecordRegistry {
 public:
  // A second class under a taken name stops the program; the same class again is ignored.
  static void Add(RecordType type);
  static const RecordType* Find(std::string_view name);
  static const RecordType* Find(std::type_index type);
};

// A record file of whatever type it names, as the validator loads every file under Records/.
struct RecordFile {
  const RecordType* type = nullptr;
  std::shared_ptr<void> data;
};
std::shared_ptr<RecordFile> LoadRecordFile(const AssetSource& source, AssetError& error);

// Reads a record from an object of its fields (keys in `reserved` are skipped); false with
// error.field and error.problem filled.
template <Described R>
bool ReadRecord(const Json& json, R& out, AssetError& error,
                std::initializer_list<std::string_view> reserved = {}) {
  ParseContext context;
  FieldValues values;
  if (!FieldsOf<R>().Parse(json, context, values, reserved)) {
    error.field = context.FailedField();
    error.problem = context.Problem();
    return false;
  }
  Codec<R>::Build(values, Binder{}, out);
  return true;
}

namespace record_detail {
// The record file's "type" must be `expected`; false with `error` filled.
bool CheckRecordType(const Json& json, std::string_view expected, AssetError& error);

template <class R>
std::shared_ptr<void> Read(const Json& json, AssetError& error) {
  auto record = std::make_shared<R>();
  if (!ReadRecord(json, *record, error, {"type"})) return nullptr;
  return record;
}
}  // namespace record_detail

template <Described R>
struct RegisterRecord {
  explicit RegisterRecord(std::string name) {
    RecordRegistry::Add({name, typeid(R), &record_detail::Read<R>});
    AssetDatabase::RegisterKind<R>(
        {.name = name,
         .extension = ".json",
         .folders = {},
         .load = [name](const AssetSource& source, AssetError& error) -> std::shared_ptr<R> {
           Json json;
           if (!ReadJsonFile(source, json, error)) return nullptr;
           if (!record_detail::CheckRecordType(json, name, error)) return nullptr;
           return std::static_pointer_cast<R>(record_detail::Read<R>(json, error));
         }});
  }
};

}  // namespace engine
