#pragma once
// The game's translation service: picks the table of the player's language at start-up,
// translates keywords, and switches language while the game runs, announcing it with
// `DictionaryChanged`. It is the engine's TextCatalog while it lives, so every keyed Text reads
// its words here: once when its keyword is set and once after each switch, never per frame.
//
// The language at start: the one asked for on the command line (LocalizationSettings), else the one
// the player chose in the settings (stored), else the device's (DeviceLanguages), else English,
// else, for a set without English, the set's first language (with a warning).
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/ui/text_catalog.h"
#include "src/localization/device_language.h"
#include "src/localization/keyword_dictionary_set.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class KelLocalizationController final : public SingletonComponent<KelLocalizationController>,
                                        public engine::TextCatalog {
 public:
  ~KelLocalizationController() override;
  static constexpr const char* FallbackLanguage = "en";
  // The language the player chose in the settings.
  static constexpr const char* SelectedLanguagePrefKey = "SelectedLanguage";

  engine::Event<> DictionaryChanged;
  // Designer-set.
  engine::Asset<KeywordDictionarySet> keywordDictionarySet;

  static void Describe(engine::FieldList<KelLocalizationController>& fields);

  void Initialize();
  // The keyword's text in the selected language; the keyword itself when the table lacks it
  // (logged once per keyword and language).
  std::string Translate(std::string_view keyword) const override;
  // Selects the language's table and raises DictionaryChanged; a language without a table is
  // logged and changes nothing. False then.
  bool SetDictionary(const std::string& language);
  // The settings' choice: SetDictionary, and the language is kept for the next start.
  bool ChoosePlayerLanguage(const std::string& language);

  const KeywordTexts* SelectedDictionary() const { return _selectedDictionary; }
  const std::string& SelectedLanguage() const { return _selectedLanguage; }
  const std::vector<std::string>& SupportedLanguages() const { return supportedLanguages; }

  std::vector<std::string> supportedLanguages;

 protected:
  void Awake() override { Initialize(); }
  void OnDestroy() override;

 private:
  std::string StartLanguage() const;
  void Select(const std::string& language);
  // Texts stop reading here (destroyed, or gone with its runtime).
  void StopServing();

  const KeywordTexts* _selectedDictionary = nullptr;
  std::string _selectedLanguage;
  // (language, keyword) pairs already said to be missing.
  mutable std::set<std::pair<std::string, std::string>, std::less<>> _reportedMissing;
};

}  // namespace vantaro
