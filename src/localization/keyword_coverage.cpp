/*
 * Compares the keywords of the translation tables with each other and with the keywords that
 * templates use. CheckShippedKeywords loads the set, gathers uses from the template files through
 * KeywordUsesIn, and hands both to CheckKeywordCoverage, which does the comparing without touching
 * any file. Problems come back as a list, and an empty list means that nothing was found or that
 * there was no game scene to check.
 */
#include "src/localization/keyword_coverage.h"

#include <filesystem>
#include <set>

#include "engine/assets/asset_database.h"

namespace vantaro {
namespace {

constexpr const char* kGameSceneFile = "Templates/Game.json";

// Walks the entity tree depth first, an entity's own texts before its children's. The path grows
// by one name per level, as in "Panel/Header/Title"; below an unnamed root it starts with the
// child's name. Parts of an unexpected shape, such as a child that is no object, add no use.
void CollectUses(const engine::Json& entity, const std::string& file, const std::string& path,
                 std::vector<KeywordUse>& out) {
  if (!entity.is_object()) return;
  if (const auto components = entity.find("components");
      components != entity.end() && components->is_array()) {
    for (const engine::Json& component : *components) {
      if (!component.is_object() || component.value("type", "") != "Text") continue;
      const auto keyword = component.find("keyword");
      if (keyword != component.end() && keyword->is_string()) {
        out.push_back({keyword->get<std::string>(), file, path});
      }
    }
  }
  if (const auto children = entity.find("children");
      children != entity.end() && children->is_array()) {
    for (const engine::Json& child : *children) {
      const std::string name = child.is_object() ? child.value("name", "") : "";
      CollectUses(child, file, path.empty() ? name : path + "/" + name, out);
    }
  }
}

std::string TableFile(const engine::Asset<KeywordTable>& table, const std::string& language) {
  return (table ? table.Name() : "(" + language + ")") + ".json";
}

}  // namespace

std::vector<KeywordUse> KeywordUsesIn(const engine::Json& templateJson, const std::string& file) {
  std::vector<KeywordUse> uses;
  CollectUses(templateJson, file, templateJson.is_object() ? templateJson.value("name", "") : "",
              uses);
  return uses;
}

// Works in three passes: gather the union of keywords, find tables that lack part of it, then find
// uses outside it. No table is the reference: with en {a, b} and de {a, c} the union is a, b, c,
// so de is reported for b and en for c.
std::vector<engine::AssetError> CheckKeywordCoverage(const KeywordDictionarySet& set,
                                                     const std::vector<KeywordUse>& uses) {
  std::vector<engine::AssetError> problems;
  // Every keyword any table has, in the order first met.
  std::vector<std::string> all;
  std::set<std::string, std::less<>> known;
  for (const auto& [language, table] : set.Dictionaries()) {
    if (!table) continue;
    if (table->keywords.KeyCollision()) {
      problems.push_back({TableFile(table, language), "", "keywords",
                          "a keyword is missing or repeated (the first of a repeated one counts)"});
    }
    for (const std::string& keyword : table->keywords.Keys()) {
      // The set finds repeats, while the vector keeps the order in which problems are listed.
      if (known.insert(keyword).second) all.push_back(keyword);
    }
  }
  for (const auto& [language, table] : set.Dictionaries()) {
    if (!table) continue;
    for (const std::string& keyword : all) {
      if (!table->keywords.ContainsKey(keyword)) {
        problems.push_back({TableFile(table, language), "", "keywords",
                            "table \"" + language + "\" lacks keyword \"" + keyword + "\""});
      }
    }
  }
  std::set<std::string, std::less<>> reported;
  for (const KeywordUse& use : uses) {
    // A keyword that at least one table has was dealt with in the pass above, which names every
    // loaded table lacking it.
    if (known.contains(use.keyword)) continue;
    for (const auto& [language, table] : set.Dictionaries()) {
      // One report per language and keyword, placed at the first use: an unknown keyword used by
      // five texts gives two problems for two loaded tables, not ten.
      if (!table || !reported.insert(language + "\n" + use.keyword).second) continue;
      problems.push_back({use.file, use.entity, "Text.keyword",
                          "table \"" + language + "\" (" + TableFile(table, language) +
                              ") lacks keyword \"" + use.keyword + "\""});
    }
  }
  return problems;
}

std::vector<engine::AssetError> CheckShippedKeywords() {
  // A folder of loose assets without the game scene shows no texts to a player.
  const std::filesystem::path gameScene = engine::AssetDatabase::Root() / kGameSceneFile;
  // The error_code overload keeps a failed file query from throwing; it then counts as no game
  // scene.
  if (std::error_code ec; !std::filesystem::is_regular_file(gameScene, ec)) return {};
  engine::AssetError error;
  const auto set =
      engine::AssetDatabase::TryLoad<KeywordDictionarySet>(kKeywordDictionarySetName, error);
  // Without the set there is nothing to compare, so the load error is the only problem returned.
  if (!set) return {error};
  std::vector<KeywordUse> uses;
  for (const auto& listed : engine::AssetDatabase::ListAll()) {
    if (listed.kind != "template") continue;
    const std::string file = listed.name + ".json";
    engine::AssetSource source{listed.name, file, engine::AssetDatabase::Root() / file};
    engine::Json json;
    engine::AssetError readError;
    // A file that cannot be read is the file check's to report.
    if (!engine::ReadJsonFile(source, json, readError)) continue;
    for (KeywordUse& use : KeywordUsesIn(json, file)) uses.push_back(std::move(use));
  }
  return CheckKeywordCoverage(*set, uses);
}

}  // namespace vantaro
