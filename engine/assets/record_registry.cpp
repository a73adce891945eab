/*
 * Keeps a process-wide list of record classes and reads a record file as the class its JSON names.
 * Registration fills the list and both lookups scan it in order. LoadRecordFile takes the "type"
 * string, finds the entry by name and calls that entry's reader, so the caller gets the data
 * together with the entry that describes it.
 */
#include "engine/assets/record_registry.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace engine {
namespace {

// Built on first use, so static objects that register from other files cannot reach the list
// before it exists. Growing a deque at the end leaves its elements in place, which keeps the
// pointers Find hands out valid.
std::deque<RecordType>& RecordTypes() {
  static std::deque<RecordType> types;
  return types;
}

}  // namespace

void RecordRegistry::Add(RecordType type) {
  if (const RecordType* existing = Find(type.name)) {
    if (existing->type == type.type) return;
    std::fprintf(stderr, "two record classes are registered as \"%s\"\n", type.name.c_str());
    std::abort();
  }
  RecordTypes().push_back(std::move(type));
}

const RecordType* RecordRegistry::Find(std::string_view name) {
  for (const auto& type : RecordTypes()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

const RecordType* RecordRegistry::Find(std::type_index index) {
  for (const auto& type : RecordTypes()) {
    if (type.type == index) return &type;
  }
  return nullptr;
}

namespace record_detail {

bool CheckRecordType(const Json& json, std::string_view expected, AssetError& error) {
  if (!json.is_object()) {
    error.problem = "expected an object with a \"type\", got " + DescribeJson(json);
    return false;
  }
  // Set ahead of the checks so that both failures below name the field, and cleared once they
  // pass.
  error.field = "type";
  auto it = json.find("type");
  if (it == json.end() || !it->is_string()) {
    error.problem = "a record file names its type in \"type\"";
    return false;
  }
  if (it->get_ref<const std::string&>() != expected) {
    error.problem =
        "this file holds a " + it->get<std::string>() + ", not a " + std::string(expected);
    return false;
  }
  error.field.clear();
  return true;
}

}  // namespace record_detail

std::shared_ptr<RecordFile> LoadRecordFile(const AssetSource& source, AssetError& error) {
  Json json;
  if (!ReadJsonFile(source, json, error)) return nullptr;
  error.file = source.file;
  const auto typeName = json.is_object() ? json.find("type") : json.end();
  if (typeName == json.end() || !typeName->is_string()) {
    record_detail::CheckRecordType(json, "", error);  // says what is missing
    return nullptr;
  }
  const RecordType* type = RecordRegistry::Find(typeName->get_ref<const std::string&>());
  if (!type) {
    error.field = "type";
    error.problem = "unknown record type " + typeName->dump();
    return nullptr;
  }
  auto data = type->read(json, error);
  if (!data) return nullptr;
  return std::make_shared<RecordFile>(RecordFile{type, std::move(data)});
}

}  // namespace engine
