/*
 * Lists, reads, sets and runs the game's debug options from the command line. AddDebugCommand
 * makes one subcommand from each row of kActions and calls that row's function after the parse.
 * Apart from List, these functions check the request first and then go through WithRunningGame,
 * which starts the game headless on the data directory, ticks it until a level runs and calls back
 * with everything still alive. Failures leave as CLI::RuntimeError, so the game is torn down by
 * its destructors on the way out.
 */
#include "app/debug_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ad_options.h"
#include "app/option_checks.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/core/escaped_text.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/data_directory.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/layout_pass.h"
#include "src/debugger/debug_options.h"
#include "src/debugger/dev_tools_access.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/packages/analytics/crash/crash_reporter.h"
#include "src/packages/sdk/local_services_settings.h"

namespace vantaro::app {
// Named, not anonymous: the app's files share batches of the unity build with game_run.cpp and
// the other commands.
namespace debug_command {

// 1 means that the game could not be brought to a running level or that an action did not run. 2
// means that the request itself was turned down: an unknown name, the wrong kind of option or a
// value it does not take.
constexpr int kExitFailed = 1;
constexpr int kExitRefused = 2;
constexpr const char* kGameSceneTemplate = "Templates/Game";
// Start-up waits at most 7 seconds for the services; the first level runs soon after.
constexpr double kMostStartSeconds = 30;

struct DebugArguments {
  std::string dataDir;
  std::string assets;
  std::string name;
  std::string value;
  bool devTools = false;
};

// The message may contain text from the command line, so it is escaped before it reaches the
// terminal.
[[noreturn]] void Exit(int code, const std::string& message) {
  fmt::print(stderr, "vantaro debug: {}\n", engine::EscapedText(message));
  throw CLI::RuntimeError(code);
}

// Called before the game is started, so a mistyped name is answered at once.
const DebugOptionInfo& OptionOrExit(const std::string& name) {
  if (const DebugOptionInfo* info = DebugOptions::Find(name)) return *info;
  Exit(kExitRefused, fmt::format("no debug option '{}' (vantaro debug list)", name));
}

std::string_view Access(const DebugOptionInfo& info) {
  // Tested first: for an action `writable` is not looked at.
  if (info.kind == DebugOptionKind::Action) return "action";
  return info.writable ? "read-write" : "read-only";
}

void PrintValue(const DebugValue& value) {
  // The text ends up with a line break without doubling one it already has. The test for empty
  // text must come before back(), which needs at least one character.
  const std::string text = FormatDebugValue(value);
  fmt::print("{}{}", text, !text.empty() && text.back() == '\n' ? "" : "\n");
}

// Runs `act` once the game, started headless on the data directory, has its level running.
void WithRunningGame(const DebugArguments& arguments, const std::function<void()>& act) {
  std::filesystem::path directory;
  try {
    directory = arguments.dataDir.empty() ? engine::DefaultDataDirectory()
                                          : std::filesystem::path(arguments.dataDir);
  } catch (const std::exception& error) {
    Exit(kExitFailed, error.what());
  }
  // Has to come before the scene is built, as the template is loaded from the assets.
  if (!arguments.assets.empty()) engine::AssetDatabase::SetRoot(arguments.assets);
  // While the game starts only what goes wrong reaches the console; then what the option says
  // does too (stdout is the option's answer).
  const engine::LogKind asAsked = engine::Log::MinimumConsoleKind();
  // The maximum keeps the user's own setting when that is already stricter than warnings.
  engine::Log::SetMinimumConsoleKind(std::max(asAsked, engine::LogKind::Warning));
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInDirectory(
      directory, engine::PreferenceDurability::PowerLossSafe);
  // A store that cannot be saved would lose what `set` changes when the process ends, so the
  // command stops here.
  if (!store->IsPersistent()) {
    Exit(kExitFailed, fmt::format("cannot write the store in {}", directory.string()));
  }
  engine::ScopedCurrentPreferences current(*store);
  // A scope object, so the reporter is uninstalled also when Exit throws. It is declared before
  // the runtime and thus outlives it, which keeps the reporter in place while the game is torn
  // down.
  struct CrashReporterScope {
    explicit CrashReporterScope(const std::filesystem::path& where) {
      CrashReporter::Install(where);
    }
    ~CrashReporterScope() { CrashReporter::Uninstall(); }
  } crashReporter(directory);

  engine::Runtime runtime(std::make_unique<engine::SimulatedClock>(), 1);
  // The ad and service settings are filled in before the scene is built, so whatever starts with
  // the scene finds them ready.
  ApplyAdOptions(runtime, AdOptions{}, 1);
  LocalServicesSettings& services = runtime.GetService<LocalServicesSettings>();
  services.dataDirectory = directory;
  services.notificationsPermission = NotificationsPermissionAnswer::Denied;
  services.reviewPromptTimeoutSeconds = 10;
  if (!engine::InstantiateTemplate(kGameSceneTemplate)) {
    Exit(kExitFailed, fmt::format("the game scene {} could not be built", kGameSceneTemplate));
  }
  // Nothing is shown in this run, so drawing goes to a null backend and the layout pass does not
  // run each frame.
  runtime.GetService<engine::RenderSystem>().SetBackend(
      std::make_unique<engine::NullRenderBackend>(/*readsRenderLists=*/false));
  runtime.GetService<engine::LayoutPass>().SetRunEachFrame(false);
  // Both parts are needed: the controller may not exist yet, and it may exist before it has a
  // level.
  const auto levelRuns = [] {
    const KelGameController* cycle = KelGameController::Instance();
    return cycle && cycle->CurrentLevel();
  };
  // Ends on a running level, after 30 seconds of the runtime's time, or when the game asks to
  // quit. Only the first is a success, so the condition is tested again afterwards.
  while (!levelRuns() && runtime.time().time < kMostStartSeconds && !runtime.QuitRequested()) {
    runtime.Tick();
  }
  if (!levelRuns()) Exit(kExitFailed, "the game started no level to reach the options on");
  engine::Log::SetMinimumConsoleKind(asAsked);
  // Runs while the store, the reporter and the runtime above are all in scope; `act` must not keep
  // references to them.
  act();
}

// Needs no running game. The unused parameter is there to fit the function pointer in Action.
void List(const DebugArguments&) {
  for (const DebugOptionInfo& info : DebugOptions::Options()) {
    fmt::print("{}\t{}\t{}\t{}\n", info.category, info.name, DebugOptionKindName(info.kind),
               Access(info));
  }
}

void Get(const DebugArguments& arguments) {
  const DebugOptionInfo& info = OptionOrExit(arguments.name);
  if (info.kind == DebugOptionKind::Action) {
    Exit(kExitRefused,
         fmt::format("'{}' is an action: vantaro debug run {}", info.name, info.name));
  }
  WithRunningGame(arguments, [&] {
    if (std::optional<DebugValue> value = DebugOptions::Current().Get(info.name))
      PrintValue(*value);
  });
}

void Set(const DebugArguments& arguments) {
  const DebugOptionInfo& info = OptionOrExit(arguments.name);
  if (!info.writable) Exit(kExitRefused, fmt::format("'{}' cannot be set", info.name));
  // The value is parsed before the game starts, so a malformed one costs no start-up.
  const std::optional<DebugValue> value = ParseDebugValue(info.kind, arguments.value);
  if (!value) {
    Exit(kExitRefused, fmt::format("'{}' takes {}, got '{}'", info.name,
                                   DebugOptionKindName(info.kind), arguments.value));
  }
  WithRunningGame(arguments, [&] {
    DebugOptions& options = DebugOptions::Current();
    // A value of the right kind can still be refused by the option itself, which is known only
    // with the game running.
    if (!options.Set(info.name, *value))
      Exit(kExitRefused, fmt::format("'{}' refused the value", info.name));
    // Reads the option back instead of echoing the input, so the answer is what the option holds
    // now.
    if (std::optional<DebugValue> now = options.Get(info.name)) PrintValue(*now);
  });
}

void RunAction(const DebugArguments& arguments) {
  const DebugOptionInfo& info = OptionOrExit(arguments.name);
  if (info.kind != DebugOptionKind::Action) {
    Exit(kExitRefused,
         fmt::format("'{}' is no action: vantaro debug get {}", info.name, info.name));
  }
  WithRunningGame(arguments, [&] {
    bool ran = false;
    try {
      // CLI::Error derives from std::exception, so its handler has to come first; otherwise an
      // exit request thrown in here would end in terminate.
      ran = DebugOptions::Current().Run(info.name);
    } catch (const CLI::Error&) {
      throw;
    } catch (const std::exception& error) {
      // As in the game, an error nothing catches ends the process, and the crash reporter
      // records it (the crash test is one): the command line's parser must not swallow it.
      engine::Log::Error(fmt::format("uncaught error: {}", error.what()));
      std::terminate();
    }
    if (!ran) {
      Exit(kExitFailed, fmt::format("{} did not run (see the log above)", info.name));
    }
    fmt::print("{}: done\n", info.name);
  });
}

// One subcommand: its name and help, which positional arguments it takes, and the function that
// carries it out. A new row in the table below is enough to add another.
struct Action {
  const char* name;
  const char* description;
  bool takesName;
  bool takesValue;
  void (*run)(const DebugArguments&);
};

constexpr Action kActions[] = {
    {"list", "print every option as category, name, kind and access, separated by tabs", false,
     false, List},
    {"get", "print the value of option NAME on the running level", true, false, Get},
    {"set", "set option NAME to VALUE and print it as it now reads", true, true, Set},
    {"run", "run the action NAME", true, false, RunAction},
};

}  // namespace debug_command

// `globalDataDir` is captured by reference and read only when a subcommand runs, so it may be
// filled in by the same parse, and it must outlive that parse.
void AddDebugCommand(CLI::App& app, const std::string& globalDataDir) {
  using debug_command::Action;
  using debug_command::DebugArguments;
  CLI::App* debug = app.add_subcommand("debug", "list, read, change and run the debug options");
  debug->require_subcommand(1);
  for (const Action& action : debug_command::kActions) {
    // Each subcommand gets its own arguments, kept alive by the callback that captures them.
    auto arguments = std::make_shared<DebugArguments>();
    CLI::App* command = debug->add_subcommand(action.name, action.description);
    command
        ->add_option("--data-dir", arguments->dataDir,
                     "the data directory (default: $XDG_DATA_HOME/vantaro)")
        ->check(NonEmptyCheck());
    command->add_option("--assets", arguments->assets, "the assets folder")->check(NonEmptyCheck());
    command->add_flag("--dev-tools", arguments->devTools,
                      "allow the actions a release build keeps from players");
    if (action.takesName) command->add_option("NAME", arguments->name, "the option")->required();
    if (action.takesValue) command->add_option("VALUE", arguments->value, "the value")->required();
    command->callback([arguments, run = action.run, &globalDataDir] {
      // The subcommand's own --data-dir wins over the global one. If both are empty,
      // WithRunningGame takes the default directory.
      if (arguments->dataDir.empty()) arguments->dataDir = globalDataDir;
      // Requested before `run`, so it is already in force when the game starts.
      if (arguments->devTools) DevToolsAccess::SetRequested(true);
      run(*arguments);
    });
  }
}

}  // namespace vantaro::app
