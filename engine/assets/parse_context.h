#pragma once
// What a field reader needs while it checks a JSON value: where it is (for the error) and,
// inside a template, how to find the entities that references name.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Entity;
struct ComponentType;

// The entities of the template being read. Indices count in the template's entity list.
class ReferenceScope {
 public:
  virtual ~ReferenceScope() = default;
  // The entity at a path of names from the template root ("" is the root), or -1.
  virtual int FindEntity(std::string_view path) const = 0;
  // Among the components written on that entity, the index of the first one `matches`
  // accepts, or -1.
  virtual int FindComponent(int entity, bool (*matches)(const ComponentType&)) const = 0;
};

class ParseContext {
 public:
  explicit ParseContext(const ReferenceScope* scope = nullptr) : _scope(scope) {}

  // Null outside templates (records in their own files cannot name entities).
  const ReferenceScope* Scope() const { return _scope; }

  // The field being read, as errors name it: "Lot.cars[2].Key".
  class Step {
   public:
    Step(ParseContext& context, std::size_t length) : _context(context), _length(length) {}
    ~Step() { _context._field.resize(_length); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    ParseContext& _context;
    std::size_t _length;
  };
  [[nodiscard]] Step Enter(std::string_view name);
  [[nodiscard]] Step Enter(std::size_t index);
  const std::string& Field() const { return _field; }

  // Keeps the first problem with the field it was met in; returns false for `return Fail(..)`.
  bool Fail(std::string problem);
  const std::string& Problem() const { return _problem; }
  const std::string& FailedField() const { return _failedField; }

 private:
  const ReferenceScope* _scope;
  std::string _field;
  std::string _problem;
  std::string _failedField;
};

// The entities built by one instantiation, seen from the template that wrote a field: its
// indices start at `base` in the built list (a nested template's entities sit further on).
class Binder {
 public:
  Binder() = default;
  Binder(std::span<Entity* const> entities, int base) : _entities(entities), _base(base) {}
  Entity* EntityAt(int index) const;
  Component* ComponentAt(int entity, int component) const;

 private:
  std::span<Entity* const> _entities;
  int _base = 0;
};

}  // namespace engine
