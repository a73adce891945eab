/*
 * Checks that the identity data handed out by the providers is well formed, and that the list and
 * text parsers cope with empty, quoted or incomplete input. The fixture points the asset database
 * at the source tree, so the provider tests draw from the real name and country data. The
 * remaining tests run without it on literal input, where each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "src/identity/country_catalog_csv.h"
#include "src/identity/kel_identity_provider.h"
#include "src/identity/random_picks.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

class IdentityTest : public ::testing::Test {
 protected:
  // The asset root is shared by the whole process, so the old value is saved before it is replaced
  // and the destructor can put it back for tests that run later.
  IdentityTest() : _previousRoot(engine::AssetDatabase::Root()) {
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
  }
  ~IdentityTest() override { engine::AssetDatabase::SetRoot(_previousRoot); }
  std::filesystem::path _previousRoot;
  testing::LogCapture log;
};

TEST_F(IdentityTest, FullNamesAndNicknamesAreTwoWordsJoinedWithOneSpace) {
  const NicknameDataset nicknameData = KelIdentityProvider::GetAllNicknameData();
  // The draw is random, so the test checks membership in the source lists, not fixed names.
  const std::vector<std::string> nicknames = KelIdentityProvider::GetRandomNickname(3);
  ASSERT_EQ(nicknames.size(), 3u);
  for (const std::string& nickname : nicknames) {
    const auto space = nickname.find(' ');
    ASSERT_NE(space, std::string::npos) << nickname;
    // With no second space, the two substr calls below yield exactly one adjective and one noun.
    EXPECT_EQ(nickname.find(' ', space + 1), std::string::npos) << nickname;
    EXPECT_NE(std::find(nicknameData.adjectives.begin(), nicknameData.adjectives.end(),
                        nickname.substr(0, space)),
              nicknameData.adjectives.end());
    EXPECT_NE(
        std::find(nicknameData.nouns.begin(), nicknameData.nouns.end(), nickname.substr(space + 1)),
        nicknameData.nouns.end());
  }
  const std::vector<std::string> fullNames = KelIdentityProvider::GetRandomRealisticNameSurname(2);
  ASSERT_EQ(fullNames.size(), 2u);
  for (const std::string& fullName : fullNames)
    EXPECT_NE(fullName.find(' '), std::string::npos) << fullName;
  // Pairing stops at the shorter list: one surname gives one full name and "Bo" is dropped.
  EXPECT_EQ(KelNameProvider::JoinNamesAndSurnames({"Ada", "Bo"}, {"Lind"}),
            (std::vector<std::string>{"Ada Lind"}));
  EXPECT_EQ(log.Count("Rival data"), 0);
}

TEST_F(IdentityTest, TheCountryCatalogIsHandedOutAsACopyAndMatchedByExactCode) {
  std::vector<CountryData> countries = KelIdentityProvider::GetAllCountries();
  ASSERT_GE(countries.size(), 20u);
  std::set<std::string> codes;
  for (const CountryData& country : countries) {
    EXPECT_EQ(country.alpha2LettersCode.size(), 2u) << country.fullName;
    EXPECT_EQ(country.alpha3LettersCode.size(), 3u) << country.fullName;
    EXPECT_FALSE(country.flag.Empty()) << country.fullName;
    codes.insert(country.alpha3LettersCode);
  }
  // A set drops repeats, so equal sizes mean that no two countries share a three-letter code.
  EXPECT_EQ(codes.size(), countries.size()) << "codes are unique";
  // Editing the returned list must not reach the provider's own data, which the next call reads
  // again.
  countries.front().fullName = "changed";
  EXPECT_NE(KelIdentityProvider::GetAllCountries().front().fullName, "changed");

  EXPECT_EQ(KelIdentityProvider::GetDataOfCountry("FRA").fullName, "France");
  // Matching is case-sensitive, and an unknown code gives a default CountryData.
  EXPECT_EQ(KelIdentityProvider::GetDataOfCountry("fra"), CountryData{});
  EXPECT_EQ(KelIdentityProvider::GetIdentityData(4).size(), 4u);
}

TEST(IdentityLists, EmptyListsGiveNoPicksAndGamerNicknamesStopAtTheFirstEmptyLine) {
  engine::Random random(5);
  EXPECT_TRUE(RandomPicks::From(std::vector<std::string>{}, 3, random).empty());
  EXPECT_TRUE(KelNameProvider::JoinNamesAndSurnames({}, {"Lind"}).empty());
  // The "\r" of a Windows line end is stripped, and the empty third line ends the list before
  // "Lost".
  EXPECT_EQ(KelNameProvider::ParseGamerNicknames("LaneQueen\r\nHonkHonk\n\nLost\n"),
            (std::vector<std::string>{"LaneQueen", "HonkHonk"}));
  // A number where the name should be text costs that entry and does not throw.
  EXPECT_TRUE(KelCountryProvider::ParseCatalog("{\"countryData\": [{\"fullName\": 3}]}").empty());
}

}  // namespace
}  // namespace vantaro

namespace vantaro {
namespace {

TEST(CountryCatalogCsv, QuotedNamesKeepTheirCommasAndShortLinesAreNamed) {
  std::vector<int> skipped;
  // The quoted comma stays inside the name, a doubled quote becomes one, and blanks around XX are
  // trimmed. The empty third line is passed over without a report.
  const std::vector<CountryData> countries = CountryCatalogCsv::Parse(
      "France,FR,FRA\n\"Korea, Republic of\",KR,KOR\r\n\nOnly,Two\n\"Say \"\"hi\"\"\", XX , XXX\n",
      &skipped);
  ASSERT_EQ(countries.size(), 3u);
  EXPECT_EQ(countries[1].fullName, "Korea, Republic of");
  EXPECT_EQ(countries[1].alpha3LettersCode, "KOR");
  EXPECT_EQ(countries[2].fullName, "Say \"hi\"");
  EXPECT_EQ(countries[2].alpha2LettersCode, "XX");
  EXPECT_EQ(skipped, std::vector<int>{4});
}

}  // namespace
}  // namespace vantaro
