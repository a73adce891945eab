/*
 * Turns the country catalog asset into CountryData records and serves them at random, whole or by
 * alpha-3 code. The three lookups go through LoadCatalog, which reads and parses the asset afresh,
 * so no state is shared and a call inside a loop repeats that work. ParseCatalog feeds the
 * caller's own text into the same CatalogFromJson.
 */
#include "src/identity/kel_country_provider.h"

#include <fmt/format.h>

#include "engine/assets/asset_database.h"
#include "engine/core/random.h"
#include "src/identity/identity_assets.h"
#include "src/identity/random_picks.h"
#include "src/logger/kel_logger.h"

namespace vantaro::KelCountryProvider {

namespace {

// "#FF8000" passes the length check and gives 0xFF8000; a throw here makes CatalogFromJson drop
// the whole country.
std::uint32_t ParseFlagColour(const engine::Json& value) {
  const std::string text = value.get<std::string>();
  if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("colour is not #RRGGBB");
  return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

std::vector<CountryData> CatalogFromJson(const engine::Json& json) {
  std::vector<CountryData> countries;
  if (!json.is_object() || !json.contains("countryData") || !json["countryData"].is_array()) {
    LogWarning("The country catalog has no countryData list; rivals go without flags");
    return countries;
  }
  for (const engine::Json& entry : json["countryData"]) {
    try {
      CountryData country;
      country.fullName = entry.at("fullName").get<std::string>();
      country.alpha2LettersCode = entry.at("alpha2LettersCode").get<std::string>();
      country.alpha3LettersCode = entry.at("alpha3LettersCode").get<std::string>();
      if (entry.contains("flag")) {
        const engine::Json& flag = entry["flag"];
        country.flag.vertical = flag.value("vertical", false);
        for (const engine::Json& colour : flag.at("stripes")) {
          country.flag.stripes.push_back(ParseFlagColour(colour));
        }
      }
      // Added last inside the try, so a record that throws halfway is never listed half-filled.
      countries.push_back(std::move(country));
    } catch (const std::exception& error) {
      LogWarning(fmt::format("A country of the catalog is skipped: {}", error.what()));
    }
  }
  return countries;
}

std::vector<CountryData> LoadCatalog() {
  const auto json = IdentityAssets::ReadJson(fmt::format("{}.json", countryDataPathUnderResources));
  return json ? CatalogFromJson(*json) : std::vector<CountryData>{};
}

}  // namespace

std::vector<CountryData> ParseCatalog(const std::string& jsonText) {
  engine::Json json;
  std::string problem;
  // Text that does not parse gives an empty list without a log line from here, unlike JSON of the
  // wrong shape.
  if (!engine::ParseJsonText(jsonText, json, problem)) return {};
  return CatalogFromJson(json);
}

std::vector<CountryData> GetRandomCountry(int amountToGet) {
  return RandomPicks::From(LoadCatalog(), amountToGet, engine::GlobalRandom());
}

std::vector<CountryData> GetAllCountries() { return LoadCatalog(); }

CountryData GetDataOfCountry(std::string_view countryAlpha3Code) {
  for (CountryData& country : LoadCatalog()) {
    // The loop keeps the temporary catalog alive, and the match is moved out since the rest is
    // thrown away.
    if (country.alpha3LettersCode == countryAlpha3Code) return std::move(country);
  }
  return {};
}

}  // namespace vantaro::KelCountryProvider
