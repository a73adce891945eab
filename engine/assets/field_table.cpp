/*
 * Stores a class's fields and turns a JSON object into a list of checked values, in the order the
 * keys are written. A key that is absent yields no value, so nothing is written to that member
 * later. Parsing stops at the first failure, when `out` may already hold the values of earlier
 * keys.
 */
#include "engine/assets/field_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

void FieldTable::Add(std::unique_ptr<FieldInfo> field) {
  if (Find(field->Name())) {
    std::fprintf(stderr, "field \"%s\" is registered twice\n", field->Name().c_str());
    std::abort();
  }
  _fields.push_back(std::move(field));
}

void FieldTable::AddWhole(std::unique_ptr<FieldInfo> field) { _whole = std::move(field); }

const FieldInfo* FieldTable::Find(std::string_view name) const {
  for (const auto& field : _fields) {
    if (field->Name() == name) return field.get();
  }
  return nullptr;
}

std::string FieldTable::KnownFields() const {
  if (_fields.empty()) return " (this class has no designer fields)";
  std::string names;
  for (const auto& field : _fields) names += (names.empty() ? "" : ", ") + field->Name();
  return " (known: " + names + ")";
}

bool FieldTable::Parse(const Json& json, ParseContext& context, FieldValues& out,
                       std::initializer_list<std::string_view> reserved) const {
  // A whole field takes over completely: the JSON need not be an object, and `_fields` and
  // `reserved` are not consulted.
  if (_whole) {
    auto value = _whole->Parse(json, context);
    if (!value) return false;
    out.push_back(std::move(value));
    return true;
  }
  if (!json.is_object())
    return context.Fail("expected an object of fields, got " + DescribeJson(json));
  for (const auto& [key, value] : json.items()) {
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    // Must stay alive through the Fail and Parse calls below, so a problem is recorded under this
    // key. Its destructor cuts the path back before the next key.
    auto step = context.Enter(key);
    const FieldInfo* field = Find(key);
    if (!field) return context.Fail("unknown field" + KnownFields());
    auto parsed = field->Parse(value, context);
    if (!parsed) return false;
    out.push_back(std::move(parsed));
  }
  return true;
}

}  // namespace engine
