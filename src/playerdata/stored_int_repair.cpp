/*
 * Reads a stored entry of whatever kind as an int within a rule's range. ReadEntry does the
 * conversion and reports how well the entry fitted; Read returns only the value and writes
 * nothing, while Repair uses the same result to rewrite an entry that did not fit. Both therefore
 * agree on the value.
 */
#include "src/playerdata/stored_int_repair.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

#include "engine/core/escaped_text.h"
#include "engine/prefs/preference_text.h"
#include "src/logger/kel_logger.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro::StoredIntRepair {
namespace {

struct Reading {
  int value = 0;
  bool exact = true;     // the entry is an int within the range
  bool readable = true;  // the entry held a number at all
};

int Clamp(long long value, const StoredIntRule& rule) {
  return static_cast<int>(std::clamp<long long>(value, rule.least, rule.most));
}

// Spaces, tabs and a leading plus are removed because from_chars accepts none of them. The whole
// text must then be a number: " +7 " gives 7, while "12.5", an empty text or a number too large
// for long long gives none.
std::optional<long long> WholeNumberIn(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Reading ReadEntry(const StoredIntRule& rule) {
  const std::optional<engine::PreferenceValue> entry =
      KelPlayerDataManager::FindStoredEntry(rule.key);
  // An unset key counts as exact, so Repair does not write the fallback into the store.
  if (!entry) return {rule.fallback, true, true};
  if (const int* number = std::get_if<int>(&*entry)) {
    const int clamped = Clamp(*number, rule);
    // With a range of 0 to 100, a stored 150 reads as 100 and is not exact.
    return {clamped, clamped == *number, true};
  }
  if (const float* number = std::get_if<float>(&*entry)) {
    if (!std::isfinite(*number)) return {rule.fallback, false, false};
    // Beyond the 64-bit range the clamp happens before the conversion.
    const double whole = std::clamp<double>(std::trunc(*number), -9e18, 9e18);
    // A float is never exact, even 3.0, because its kind is wrong. 3.7 becomes 3 and -2.7 becomes
    // -2 before the range is applied.
    return {Clamp(static_cast<long long>(whole), rule), false, true};
  }
  if (std::optional<long long> number = WholeNumberIn(std::get<std::string>(*entry))) {
    return {Clamp(*number, rule), false, true};
  }
  return {rule.fallback, false, false};
}

}  // namespace

int Read(const StoredIntRule& rule) { return ReadEntry(rule).value; }

bool Repair(const StoredIntRule& rule) {
  const Reading reading = ReadEntry(rule);
  if (reading.exact) return false;
  const std::optional<engine::PreferenceValue> entry =
      KelPlayerDataManager::FindStoredEntry(rule.key);
  if (!entry) return false;
  // Taken before any write, so the log can show the old kind and value.
  const std::string was = fmt::format("{} {}", engine::KindName(engine::KindOf(*entry)),
                                      engine::EscapedText(engine::FormatPreference(*entry)));
  std::string kept;
  if (!reading.readable) {
    const std::string aside = std::string(rule.key) + std::string(kUnreadableSuffix);
    // The copy is written before the entry itself is replaced, so the unreadable value is in the
    // store under one key or the other throughout.
    KelPlayerDataManager::SetStoredEntry(aside, *entry);
    kept = fmt::format("; the old value is kept under '{}'", aside);
  }
  KelPlayerDataManager::SetStoredEntry(rule.key, engine::PreferenceValue(reading.value));
  KelLogger::Log(fmt::format("Stored '{}' held {}, which is not a whole number from {} to {}; "
                             "it now holds {}{}",
                             rule.key, was, rule.least, rule.most, reading.value, kept),
                 KelLogger::LogType::Warning);
  return true;
}

}  // namespace vantaro::StoredIntRepair
