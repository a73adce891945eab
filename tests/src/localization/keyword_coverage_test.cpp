/*
 * Checks the search for translation gaps from both ends: comparing keyword tables with each other
 * and with the places that use them, and collecting those uses from a template's JSON. Results are
 * compared as full message text, so wording and order are part of what is tested.
 */
#include "src/localization/keyword_coverage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantaro::testing {
namespace {

engine::Asset<KeywordTable> Table(const std::string& language,
                                  std::vector<std::pair<std::string, std::string>> rows) {
  auto table = std::make_shared<KeywordTable>();
  // Rows go straight into the serialized list, so a repeated keyword survives as it would in a
  // stored table. OnAfterDeserialize must follow, once the list is complete.
  for (auto& [keyword, text] : rows) table->keywords.list.push_back({keyword, text});
  table->keywords.OnAfterDeserialize();
  return engine::Asset<KeywordTable>("Records/Localization/" + language, table);
}

std::vector<std::string> Lines(const std::vector<engine::AssetError>& problems) {
  std::vector<std::string> lines;
  for (const engine::AssetError& problem : problems) lines.push_back(problem.ToString());
  return lines;
}

TEST(KeywordCoverage, NamesTheTableAndKeywordOfEveryGap) {
  KeywordDictionarySet set;
  set.dictionaries.Add("en", Table("en", {{"common.play", "PLAY"}, {"shop.title", "SHOP"}}));
  // This table has two gaps: common.play is repeated and shop.title, which English has, is absent.
  set.dictionaries.Add("de", Table("de", {{"common.play", "SPIELEN"}, {"common.play", "LOS"}}));
  const std::vector<KeywordUse> uses = {
      {"common.play", "Templates/UI/Screens/Menu.json", "Menu/Play/Label"},
      {"missions.title", "Templates/UI/Screens/Missions.json", "Missions/Header/Title"},
  };
  // Four messages: problems within the tables come first, then each use that lacks a translation,
  // once per table. The use of common.play adds none, as both tables have it.
  const std::vector<std::string> expected = {
      "Records/Localization/de.json: field \"keywords\": a keyword is missing or repeated (the "
      "first of a repeated one counts)",
      "Records/Localization/de.json: field \"keywords\": table \"de\" lacks keyword \"shop.title\"",
      "Templates/UI/Screens/Missions.json: entity \"Missions/Header/Title\": field "
      "\"Text.keyword\": table \"en\" (Records/Localization/en.json) lacks keyword "
      "\"missions.title\"",
      "Templates/UI/Screens/Missions.json: entity \"Missions/Header/Title\": field "
      "\"Text.keyword\": table \"de\" (Records/Localization/de.json) lacks keyword "
      "\"missions.title\"",
  };
  EXPECT_EQ(Lines(CheckKeywordCoverage(set, uses)), expected);
}

TEST(KeywordCoverage, FindsTheKeywordsOfATemplatesTextsWithTheirEntityPaths) {
  // Only the Label counts: Coins is a Text without a keyword, and Icon has a keyword on an Image.
  // The path runs from the root's name down, joined by slashes.
  const engine::Json json = engine::Json::parse(R"({
    "name": "Menu",
    "children": [
      {"name": "Play", "children": [
        {"name": "Label", "components": [{"type": "Text", "keyword": "common.play"}]}]},
      {"name": "Coins", "components": [{"type": "Text", "text": "0"}]},
      {"name": "Icon", "components": [{"type": "Image", "keyword": "not.a.text"}]}
    ]})");
  const std::vector<KeywordUse> uses = KeywordUsesIn(json, "Templates/Menu.json");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].keyword, "common.play");
  EXPECT_EQ(uses[0].entity, "Menu/Play/Label");
}

}  // namespace
}  // namespace vantaro::testing
