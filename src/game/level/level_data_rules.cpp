/*
 * Checks a level record against a table of rules, each joining a field's name, a pointer to the
 * member, its range and a test of whether it applies to the record's speed mode.
 * FindLevelDataProblem walks the table in order and words the first failure from the same range
 * that refused the value, so check and message cannot drift apart.
 */
#include "src/game/level/level_data_rules.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace vantaro {
namespace {

// The largest finite float doubles as the mark for an open end, which Describe recognises by exact
// comparison.
constexpr float kNoLimit = std::numeric_limits<float>::max();

struct Range {
  float least;
  float most;
  // Tells whether least itself is accepted; most always is. So 0 passes as a MaxMoveBackSpeed but
  // not as a MaxMovementSpeed.
  bool leastIncluded;
};

constexpr Range kSpeed{0, kFastestLevelSpeed, false};
constexpr Range kBackSpeed{0, kFastestLevelSpeed, true};
constexpr Range kChance{0, 1, true};
constexpr Range kPhase{0, kLongestSpeedPhaseSeconds, false};
constexpr Range kAmount{0, kNoLimit, true};
constexpr Range kAnyFinite{-kNoLimit, kNoLimit, true};

bool AnyMode(const LevelData&) { return true; }
// Fields tied to a speed mode are ignored in records that do not use it, so their values there may
// be anything.
bool VariesSpeed(const LevelData& r) { return r.SpeedChangeMode != LevelSpeedMode::Default; }
bool TimesSpeed(const LevelData& r) {
  return r.SpeedChangeMode == LevelSpeedMode::InstantSpeedChange ||
         r.SpeedChangeMode == LevelSpeedMode::SpeedChangeWithAcceleration;
}

struct FieldRule {
  const char* field;
  float LevelData::*value;
  Range range;
  bool (*appliesTo)(const LevelData&);
};

constexpr FieldRule kRules[] = {
    {"TrafficFlowSpeed", &LevelData::TrafficFlowSpeed, kSpeed, AnyMode},
    {"MaxMovementSpeed", &LevelData::MaxMovementSpeed, kSpeed, AnyMode},
    {"MaxMoveBackSpeed", &LevelData::MaxMoveBackSpeed, kBackSpeed, AnyMode},
    {"CoinSpawnProbability", &LevelData::CoinSpawnProbability, kChance, AnyMode},
    {"ComboFillAmountPerCarJoin", &LevelData::ComboFillAmountPerCarJoin, kAmount, AnyMode},
    {"AccelerationAmount", &LevelData::AccelerationAmount, kAnyFinite, AnyMode},
    {"MinSpeed", &LevelData::MinSpeed, kSpeed, VariesSpeed},
    {"MaxSpeed", &LevelData::MaxSpeed, kSpeed, VariesSpeed},
    {"MinSpeedDuration", &LevelData::MinSpeedDuration, kPhase, TimesSpeed},
    {"MaxSpeedDuration", &LevelData::MaxSpeedDuration, kPhase, TimesSpeed},
};

bool Holds(const Range& range, float value) {
  // NaN needs the explicit test, since comparing it with most is false and would not refuse it.
  if (!std::isfinite(value) || value > range.most) return false;
  return range.leastIncluded ? value >= range.least : value > range.least;
}

std::string Describe(const Range& range) {
  if (range.least == -kNoLimit) return "a finite number";
  const std::string least =
      fmt::format("{} {}", range.leastIncluded ? "at least" : "above", range.least);
  if (range.most == kNoLimit) return "a number " + least;
  return fmt::format("a number {} and at most {}", least, range.most);
}

}  // namespace

std::optional<std::string> FindLevelDataProblem(const LevelData& record) {
  if (record.CarCount.empty()) return std::string("CarCount is empty: every lot needs a car count");
  for (const FieldRule& rule : kRules) {
    if (!rule.appliesTo(record)) continue;
    const float value = record.*rule.value;
    if (!Holds(rule.range, value)) {
      // A TrafficFlowSpeed of -1 gives "TrafficFlowSpeed -1: expected a number above 0 and at most
      // 100".
      return fmt::format("{} {}: expected {}", rule.field, value, Describe(rule.range));
    }
  }
  return std::nullopt;
}

}  // namespace vantaro
