/*
 * Derives a frame's key from its type through the engine's short name.
 */
#include "src/ui/frame_key.h"

#include "engine/assets/type_name.h"

namespace vantaro {

std::string FrameKeyOf(const std::type_info& frameClass) {
  return engine::ShortTypeName(frameClass);
}

}  // namespace vantaro
