#pragma once
// The times that pace interstitials, as they are stored: the decimal text of a 64-bit binary
// date-time (100-nanosecond ticks since 1 January 0001, the time's kind in the top two bits).
// This game writes UTC; a stored local time of that format holds UTC ticks as well, so both
// read back as the same moment whatever the device's time zone or its changes.
//
//   Preferences: AdStoredTime::Encode(engine::Time::WallNow())
//   AdStoredTime::Decode(text)  // seconds since the Unix epoch; none when absent or unreadable
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantaro::AdStoredTime {

// The Unix epoch in ticks, and the earliest time there is in seconds since that epoch (the
// stored time's default, so the time since then is very large).
inline constexpr std::int64_t UnixEpochTicks = 621355968000000000;
inline constexpr std::int64_t TicksPerSecond = 10000000;
inline constexpr double EarliestUnixSeconds = -62135596800.0;

std::string Encode(double unixSeconds);
// None for an empty text, one that is not a 64-bit decimal integer, or ticks out of range.
std::optional<double> Decode(std::string_view text);
// "2026-01-01T00:05:00Z", for people reading the store.
std::string ToIsoText(double unixSeconds);

}  // namespace vantaro::AdStoredTime
