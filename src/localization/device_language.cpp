/*
 * Turns locale names from the environment into language identifiers and matches them against the
 * languages a caller supports. DeviceLanguages splits the variables and passes every name through
 * LanguageOfLocale, so names without a language drop out before the list can reach FirstSupported.
 * Nothing is cached: each call reads the variables again.
 */
#include "src/localization/device_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vantaro {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Without a '-' find gives npos and substr keeps the whole text: "pt-BR" gives "pt", "de" stays
// "de".
std::string_view BaseLanguage(std::string_view language) {
  return language.substr(0, language.find('-'));
}

bool SameLanguage(std::string_view a, std::string_view b) {
  return Lower(BaseLanguage(a)) == Lower(BaseLanguage(b));
}

// A repeated language keeps its first, most preferred place. The exact comparison is enough
// because LanguageOfLocale has already settled the letter case.
void AddOnce(std::vector<std::string>& list, std::string language) {
  if (std::find(list.begin(), list.end(), language) == list.end()) {
    list.push_back(std::move(language));
  }
}

}  // namespace

std::optional<std::string> LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return std::nullopt;
  const std::size_t split = locale.find_first_of("_-");
  const std::string_view language = locale.substr(0, split);
  if (language.empty() || !std::all_of(language.begin(), language.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c));
      })) {
    return std::nullopt;
  }
  // A separator with nothing behind it means no region: in "de_" split is 2 and split + 1 equals
  // the size 3, so the result is "de".
  if (split == std::string_view::npos || split + 1 >= locale.size()) return Lower(language);
  return Lower(language) + "-" + Upper(locale.substr(split + 1));
}

std::vector<std::string> DeviceLanguages(const EnvironmentReader& variable) {
  const EnvironmentReader read =
      variable ? variable : EnvironmentReader([](const char* name) { return std::getenv(name); });
  std::vector<std::string> languages;
  if (const char* list = read("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (auto language = LanguageOfLocale(rest.substr(0, colon))) AddOnce(languages, *language);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = read(name);
    // An empty value counts as unset, but "C" counts as set: with LC_ALL=C and LANG=de_DE the loop
    // ends at LC_ALL and adds nothing.
    if (!value || !*value) continue;
    if (auto language = LanguageOfLocale(value)) AddOnce(languages, *language);
    break;  // the first one set is the locale in force
  }
  return languages;
}

std::optional<std::string> FirstSupported(const std::vector<std::string>& preferred,
                                          const std::vector<std::string>& supported) {
  for (const std::string& wanted : preferred) {
    for (const std::string& language : supported) {
      if (Lower(language) == Lower(wanted)) return language;
    }
    // The looser match runs before the next preference is tried, so {"de-AT", "en"} against {"en",
    // "de"} gives "de". The supported set's spelling is returned, ready for use as its key.
    for (const std::string& language : supported) {
      if (SameLanguage(language, wanted)) return language;
    }
  }
  return std::nullopt;
}

}  // namespace vantaro
