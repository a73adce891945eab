/*
 * Cuts a pattern text into slot tokens at '-', leaving the split to RemoteValueText.
 */
#include "src/game/road/traffic_spawn_pattern.h"

#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {

std::vector<std::string> ConstructSpawnPattern(std::string_view spawnSequenceText) {
  return RemoteValueText::Split(spawnSequenceText, '-');
}

}  // namespace vantaro
