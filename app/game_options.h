#pragma once
// What a run of the game is asked to do, as read from the command line.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ad_options.h"
#include "app/autoplay_options.h"
#include "app/screenshot_options.h"
#include "engine/platform/window_size.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/sdk/local_services_settings.h"

namespace vantaro::app {

struct GameOptions {
  bool headless = false;
  int frames = 0;           // 0: until the game quits (or the process is interrupted)
  double frameSeconds = 0;  // headless: each frame lasts this long (0: a 60th of a second)
  std::uint64_t seed = 1;
  std::string dataDirectory;    // empty: the default data directory
  std::string assetsDirectory;  // empty: the asset database's own choice
  std::string inputScript;      // empty: no scripted pointer
  std::string screenshot;       // window only: the last frame drawn goes to this PNG
  std::vector<TimedScreenshot> timedScreenshots;  // window only: frames at given game times
  engine::WindowSize windowSize;                  // window only; 0 × 0: sized from the display
  int multisamples = -1;                          // window only; -1: the front end's choice
  bool verbose = false;                           // the log's debug lines reach the console too
  LocalRemoteConfigOptions remoteConfig;
  AdOptions ads;
  // The push permission prompt's answer, given beforehand; none: the window shows the prompt
  // (a headless run answers "denied").
  std::optional<NotificationsPermissionAnswer> notificationsPermission;
  std::optional<std::string> language;  // none: the player's choice, else the device's
  AutoplayOptions autoplay;             // the built-in player, recording, report, level limit
  bool debugOptionsShown = false;       // window only, with the developer tools: F1's window open
  // When the process began (main() makes the options first), for the cold start's time.
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

}  // namespace vantaro::app
