/*
 * Chooses a language table and answers keyword lookups from it. Start-up and later switches both
 * go through Select, which sets the language name and the table pointer together and then tells
 * the text catalog that its words changed. Translate reads that pair, and only SetDictionary also
 * raises DictionaryChanged. Registration as the current catalog comes first at start-up and is
 * withdrawn when the component is destroyed.
 */
#include "src/localization/kel_localization_controller.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "src/localization/localization_settings.h"
#include "src/logger/kel_logger.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

static const engine::RegisterComponent<KelLocalizationController>
    kKelLocalizationControllerComponent{"KelLocalizationController"};

void KelLocalizationController::Describe(engine::FieldList<KelLocalizationController>& fields) {
  fields.Add("keywordDictionarySet", &KelLocalizationController::keywordDictionarySet);
}

void KelLocalizationController::Initialize() {
  supportedLanguages = keywordDictionarySet ? keywordDictionarySet->SupportedLanguages()
                                            : std::vector<std::string>{};
  // Registered before the check for languages, so that even without any table texts are served,
  // each keyword reading as itself.
  engine::TextCatalog::SetCurrent(this);
  if (supportedLanguages.empty()) {
    LogError(
        "No language support found for KelLocalization to initialize. You should add at least one "
        "language to the dictionary set.");
    return;
  }
  Select(StartLanguage());
  LogDebug("localization: " + _selectedLanguage);
}

// Builds one list, strongest wish first, and lets FirstSupported decide; a requested or stored
// language that has no table simply gives way to the next entry. Needs a non-empty
// supportedLanguages, which Initialize checks first, because the last resort is front().
std::string KelLocalizationController::StartLanguage() const {
  const LocalizationSettings& settings = runtime().GetService<LocalizationSettings>();
  std::vector<std::string> preferred;
  if (settings.requestedLanguage) preferred.push_back(*settings.requestedLanguage);
  const std::string stored = KelPlayerDataManager::GetStringPlayerPref(SelectedLanguagePrefKey);
  if (!stored.empty()) preferred.push_back(stored);
  for (std::string& language : DeviceLanguages(settings.environment)) {
    preferred.push_back(std::move(language));
  }
  preferred.emplace_back(FallbackLanguage);
  if (auto chosen = FirstSupported(preferred, supportedLanguages)) return *chosen;
  // A set must carry English; one that does not still shows words, in its first language.
  LogWarning(fmt::format("the dictionary set has no {} table; showing {}", FallbackLanguage,
                         supportedLanguages.front()));
  return supportedLanguages.front();
}

void KelLocalizationController::Select(const std::string& language) {
  _selectedLanguage = language;
  _selectedDictionary = keywordDictionarySet ? keywordDictionarySet->TableOf(language) : nullptr;
  // Comes last, since texts that read again on this call must find the new table.
  engine::TextCatalog::Changed();
}

std::string KelLocalizationController::Translate(std::string_view keyword) const {
  std::string text;
  if (_selectedDictionary && _selectedDictionary->TryGetValue(std::string(keyword), text)) {
    return text;
  }
  // Without any table the start-up already said why; each keyword reads as itself.
  if (!_selectedDictionary) return std::string(keyword);
  // emplace reports true only for a new pair, so a text that asks again does not repeat the error;
  // the same keyword missing in another language is logged once more.
  if (_reportedMissing.emplace(_selectedLanguage, std::string(keyword)).second) {
    LogError(fmt::format("Translated value of {} could not be found in the {} dictionary.", keyword,
                         _selectedLanguage));
  }
  return std::string(keyword);
}

bool KelLocalizationController::SetDictionary(const std::string& language) {
  // Checked before Select, so a failed switch leaves the current language in place.
  if (!keywordDictionarySet || !keywordDictionarySet->TableOf(language)) {
    LogError(fmt::format("A dictionary for {} could not be found.", language));
    return false;
  }
  Select(language);
  DictionaryChanged.Raise();
  return true;
}

bool KelLocalizationController::ChoosePlayerLanguage(const std::string& language) {
  // Only a language that was really selected is stored; a refused one leaves the earlier choice
  // for the next start.
  if (!SetDictionary(language)) return false;
  KelPlayerDataManager::SetStringPlayerPref(SelectedLanguagePrefKey, language);
  return true;
}

void KelLocalizationController::OnDestroy() { StopServing(); }

KelLocalizationController::~KelLocalizationController() { StopServing(); }

void KelLocalizationController::StopServing() {
  // Clears the registration only if it is still this object's, so a controller that has since
  // taken over keeps serving. That also makes the second call, from the destructor after
  // OnDestroy, harmless.
  if (engine::TextCatalog::Current() == this) engine::TextCatalog::SetCurrent(nullptr);
}

}  // namespace vantaro
