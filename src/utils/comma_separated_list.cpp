/*
 * Converts between comma-separated text and a list of parts without trimming or escaping, so a
 * part that contains a comma comes back as several.
 */
#include "src/utils/comma_separated_list.h"

namespace vantaro::CommaSeparatedList {

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t begin = 0;
  while (true) {
    const std::size_t comma = text.find(',', begin);
    if (comma == std::string_view::npos) {
      // For "a," begin is 2 here, the text's length, which substr accepts and answers with the
      // empty last part.
      parts.emplace_back(text.substr(begin));
      return parts;
    }
    parts.emplace_back(text.substr(begin, comma - begin));
    begin = comma + 1;
  }
}

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += ',';
    text += parts[i];
  }
  return text;
}

}  // namespace vantaro::CommaSeparatedList
