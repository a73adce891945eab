/*
 * Pairs one random nickname with one random country per identity, reloading both sources each
 * round and stopping before front() would be called on an empty pick.
 */
#include "src/identity/kel_identity_provider.h"

namespace vantaro::KelIdentityProvider {

std::vector<IdentityData> GetIdentityData(int amountToGet) {
  std::vector<IdentityData> identities;
  for (int i = 0; i < amountToGet; ++i) {
    std::vector<std::string> nickname = KelNameProvider::GetRandomNickname(1);
    std::vector<CountryData> country = KelCountryProvider::GetRandomCountry(1);
    if (nickname.empty() || country.empty()) break;
    identities.emplace_back(std::move(nickname.front()), std::move(country.front()));
  }
  return identities;
}

}  // namespace vantaro::KelIdentityProvider
