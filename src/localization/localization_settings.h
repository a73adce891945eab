#pragma once
// What the run tells the translation service before the game scene is built: the language the
// command line asked for, and where the device's language is read from (tests hand in their own
// environment).
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "src/localization/device_language.h"

namespace engine {
class Runtime;
}

namespace vantaro {

struct LocalizationSettings final : engine::Service {
  explicit LocalizationSettings(engine::Runtime&) {}

  // Ahead of every other choice for this run (not stored); none: no request.
  std::optional<std::string> requestedLanguage;
  // Null: the process's environment.
  EnvironmentReader environment;
};

}  // namespace vantaro
