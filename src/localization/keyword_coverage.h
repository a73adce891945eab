#pragma once
// Whether the shipped words cover every text: each keyword a template's texts name exists in
// every table, and every table has the same keywords as the first (English). What
// `vantaro validate` adds to its check of the files one by one; each problem names the table
// file and the keyword, or the template and its text.
#include <string>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/assets/json.h"
#include "src/localization/keyword_dictionary_set.h"

namespace vantaro {

inline constexpr const char* kKeywordDictionarySetName =
    "Records/Localization/KeywordDictionarySet";

// A keyword named by a text of a template, and where.
struct KeywordUse {
  std::string keyword;
  std::string file;    // "Templates/UI/Screens/MainMenuPanel.json"
  std::string entity;  // the text's entity path in that file
};

// The keywords the Text components of one template file name, in file order.
std::vector<KeywordUse> KeywordUsesIn(const engine::Json& templateJson, const std::string& file);

// Problems of a set against the uses: repeated keywords, a table without a keyword another has,
// a used keyword no table has.
std::vector<engine::AssetError> CheckKeywordCoverage(const KeywordDictionarySet& set,
                                                     const std::vector<KeywordUse>& uses);

// The shipped set against every template under the assets folder (of a folder that holds the
// game scene).
std::vector<engine::AssetError> CheckShippedKeywords();

}  // namespace vantaro
