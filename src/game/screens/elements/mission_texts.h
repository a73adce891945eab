#pragma once
// The keywords of the mission screens' texts (their words are in the localization tables; the
// missions' own descriptions are keywords of the catalog).
namespace vantaro::MissionTexts {

inline constexpr const char* Collect = "mission.collect";             // a prize that can be taken
inline constexpr const char* Prize = "mission.prize";                 // a prize still to be earned
inline constexpr const char* CompletedBar = "mission.completed_bar";  // {0} claims of 10
inline constexpr const char* Completed = "mission.completed";         // the toast: {0} of {1}
inline constexpr const char* Goal = "{0}/{1}";                        // progress of goal, no words

}  // namespace vantaro::MissionTexts
