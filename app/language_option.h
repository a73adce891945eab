#pragma once
// The command line's language:
//   --language CODE   show the game in this language ("de", "pt-BR"), ahead of the player's
//                     choice and the device's; not stored
// After parsing, with the assets folder set, hand it to the runtime before the game starts:
//   if (!ApplyLanguageOption(runtime, options.language, error)) ...  // an unknown language
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace vantaro::app {

void AddLanguageOption(CLI::App& app, std::optional<std::string>& language);
// False, with `error` naming the languages the game has, when the shipped tables lack it.
bool ApplyLanguageOption(engine::Runtime& runtime, const std::optional<std::string>& language,
                         std::string& error);

}  // namespace vantaro::app
