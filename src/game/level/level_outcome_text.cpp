/*
 * Maps a loss reason to its log wording and its headline key through one table, so a new reason
 * needs one row for both. The public functions share the lookup and differ in what they do when no
 * row matches.
 */
#include "src/game/level/level_outcome_text.h"

#include <fmt/format.h>

#include <iterator>

#include "src/game/cars/cyclist_behaviour.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/level/vantaro_level_behaviour.h"

namespace vantaro {
namespace {

constexpr std::string_view kCrashHeadline = "hud.crashed";

struct ReasonText {
  std::string_view reason;
  std::string_view text;
  std::string_view headline;
};

constexpr ReasonText kReasonTexts[] = {
    {TrafficCarBehaviour::kType, "crashed into traffic", kCrashHeadline},
    {CyclistBehaviour::kType, "crashed into a cyclist", kCrashHeadline},
    {VantaroLevelBehaviour::ChallengeTimeoutReason, "timed out", "hud.time_up"},
};

// Null when the reason has no row, the empty reason included; callers must supply their own
// fallback.
const ReasonText* Find(std::string_view reason) {
  for (const ReasonText& row : kReasonTexts) {
    if (row.reason == reason) return &row;
  }
  return nullptr;
}

}  // namespace

std::string LossReasonText(std::string_view reason) {
  if (const ReasonText* row = Find(reason)) return std::string(row->text);
  // An unlisted reason such as "challenge_goal_missed" is returned unchanged.
  return reason.empty() ? std::string("no reason given") : std::string(reason);
}

// Anything else that ends a level lost is a crash with something new.
std::string LossHeadline(std::string_view reason) {
  const ReasonText* row = Find(reason);
  return std::string(row ? row->headline : kCrashHeadline);
}

// The reason is ignored for a won level.
std::string LevelOutcomeLine(int levelNumber, bool isSuccess, std::string_view reason) {
  if (isSuccess) return fmt::format("level {} won", levelNumber);
  return fmt::format("level {} lost: {}", levelNumber, LossReasonText(reason));
}

}  // namespace vantaro
