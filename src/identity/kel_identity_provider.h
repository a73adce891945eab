#pragma once
// The one door to rivals' names and countries.
#include <string>
#include <string_view>
#include <vector>

#include "src/identity/country_data.h"
#include "src/identity/kel_country_provider.h"
#include "src/identity/kel_name_provider.h"

namespace vantaro::KelIdentityProvider {

// One nickname and one country each; fewer (none) when a list is empty.
std::vector<IdentityData> GetIdentityData(int amountToGet);

inline std::vector<std::string> GetRandomRealisticName(int n) {
  return KelNameProvider::GetRandomRealisticName(n);
}
inline std::vector<std::string> GetRandomRealisticNameSurname(int n) {
  return KelNameProvider::GetRandomRealisticNameSurname(n);
}
inline std::vector<std::string> GetRandomNickname(int n) {
  return KelNameProvider::GetRandomNickname(n);
}
inline NicknameDataset GetAllNicknameData() { return KelNameProvider::GetAllNicknameData(); }
inline std::vector<CountryData> GetRandomCountry(int n) {
  return KelCountryProvider::GetRandomCountry(n);
}
inline std::vector<CountryData> GetAllCountries() { return KelCountryProvider::GetAllCountries(); }
inline CountryData GetDataOfCountry(std::string_view code) {
  return KelCountryProvider::GetDataOfCountry(code);
}

}  // namespace vantaro::KelIdentityProvider
