#pragma once
// The translation tables: one keyword → text table per language, each in a record file of its
// own so a translator works on one file (Records/Localization/<language>.json), gathered by the
// set (Records/Localization/KeywordDictionarySet.json) in the order the settings offer them.
//
//   {"type": "KeywordTable", "keywords": [["hud.level", "Level {0}"], ...]}
//   {"type": "KeywordDictionarySet", "dictionaries": [["en", "Records/Localization/en"], ...]}
//
// Languages are written as the device names them, language and, where it matters, region:
// "en", "pt-BR".
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/field_list.h"
#include "src/utils/generic_dictionary.h"

namespace vantaro {

using KeywordTexts = GenericDictionary<std::string, std::string>;

struct KeywordTable {
  KeywordTexts keywords;

  static void Describe(engine::FieldList<KeywordTable>& fields) {
    fields.Add("keywords", &KeywordTable::keywords);
  }
};

struct KeywordDictionarySet {
  GenericDictionary<std::string, engine::Asset<KeywordTable>> dictionaries;

  const GenericDictionary<std::string, engine::Asset<KeywordTable>>& Dictionaries() const {
    return dictionaries;
  }
  // The languages in the set's order (those whose table loaded).
  std::vector<std::string> SupportedLanguages() const;
  // The table of a language; null when the set has none.
  const KeywordTexts* TableOf(const std::string& language) const;

  static void Describe(engine::FieldList<KeywordDictionarySet>& fields) {
    fields.Add("dictionaries", &KeywordDictionarySet::dictionaries);
  }
};

}  // namespace vantaro
