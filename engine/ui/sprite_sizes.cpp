/*
 * One process-wide map, created on first use, backs all three static methods; setting a known name
 * again replaces its size.
 */
#include "engine/ui/sprite_sizes.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Vec2, std::less<>>& Table() {
  static std::map<std::string, Vec2, std::less<>> table;
  return table;
}
}  // namespace

void SpriteSizes::Set(std::string_view sprite, Vec2 size) { Table()[std::string(sprite)] = size; }

// A miss leaves `size` as the caller set it.
bool SpriteSizes::TryGet(std::string_view sprite, Vec2& size) {
  auto it = Table().find(sprite);
  if (it == Table().end()) return false;
  size = it->second;
  return true;
}

void SpriteSizes::Clear() { Table().clear(); }

}  // namespace engine
