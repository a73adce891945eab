#pragma once
// How the log and the screen tell a level's end: "level 12 won", "level 12 lost: crashed into
// traffic". The reason is the one the level reports ("traffic_car", "bicycle",
// "challenge_timeout"); one it does not know is told as it stands.
#include <string>
#include <string_view>

namespace vantaro {

// "crashed into traffic", "crashed into a cyclist", "timed out", or the reason itself.
std::string LossReasonText(std::string_view reason);

std::string LevelOutcomeLine(int levelNumber, bool isSuccess, std::string_view reason);

// The keyword of the line shown over a lost level: "hud.crashed" ("Crashed!") after a crash,
// "hud.time_up" ("Time's up!") after a timeout.
std::string LossHeadline(std::string_view reason);

}  // namespace vantaro
