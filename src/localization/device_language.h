#pragma once
// The device's language as the environment tells it, and the choice of a supported language.
//
// The environment is read the way the system's own programs read it: LANGUAGE, a list of
// preferences ("de:en"), first; then the one locale in force, the first set of LC_ALL,
// LC_MESSAGES and LANG ("pt_BR.UTF-8"). "C" and "POSIX" name no language.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

// A locale name as a language identifier: "pt_BR.UTF-8@euro" → "pt-BR", "de" → "de"; none for
// an empty name, "C" or "POSIX".
std::optional<std::string> LanguageOfLocale(std::string_view locale);

// The device's languages, most preferred first. `variable` reads one environment variable
// (null when unset); by default the process's environment.
using EnvironmentReader = std::function<const char*(const char* name)>;
std::vector<std::string> DeviceLanguages(const EnvironmentReader& variable = {});

// The first of `preferred` the set supports: the same language and region ("pt-BR"), else the
// same language ("de-AT" → "de", "pt" → "pt-BR"). None when none is supported.
std::optional<std::string> FirstSupported(const std::vector<std::string>& preferred,
                                          const std::vector<std::string>& supported);

}  // namespace vantaro
