#pragma once
// How this run's local service stand-ins behave, from the app's command line. The app sets it
// before the game scene is made:
//
//   auto& services = runtime.GetService<vantaro::LocalServicesSettings>();
//   services.dataDirectory = dataDirectory;  // analytics.jsonl, attribution.jsonl live here
//   services.notificationsPermission = NotificationsPermissionAnswer::Denied;
//
// Left as made (tests), the back ends keep their lines in memory and every prompt waits for
// the pointer.
#include <filesystem>
#include <optional>

#include "engine/core/runtime.h"

namespace vantaro {

enum class NotificationsPermissionAnswer { Granted, Denied };

struct LocalServicesSettings final : engine::Service {
  explicit LocalServicesSettings(engine::Runtime&) {}

  // Empty: the back ends write no files.
  std::filesystem::path dataDirectory;
  // The answer the push stand-in gives its permission prompt without showing it; none: the
  // prompt is shown and the pointer answers it.
  std::optional<NotificationsPermissionAnswer> notificationsPermission;
  // Seconds after which an unanswered rating prompt closes by itself; 0: it waits.
  double reviewPromptTimeoutSeconds = 0;
};

}  // namespace vantaro
