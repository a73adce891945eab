#pragma once
// The designers' import of the country catalog from CSV: one country a line, its full name,
// alpha-2 and alpha-3 codes. A quoted field keeps its commas ("Korea, Republic of") and writes
// a quote as two. Blank lines are skipped; a line with fewer than three fields is skipped and
// named in `skippedLines` (1-based). Flags are added afterwards.
#include <string_view>
#include <vector>

#include "src/identity/country_data.h"

namespace vantaro::CountryCatalogCsv {

std::vector<CountryData> Parse(std::string_view text, std::vector<int>* skippedLines = nullptr);

}  // namespace vantaro::CountryCatalogCsv
