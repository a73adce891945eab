#pragma once
// Facts read out of a level's name.
#include <string_view>

namespace vantaro {

class LevelNameHelper {
 public:
  // The number after the last '_': "level_12" -> 12. A name whose last piece is not a decimal
  // integer throws std::invalid_argument("Could not get level number of string <name>").
  static int GetLevelNumber(std::string_view levelName);

  // Whether the name says "reverse", in any letter case.
  static bool IsReverseLevel(std::string_view levelName);
};

}  // namespace vantaro
