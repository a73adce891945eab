/*
 * Turns the override text into a list of level names with their car counts. ParseGroup returns
 * nothing for a group it cannot read, and the caller logs that group and carries on, keeping the
 * others in text order. Repeated level names are not merged.
 */
#include "src/packages/remoteconfig/car_count_override_text.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/escaped_text.h"
#include "src/logger/kel_logger.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {
namespace {

std::optional<CarCountOverride> ParseGroup(std::string_view group) {
  // Without this check, size() - 2 would wrap around to a huge length for a shorter group.
  if (group.size() < 2) return std::nullopt;
  std::vector<std::string> pieces = RemoteValueText::Split(group.substr(1, group.size() - 2), ',');
  // A level without counts would leave its lots with nothing to place.
  if (pieces.size() < 2) return std::nullopt;
  CarCountOverride entry{std::move(pieces.front()), {}};
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::optional<int> count = RemoteValueText::ParseInt(pieces[i]);
    // One bad count rejects the whole group: "(a,5,x)" gives no entry rather than a single 5.
    if (!count || *count < 0) return std::nullopt;
    entry.carCounts.push_back(*count);
  }
  return entry;
}

}  // namespace

std::vector<CarCountOverride> ParseCarCountOverrides(std::string_view text) {
  std::vector<CarCountOverride> overrides;
  if (text.empty()) return overrides;
  for (const std::string& group : RemoteValueText::Split(text, '/')) {
    if (std::optional<CarCountOverride> entry = ParseGroup(group)) {
      overrides.push_back(std::move(*entry));
    } else {
      KelLogger::Log(fmt::format("override_car_count: group \"{0}\" is not a level name followed "
                                 "by car counts; skipped",
                                 engine::EscapedText(group)),
                     KelLogger::LogType::Error);
    }
  }
  return overrides;
}

}  // namespace vantaro
