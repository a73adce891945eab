#pragma once
// The designer fields of one class, type-erased: each field checks its JSON once, at load,
// into a FieldValue that is later written into every instance cheaply.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "engine/assets/parse_context.h"

namespace engine {

// A checked value of one field, ready to be written into an object of the field's class.
class FieldValue {
 public:
  virtual ~FieldValue() = default;
  virtual void ApplyTo(void* object, const Binder& binder) const = 0;
};
using FieldValues = std::vector<std::unique_ptr<FieldValue>>;

class FieldInfo {
 public:
  explicit FieldInfo(std::string name) : _name(std::move(name)) {}
  virtual ~FieldInfo() = default;
  const std::string& Name() const { return _name; }
  // Null (and a problem in `context`) when the JSON does not fit the field.
  virtual std::unique_ptr<FieldValue> Parse(const Json& json, ParseContext& context) const = 0;

 private:
  std::string _name;
};

class FieldTable {
 public:
  // A second field under a taken name is a programming error: it stops the program.
  void Add(std::unique_ptr<FieldInfo> field);
  // The class is written as this one field's value rather than as an object of fields
  // (a keyed table stored as its list of pairs).
  void AddWhole(std::unique_ptr<FieldInfo> field);

  const FieldInfo* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<FieldInfo>>& Fields() const { return _fields; }
  const FieldInfo* Whole() const { return _whole.get(); }

  // Reads an object of fields, or the whole value for a class written as one field. Keys in
  // `reserved` belong to the caller (a component's "type"); any other unknown key fails.
  bool Parse(const Json& json, ParseContext& context, FieldValues& out,
             std::initializer_list<std::string_view> reserved = {}) const;

 private:
  std::string KnownFields() const;

  std::vector<std::unique_ptr<FieldInfo>> _fields;
  std::unique_ptr<FieldInfo> _whole;
};

}  // namespace engine
