#pragma once
// The remote per-level lot car counts. The text is groups separated by '/'; each group loses
// its first and last character (brackets by convention, any character is taken) and the rest
// is split at ',': a level name, then one car count per lot.
//   "(newuniquelevel_3,5,6)/(bonus_level,8)"  ->  newuniquelevel_3: 5, 6;  bonus_level: 8
// A group that does not read (too short, no count, a count that is not a non-negative integer)
// is logged as an error naming it and skipped; the other groups still count.
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

struct CarCountOverride {
  std::string levelName;
  std::vector<int> carCounts;
};

std::vector<CarCountOverride> ParseCarCountOverrides(std::string_view text);

}  // namespace vantaro
