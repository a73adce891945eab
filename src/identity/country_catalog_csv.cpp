/*
 * Parse cuts the text into lines, and SplitCsvLine walks each line with a flag for being inside
 * quotes. Lines are cut first, so a quoted field cannot span two of them.
 */
#include "src/identity/country_catalog_csv.h"

#include <string>

namespace vantaro::CountryCatalogCsv {

namespace {

std::vector<std::string> SplitCsvLine(std::string_view line) {
  // Starts with one empty field, so two commas outside quotes give three fields.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Tested before the closing quote: "a""b" in quotes yields a"b, where the other order would
      // end the quoting early.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  // Spaces are trimmed after unquoting, so those at the edges of a quoted field go too.
  for (std::string& field : fields) {
    while (!field.empty() && field.front() == ' ') field.erase(field.begin());
    while (!field.empty() && field.back() == ' ') field.pop_back();
  }
  return fields;
}

}  // namespace

std::vector<CountryData> Parse(std::string_view text, std::vector<int>* skippedLines) {
  std::vector<CountryData> countries;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // On a last line without a newline this passes text.size(), which ends the loop.
    start = end + 1;
    // Blank lines are counted as well, so reported numbers match the source text.
    ++lineNumber;
    if (line.find_first_not_of(" \r\t") == std::string_view::npos) continue;
    std::vector<std::string> fields = SplitCsvLine(line);
    if (fields.size() < 3) {
      if (skippedLines) skippedLines->push_back(lineNumber);
      continue;
    }
    // Fields past the third are ignored, and the flag starts without stripes.
    countries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), {}});
  }
  return countries;
}

}  // namespace vantaro::CountryCatalogCsv
