/*
 * Converts between Unix seconds and the stored tick text. Encode forces a time into the calendar's
 * range, while Decode answers none for ticks outside it; ToIsoText is a one-way form.
 */
#include "src/packages/ad/ad_stored_time.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace vantaro::AdStoredTime {
namespace {

constexpr std::uint64_t kKindMask = 0xC000000000000000ull;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::uint64_t kUtcKind = 0x4000000000000000ull;
constexpr std::uint64_t kLocalKind = 0x8000000000000000ull;
// The ticks of 31 December 9999, 23:59:59.9999999.
constexpr std::int64_t kMaxTicks = 3155378975999999999;
// A local time's ticks wrap below zero near the start of the calendar (within a day).
constexpr std::int64_t kTicksCeiling = 0x4000000000000000;
constexpr std::int64_t kTicksPerDay = 864000000000;

}  // namespace

std::string Encode(double unixSeconds) {
  // Whole seconds and the fraction apart: a double holds the seconds since 0001 only to a few
  // ticks.
  const double whole = std::floor(unixSeconds);
  const double lowest = static_cast<double>(-UnixEpochTicks / TicksPerSecond);
  const double highest = static_cast<double>((kMaxTicks - UnixEpochTicks) / TicksPerSecond);
  // Clamped before the cast, since converting a double beyond the integer's range is undefined.
  const std::int64_t seconds = static_cast<std::int64_t>(std::clamp(whole, lowest, highest));
  // For -0.25 the floor is -1 and the fraction 7500000 ticks, together -2500000.
  const std::int64_t fraction = std::llround((unixSeconds - whole) * TicksPerSecond);
  const std::int64_t clamped =
      std::clamp<std::int64_t>(seconds * TicksPerSecond + fraction + UnixEpochTicks, 0, kMaxTicks);
  // The Unix epoch becomes 5233041986427387904: its ticks with the UTC bit added.
  const auto binary = static_cast<std::int64_t>(static_cast<std::uint64_t>(clamped) | kUtcKind);
  return std::to_string(binary);
}

std::optional<double> Decode(std::string_view text) {
  std::int64_t binary = 0;
  // Local kinds have the top bit set, so their text is a negative number.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  const auto bits = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if ((bits & kKindMask) >= kLocalKind && ticks > kTicksCeiling - kTicksPerDay) {
    // Brings wrapped ticks back below zero, where the range check refuses them.
    ticks -= kTicksCeiling;
  }
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  // Subtracting as integers first keeps fine ticks that a double of the full count would round
  // away.
  return static_cast<double>(ticks - UnixEpochTicks) / TicksPerSecond;
}

std::string ToIsoText(double unixSeconds) {
  // With floor, -0.5 shows as 23:59:59 of the day before, not as the epoch.
  const auto seconds = std::chrono::sys_seconds(
      std::chrono::seconds(static_cast<std::int64_t>(std::floor(unixSeconds))));
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", seconds);
}

}  // namespace vantaro::AdStoredTime
