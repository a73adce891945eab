#pragma once
// Every text the mission screens show besides the catalog's descriptions, in one place.
#include <string_view>

namespace vantaro::MissionTexts {

inline constexpr std::string_view Collect = "Collect";  // a prize that can be taken
inline constexpr std::string_view Prize = "Prize";      // a prize still to be earned
inline constexpr std::string_view Goal = "{0}/{1}";     // progress, goal
inline constexpr std::string_view CompletedBar = "{0}/10 completed";
inline constexpr std::string_view Completed = "{0}/{1} Completed";  // the HUD's toast

}  // namespace vantaro::MissionTexts
