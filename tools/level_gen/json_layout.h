#pragma once
// Writes template JSON the way people write it by hand: objects and lists broken over lines,
// but a short record or list of plain values on one line ("position": [0, 15, -11.5]).
#include <string>

#include "engine/assets/json.h"

namespace vantaro::level_gen {

std::string WriteJson(const engine::Json& json);

}  // namespace vantaro::level_gen
