/*
 * Describes the whole command line, parses it, and then either ends or starts the game. The
 * options write into one GameOptions, which RunGame receives at the end. Subcommands do their work
 * in callbacks during the parse, so by the time parsing returns there is nothing left for them to
 * do but end the process.
 */
#include <CLI/CLI.hpp>

#include "app/ad_options.h"
#include "app/analytics_command.h"
#include "app/autoplay_options.h"
#include "app/balance_command.h"
#include "app/debug_command.h"
#include "app/game_options.h"
#include "app/game_run.h"
#include "app/language_option.h"
#include "app/levels_command.h"
#include "app/option_checks.h"
#include "app/prefs_command.h"
#include "app/remote_config_options.h"
#include "app/screenshot_options.h"
#include "app/validate_command.h"
#include "app/window_options.h"
#include "engine/core/log.h"
#include "src/debugger/dev_tools_access.h"

// For a build with the leak checker: D-Bus, which SDL's video opens, keeps a buffer for the
// life of the process by design, and so does the GL driver.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:_dri.so\n"; }

int main(int argc, char** argv) {
  vantaro::app::GameOptions options;  // first: it notes when the process began
  // CLI11 keeps references to the option fields and fills them during the parse, so `options` has
  // to be declared before the parser and stay in place until parsing is over.
  CLI::App app{"Vantaro: send the cars out of the lot into the traffic."};
  app.add_flag("--headless", options.headless, "run without a window, on a simulated clock");
  vantaro::app::AddScreenshotOptions(app, options.screenshot, options.timedScreenshots);
  vantaro::app::AddWindowOptions(app, options.windowSize, options.multisamples);
  // As soon as it is read: the subcommands do their work while the line is parsed.
  app.add_flag_callback(
      "--verbose",
      [&options] {
        options.verbose = true;
        engine::Log::SetMinimumConsoleKind(engine::LogKind::Debug);
      },
      "log the debug lines too (what the services and the start-up say)");
  app.add_flag_callback(
      "--dev-tools", [] { vantaro::DevToolsAccess::SetRequested(true); },
      "the log console and the debug options in a release build too");
  app.add_flag("--debug-options", options.debugOptionsShown,
               "window: open the debug options window (F1) at start");
  using vantaro::app::NonEmptyCheck;
  // The check sees the text before it is converted: 0 is the lowest value it lets through, while
  // "-1" and "1.5" stop the parse with the check's own message.
  app.add_option("--frames", options.frames, "stop after this many frames (0: run until quit)")
      ->check(vantaro::app::WholeNumberCheck(0));
  // Both ends of the range are accepted, so a frame may last from 0 to 1 second.
  app.add_option("--frame-seconds", options.frameSeconds,
                 "headless: every frame lasts this long, as in a slow window (default: 1/60)")
      ->check(vantaro::app::NumberCheck(0.0, 1.0));
  app.add_option("--seed", options.seed, "seed of every random draw")
      ->check(vantaro::app::SeedCheck());
  app.add_option("--data-dir", options.dataDirectory,
                 "where the player's progress is kept (default: $XDG_DATA_HOME/vantaro)")
      ->check(NonEmptyCheck());
  app.add_option("--assets", options.assetsDirectory,
                 "the assets folder (default: beside the executable, else in the source tree it "
                 "was built in)")
      ->check(NonEmptyCheck());
  app.add_option("--input", options.inputScript,
                 "play a pointer script: one '<game seconds> down|up [x y]' a line")
      ->type_name("FILE")
      ->check(NonEmptyCheck());
  vantaro::AddRemoteConfigOptions(app, options.remoteConfig);
  vantaro::app::AddAdOptions(app, options.ads);
  vantaro::app::AddAutoplayOptions(app, options.autoplay);
  // The transformer swaps the typed word for the matching enum value before the field is
  // converted. The words are matched with their case, as no case-ignoring filter is given.
  app.add_option("--notifications-permission", options.notificationsPermission,
                 "answer the push permission prompt without showing it (headless: denied)")
      ->transform(
          CLI::CheckedTransformer(std::map<std::string, vantaro::NotificationsPermissionAnswer>{
              {"granted", vantaro::NotificationsPermissionAnswer::Granted},
              {"denied", vantaro::NotificationsPermissionAnswer::Denied}}));
  // Only the shape of the code can be judged here. Whether the game has that language depends on
  // the tables in the assets folder, which is not settled until the line has been parsed.
  vantaro::app::AddLanguageOption(app, options.language);
  // The data directory goes in by reference, since it is still unset at this point. The prefs
  // callbacks read it during the parse and use it when their own --data-dir is not given.
  AddPrefsCommand(app, options.dataDirectory);
  vantaro::app::AddAnalyticsCommand(app);
  AddLevelsCommand(app);
  AddValidateCommand(app);
  vantaro::app::AddBalanceCommand(app);
  vantaro::app::AddDebugCommand(app, options.dataDirectory);
  // The macro catches CLI::ParseError and returns app.exit() of it from main. CLI::RuntimeError is
  // one of these, so a code thrown by a subcommand becomes the exit code of the process: a prefs
  // command that refuses a value ends with 2. A request for help leaves the same way, with 0.
  CLI11_PARSE(app, argc, argv);
  if (!app.get_subcommands().empty()) return 0;  // a subcommand did its work while parsing
  return vantaro::app::RunGame(options);
}
