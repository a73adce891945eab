/*
 * Registers the two record types under their names and looks up tables by language. Both lookups
 * treat an entry whose table is null as absent, so SupportedLanguages lists just the languages for
 * which TableOf finds a table.
 */
#include "src/localization/keyword_dictionary_set.h"

#include "engine/assets/record_registry.h"

namespace vantaro {

static const engine::RegisterRecord<KeywordTable> kKeywordTableRecord{"KeywordTable"};
static const engine::RegisterRecord<KeywordDictionarySet> kKeywordDictionarySetRecord{
    "KeywordDictionarySet"};

std::vector<std::string> KeywordDictionarySet::SupportedLanguages() const {
  std::vector<std::string> languages;
  for (const auto& [language, table] : dictionaries) {
    if (table) languages.push_back(language);
  }
  return languages;
}

// The match is exact, with no fallback from "pt-BR" to "pt"; callers pass a name as the set spells
// it. The result points into the table and is not the caller's to free.
const KeywordTexts* KeywordDictionarySet::TableOf(const std::string& language) const {
  engine::Asset<KeywordTable> table;
  if (!dictionaries.TryGetValue(language, table) || !table) return nullptr;
  return &table->keywords;
}

}  // namespace vantaro
