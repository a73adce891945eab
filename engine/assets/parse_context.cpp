/*
 * Tracks the path of the field being read, keeps the first problem, and maps template indices to
 * built entities.
 */
#include "engine/assets/parse_context.h"

#include "engine/core/entity.h"

namespace engine {

// Entering "cars", 2 and "Key" builds "cars[2].Key"; each Step restores the length saved here, so
// Steps must end in reverse order.
ParseContext::Step ParseContext::Enter(std::string_view name) {
  const std::size_t length = _field.size();
  if (!_field.empty()) _field += '.';
  _field += name;
  return Step(*this, length);
}

ParseContext::Step ParseContext::Enter(std::size_t index) {
  const std::size_t length = _field.size();
  _field += '[' + std::to_string(index) + ']';
  return Step(*this, length);
}

bool ParseContext::Fail(std::string problem) {
  if (_problem.empty()) {
    _problem = std::move(problem);
    // Copied because Steps shorten _field while the failure returns.
    _failedField = _field;
  }
  return false;
}

Entity* Binder::EntityAt(int index) const {
  if (index < 0) return nullptr;
  // With base 5, index 2 reads _entities[7].
  const std::size_t at = static_cast<std::size_t>(_base + index);
  return at < _entities.size() ? _entities[at] : nullptr;
}

Component* Binder::ComponentAt(int entity, int component) const {
  Entity* e = EntityAt(entity);
  if (!e || component < 0 || component >= static_cast<int>(e->Components().size())) return nullptr;
  return e->Components()[component].get();
}

}  // namespace engine
