#pragma once
// The countries of the catalog "TovrenGames/Countries/CountryData", read on each call.
#include <string>
#include <string_view>
#include <vector>

#include "src/identity/country_data.h"

namespace vantaro::KelCountryProvider {

inline constexpr std::string_view countryDataPathUnderResources =
    "TovrenGames/Countries/CountryData";

// `amountToGet` uniform picks, repeats allowed; none from an empty catalog.
std::vector<CountryData> GetRandomCountry(int amountToGet);
// A copy of the catalog: callers may change it without touching anyone else's.
std::vector<CountryData> GetAllCountries();
// The first country with exactly that alpha-3 code (case counts), else an all-empty record.
CountryData GetDataOfCountry(std::string_view countryAlpha3Code);

// The catalog's JSON ({"countryData": [...]}); entries that do not parse are skipped.
std::vector<CountryData> ParseCatalog(const std::string& jsonText);

}  // namespace vantaro::KelCountryProvider
