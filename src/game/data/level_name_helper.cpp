/*
 * Reads a level's number and its reverse mark from the text of its name alone, without consulting
 * any level record.
 */
#include "src/game/data/level_name_helper.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {

int LevelNameHelper::GetLevelNumber(std::string_view levelName) {
  const std::optional<int> number =
      RemoteValueText::ParseInt(RemoteValueText::Split(levelName, '_').back());
  if (!number) {
    throw std::invalid_argument(fmt::format("Could not get level number of string {0}", levelName));
  }
  return *number;
}

bool LevelNameHelper::IsReverseLevel(std::string_view levelName) {
  std::string lower(levelName);
  // std::tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "Level_REVERSE_12" matches wherever the word stands.
  return lower.find("reverse") != std::string::npos;
}

}  // namespace vantaro
