/*
 * Takes a language code from the command line and hands it to the runtime's localization settings.
 * While the line is parsed, the text is checked for its shape alone. Once a runtime exists, the
 * second step loads the keyword dictionaries, looks the code up among their languages and stores
 * it as the requested one, or explains in `error` why it cannot.
 */
#include "app/language_option.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/asset_database.h"
#include "engine/core/runtime.h"
#include "src/localization/keyword_coverage.h"
#include "src/localization/keyword_dictionary_set.h"
#include "src/localization/localization_settings.h"

namespace vantaro::app {

void AddLanguageOption(CLI::App& app, std::optional<std::string>& language) {
  app.add_option("--language", language,
                 "show the game in this language (en, es, de, fr, pt-BR, tr, ru, ja), ahead of "
                 "the player's choice and the device's")
      ->type_name("CODE")
      ->check(CLI::Validator(
          [](const std::string& code) -> std::string {
            // No table is loaded at this point, so this refuses "pt_BR" or an empty value, while a
            // well-shaped code without a table passes and is left to ApplyLanguageOption.
            const bool shaped = !code.empty() && code.size() <= 16 &&
                                std::all_of(code.begin(), code.end(), [](char c) {
                                  // isalnum is undefined for a negative char, which a byte of a
                                  // UTF-8 letter can be, hence the cast.
                                  return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
                                });
            return shaped ? "" : "a language code such as en or pt-BR";
          },
          "CODE"));
}

bool ApplyLanguageOption(engine::Runtime& runtime, const std::optional<std::string>& language,
                         std::string& error) {
  if (!language) return true;
  engine::AssetError loadError;
  const auto set =
      engine::AssetDatabase::TryLoad<KeywordDictionarySet>(kKeywordDictionarySetName, loadError);
  if (!set) {
    error = "--language: the tables cannot be loaded: " + loadError.ToString();
    return false;
  }
  const std::vector<std::string> languages = set->SupportedLanguages();
  // The match is exact, case included: "pt-br" does not find "pt-BR".
  if (std::find(languages.begin(), languages.end(), *language) == languages.end()) {
    std::string known;
    for (const std::string& l : languages) known += (known.empty() ? "" : ", ") + l;
    error = "--language: the game has no \"" + *language + "\" table (it has " + known + ")";
    return false;
  }
  runtime.GetService<LocalizationSettings>().requestedLanguage = *language;
  return true;
}

}  // namespace vantaro::app
