#include "src/ui_frames/frame_key.h"

#include <typeindex>
#include <unordered_map>

#include "engine/assets/type_name.h"

namespace vantaro {

std::string FrameKeyOf(const std::type_info& frameClass) {
  // Asked every frame by the screen queues and the built-in player: demangled once a class.
  thread_local std::unordered_map<std::type_index, std::string> known;
  auto [it, added] = known.try_emplace(std::type_index(frameClass));
  if (added) it->second = engine::ShortTypeName(frameClass);
  return it->second;
}

}  // namespace vantaro
