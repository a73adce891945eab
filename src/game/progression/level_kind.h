#pragma once
// The kind of a loaded level, as the game manager tells levels apart: a challenge level starts
// without the manager waiting for its start. The game's level says which kind it is.
#include "src/game/data/enumerations.h"

namespace vantaro {

class LevelKind {
 public:
  virtual ~LevelKind() = default;
  virtual LevelType KindOfLevel() const = 0;
};

}  // namespace vantaro
