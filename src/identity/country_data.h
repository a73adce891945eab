#pragma once
// A country a rival plays from, with its flag drawn as stripes (no image files to ship).
#include <cstdint>
#include <string>
#include <vector>

namespace vantaro {

// Equal stripes of the flag's colours (0xRRGGBB), top to bottom or left to right. No stripes is
// no flag (the player's own row).
struct CountryFlag {
  bool vertical = false;
  std::vector<std::uint32_t> stripes;

  bool Empty() const { return stripes.empty(); }
  friend bool operator==(const CountryFlag&, const CountryFlag&) = default;
};

struct CountryData {
  std::string fullName;
  std::string alpha2LettersCode;  // ISO 3166-1 alpha-2
  std::string alpha3LettersCode;  // ISO 3166-1 alpha-3
  CountryFlag flag;

  friend bool operator==(const CountryData&, const CountryData&) = default;
};

struct IdentityData {
  IdentityData() = default;
  IdentityData(std::string name, CountryData countryData)
      : Name(std::move(name)), CountryData(std::move(countryData)) {}
  std::string Name;
  vantaro::CountryData CountryData;
};

}  // namespace vantaro
