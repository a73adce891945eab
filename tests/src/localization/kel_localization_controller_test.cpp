/*
 * Checks which language the localization controller starts in, how it switches, and what a text
 * shows when a table or keyword is absent. Each run builds tables in memory, replaces the
 * environment lookup with a map and wakes the controller, which makes its choice at that moment.
 * Language tables, settings and the stored player choice therefore have to be in place before the
 * wake. Log captures confirm that problems are reported, and how often.
 */
#include "src/localization/kel_localization_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "src/localization/localization_settings.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro::testing {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;
using Tables = std::vector<std::pair<std::string, Rows>>;
using Environment = std::map<std::string, std::string>;

// Tables are added in the order given, which matters when the set has no English and its first
// language is shown.
engine::Asset<KeywordDictionarySet> MakeSet(const Tables& tables) {
  auto set = std::make_shared<KeywordDictionarySet>();
  for (const auto& [language, rows] : tables) {
    auto table = std::make_shared<KeywordTable>();
    for (const auto& [keyword, text] : rows) table->keywords.Add(keyword, text);
    set->dictionaries.Add(language, engine::Asset<KeywordTable>("Tables/" + language, table));
  }
  return engine::Asset<KeywordDictionarySet>("Set", set);
}

// There is no French table, so French cases exercise the fallback, and Portuguese exists only with
// a region, so pt_PT has to settle for pt-BR.
const Tables kThreeLanguages = {
    {"en", {{"settings.title", "SETTINGS"}, {"hud.level", "Level {0}"}}},
    {"de", {{"settings.title", "EINSTELLUNGEN"}, {"hud.level", "Level {0}"}}},
    {"pt-BR", {{"settings.title", "CONFIGURAÇÕES"}, {"hud.level", "Fase {0}"}}},
};

// A runtime with a scratch store and a controller over the tables, on a device whose
// environment is `environment`.
class LocalizedRun {
 public:
  explicit LocalizedRun(const Tables& tables, Environment environment = {},
                        std::optional<std::string> requested = std::nullopt)
      : _environment(std::move(environment)) {
    LocalizationSettings& settings = runtime.GetService<LocalizationSettings>();
    settings.requestedLanguage = std::move(requested);
    // The lookup captures this and returns a pointer into the map, so the run must stay at its
    // address and the map unchanged while the controller may ask.
    settings.environment = [this](const char* name) {
      const auto it = _environment.find(name);
      return it == _environment.end() ? nullptr : it->second.c_str();
    };
    engine::Entity* holder = runtime.CreateEntity("Localization");
    // The component is added while its entity is inactive, so that it does not initialise before
    // it has its dictionary set.
    holder->SetActive(false);
    controller = holder->AddComponent<KelLocalizationController>();
    controller->keywordDictionarySet = MakeSet(tables);
    holder->SetActive(true);  // wakes: initialises
  }

  ScratchPreferences prefs;  // before the runtime: the store outlives it
  engine::Runtime runtime;
  KelLocalizationController* controller = nullptr;

 private:
  Environment _environment;
};

TEST(KelLocalizationController, TheDeviceLanguageComesFromTheEnvironmentWithEnglishAsFallback) {
  // Encoding and modifier are ignored, so "de_DE.UTF-8@euro" reads as de_DE, which then matches
  // the plain de table. LANGUAGE is a list tried in order: in "fr:pt_BR:de" French is absent, so
  // pt-BR wins before German is reached. LC_ALL and LC_MESSAGES both outrank LANG.
  struct Case {
    Environment environment;
    const char* selected;
  } cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.UTF-8"}}, "de"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt-BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt-BR"},
      {{{"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "de_DE.UTF-8@euro"}}, "de"},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
      {{{"LANGUAGE", "fr:pt_BR:de"}}, "pt-BR"},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "pt_BR.UTF-8"}}, "de"},
      {{{"LC_MESSAGES", "pt_BR"}, {"LANG", "de_DE"}}, "pt-BR"},
      // The first locale variable set is the one in force, even in a language the set lacks.
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
  };
  for (const Case& c : cases) {
    // Printed on failure, since the cases have no names of their own.
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    LocalizedRun run(kThreeLanguages, c.environment);
    EXPECT_EQ(run.controller->SelectedLanguage(), c.selected) << described;
  }
}

TEST(KelLocalizationController, TheCommandLineAndThenThePlayersChoiceComeBeforeTheDevice) {
  {
    // The inner scope ends this run and its scratch store before the second half sets up its own.
    LocalizedRun run(kThreeLanguages, {{"LANG", "de_DE.UTF-8"}}, "pt-BR");
    EXPECT_EQ(run.controller->SelectedLanguage(), "pt-BR");
  }
  ScratchPreferences prefs;
  // The choice must be stored before the controller wakes. LocalizedRun opens its store and wakes
  // the controller in one constructor, so the steps are written out here.
  KelPlayerDataManager::SetStringPlayerPref(KelLocalizationController::SelectedLanguagePrefKey,
                                            "pt-BR");
  engine::Runtime runtime;
  LocalizationSettings& settings = runtime.GetService<LocalizationSettings>();
  settings.environment = [](const char* name) {
    // Wrapping the name in a string_view compares the text; comparing the bare pointers would
    // compare addresses.
    return std::string_view(name) == "LANG" ? "de_DE.UTF-8" : nullptr;
  };
  engine::Entity* holder = runtime.CreateEntity("Localization");
  holder->SetActive(false);
  auto* controller = holder->AddComponent<KelLocalizationController>();
  controller->keywordDictionarySet = MakeSet(kThreeLanguages);
  holder->SetActive(true);
  EXPECT_EQ(controller->SelectedLanguage(), "pt-BR");
}

TEST(KelLocalizationController, ASwitchToAMissingLanguageLogsRaisesNothingAndKeepsTheSelection) {
  LocalizedRun run(kThreeLanguages, {{"LANG", "de_DE.UTF-8"}});
  // Capturing starts after the run is set up, so only messages from the switches are counted.
  LogCapture log;
  int changes = 0;
  run.controller->DictionaryChanged.Subscribe([&changes] { ++changes; });

  EXPECT_FALSE(run.controller->SetDictionary("ja"));
  EXPECT_EQ(log.Count("A dictionary for ja could not be found."), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(run.controller->SelectedLanguage(), "de");
  // A failed switch must leave the table in use as well as the reported language.
  EXPECT_EQ(run.controller->Translate("settings.title"), "EINSTELLUNGEN");

  EXPECT_TRUE(run.controller->SetDictionary("pt-BR"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(run.controller->Translate("settings.title"), "CONFIGURAÇÕES");
}

TEST(KelLocalizationController, AKeyedTextFollowsASwitchAndThePlayersChoiceIsKept) {
  LocalizedRun run(kThreeLanguages);
  engine::Text* label = run.runtime.CreateEntity("Label")->AddComponent<engine::Text>();
  // The argument replaces {0}, and the label keeps both keyword and argument so it can be rebuilt
  // after a switch.
  label->SetKeyword("hud.level", {"7"});
  EXPECT_EQ(label->GetText(), "Level 7");

  // The label is not touched again: the switch alone has to turn "Level 7" into "Fase 7".
  EXPECT_TRUE(run.controller->ChoosePlayerLanguage("pt-BR"));
  EXPECT_EQ(label->GetText(), "Fase 7");
  EXPECT_EQ(
      KelPlayerDataManager::GetStringPlayerPref(KelLocalizationController::SelectedLanguagePrefKey),
      "pt-BR");
}

TEST(KelLocalizationController, AMissingKeywordReadsAsItselfAndIsLoggedOncePerLanguage) {
  LocalizedRun run(kThreeLanguages);
  LogCapture log;
  // A text may be looked up every frame, so repeating the error each time would flood the log.
  for (int frame = 0; frame < 50; ++frame) {
    EXPECT_EQ(run.controller->Translate("shop.title"), "shop.title");
  }
  EXPECT_EQ(log.Count("Translated value of shop.title could not be found in the en dictionary."),
            1);
  // What has been reported is tracked per language, so the same keyword is logged once more after
  // the switch, making two errors in total.
  run.controller->SetDictionary("de");
  run.controller->Translate("shop.title");
  run.controller->Translate("shop.title");
  EXPECT_EQ(log.Count("Translated value of shop.title could not be found in the de dictionary."),
            1);
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(KelLocalizationController, ASetWithoutEnglishShowsItsFirstLanguageWithAWarning) {
  // The warning is raised inside the run's constructor, so the capture has to exist first.
  LogCapture log;
  // Neither the device's French nor the English fallback is present, so the first table, de, is
  // taken over ja.
  LocalizedRun run(
      {{"de", {{"settings.title", "EINSTELLUNGEN"}}}, {"ja", {{"settings.title", "設定"}}}},
      {{"LANG", "fr_FR.UTF-8"}});
  EXPECT_EQ(run.controller->SelectedLanguage(), "de");
  EXPECT_EQ(run.controller->Translate("settings.title"), "EINSTELLUNGEN");
  ASSERT_NE(log.Find("has no en table; showing de"), nullptr);
  EXPECT_EQ(log.Find("has no en table")->kind, engine::LogKind::Warning);
}

TEST(KelLocalizationController, AnEmptySetIsAnErrorAndKeywordsReadAsThemselves) {
  LogCapture log;
  // With no tables nothing can be selected: the language stays empty, and Translate still returns
  // the keyword.
  LocalizedRun run({});
  EXPECT_EQ(log.Count("No language support found for KelLocalization to initialize."), 1);
  EXPECT_TRUE(run.controller->SelectedLanguage().empty());
  EXPECT_EQ(run.controller->Translate("settings.title"), "settings.title");
}

}  // namespace
}  // namespace vantaro::testing
