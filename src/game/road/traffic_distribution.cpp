#include "src/game/road/traffic_distribution.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/random.h"

namespace vantaro {
namespace {

// A run longer than this is no run a designer meant; it also keeps the count inside an int.
constexpr float kLongestRun = 100000;

int WholeSlots(float count) {
  if (!(count > 0)) return 0;  // negatives and NaN
  return static_cast<int>(std::min(count, kLongestRun));
}

std::optional<std::string> FindBadEntry(const DistributionVector& distribution,
                                        std::string_view name) {
  if (distribution.empty()) return fmt::format("{0} is empty", name);
  for (size_t i = 0; i < distribution.size(); ++i) {
    const engine::Vec2& entry = distribution[i];
    if (!std::isfinite(entry.x) || !std::isfinite(entry.y) || entry.x < 0 ||
        entry.x > kLongestRun) {
      return fmt::format("{0} entry {1} ({2}, {3}) is not a count of slots from 0 to {4}", name, i,
                         entry.x, entry.y, kLongestRun);
    }
  }
  return std::nullopt;
}

// Whether some draw in [0, 1] gives at least one slot. An entry is drawn for the r above its
// bound up to the nearest bound after it (and up to 1); the first entry also for every r that
// no bound lies below.
bool YieldsASlot(const DistributionVector& distribution) {
  float boundAfter = 1;  // the smallest bound after the entry looked at, capped at 1
  bool noBoundBelowZero = true;
  for (size_t i = distribution.size(); i-- > 1;) {
    const engine::Vec2& entry = distribution[i];
    if (entry.y < boundAfter && boundAfter >= 0 && WholeSlots(entry.x) > 0) return true;
    boundAfter = std::min(boundAfter, entry.y);
    if (entry.y < 0) noBoundBelowZero = false;
  }
  return noBoundBelowZero && WholeSlots(distribution.front().x) > 0;
}

}  // namespace

int CountForDraw(const DistributionVector& distribution, float r) {
  if (distribution.empty()) {
    throw std::invalid_argument("A run length was drawn from an empty distribution");
  }
  for (size_t i = distribution.size(); i-- > 0;) {
    if (distribution[i].y < r) return WholeSlots(distribution[i].x);
  }
  return WholeSlots(distribution.front().x);
}

int GetRandomNumberByDistribution(const DistributionVector& distribution) {
  return CountForDraw(distribution, engine::GlobalRandom().Value());
}

std::optional<std::string> FindUnusableDistributions(const DistributionVector& filled,
                                                     std::string_view filledName,
                                                     const DistributionVector& empty,
                                                     std::string_view emptyName) {
  if (auto bad = FindBadEntry(filled, filledName)) return bad;
  if (auto bad = FindBadEntry(empty, emptyName)) return bad;
  if (!YieldsASlot(filled) && !YieldsASlot(empty)) {
    return fmt::format("{0} and {1} yield no slot: every count is 0", filledName, emptyName);
  }
  return std::nullopt;
}

}  // namespace vantaro
