#include "app/game_run.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/language_option.h"
#include "app/play_session.h"
#include "app/screen_log.h"
#include "app/window_front_end.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/logic_frames.h"
#include "engine/core/runtime.h"
#include "engine/platform/pointer_script.h"
#include "engine/prefs/data_directory.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/layout_pass.h"
#include "src/debugger/dev_tools_access.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/packages/analytics/crash/crash_reporter.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/sdk/local_services_settings.h"

namespace vantaro::app {
namespace {

// The first scene: every controller that lives for the whole run, the game manager last.
constexpr const char* kGameSceneTemplate = "Templates/Game";

constexpr int kExitBadArguments = 2;
// An unanswered rating prompt closes by itself after this long in a headless run.
constexpr double kHeadlessReviewPromptSeconds = 10;
constexpr int kExitNoGame = 1;
constexpr int kExitNoPlayableLevel = 3;

// Once no level can be played the run is over: said on stderr, and a headless run stops.
class UnplayableWatch {
 public:
  explicit UnplayableWatch(engine::Runtime& runtime, bool quitWhenUnplayable)
      : _runtime(runtime), _quit(quitWhenUnplayable) {}
  ~UnplayableWatch() {
    if (VantaroGameManager* manager = _manager.Get())
      manager->NoPlayableLevel.UnSubscribe(_subscription);
  }
  // After the game scene is built: the manager exists, and may already have given up.
  void Follow() {
    VantaroGameManager* manager = VantaroGameManager::Instance();
    if (!manager) return;
    _manager = manager;
    if (manager->UnplayableReason()) {
      Stop(*manager->UnplayableReason());
      return;
    }
    _subscription =
        manager->NoPlayableLevel.Subscribe([this](const std::string& reason) { Stop(reason); });
  }
  bool Unplayable() const { return _unplayable; }

 private:
  void Stop(const std::string& reason) {
    if (_unplayable) return;
    _unplayable = true;
    std::fprintf(stderr, "vantaro: no level can be played: %s\n", reason.c_str());
    if (_quit) _runtime.RequestQuit();
  }

  engine::Runtime& _runtime;
  bool _quit;
  bool _unplayable = false;
  engine::Ref<VantaroGameManager> _manager;
  engine::SubscriptionId _subscription = 0;
};

volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }

std::filesystem::path ResolveDataDirectory(const GameOptions& options) {
  if (!options.dataDirectory.empty()) return options.dataDirectory;
  return engine::DefaultDataDirectory();
}

// Null, with the problem printed, when the script cannot be read.
std::unique_ptr<engine::PointerScriptPlayer> MakePointerPlayer(engine::Runtime& runtime,
                                                               const std::string& path) {
  std::string error;
  std::optional<engine::PointerScript> script = engine::PointerScript::Load(path, error);
  if (!script) {
    std::fprintf(stderr, "input script %s: %s\n", path.c_str(), error.c_str());
    return nullptr;
  }
  engine::Log::Info("playing the pointer script " + path);
  return std::make_unique<engine::PointerScriptPlayer>(runtime, std::move(*script));
}

}  // namespace

int RunGame(const GameOptions& options) {
  std::filesystem::path dataDirectory;
  try {
    dataDirectory = ResolveDataDirectory(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "no data directory: %s\n", e.what());
    return kExitBadArguments;
  }
  if (!options.assetsDirectory.empty()) engine::AssetDatabase::SetRoot(options.assetsDirectory);
  // A headless run plays minutes of game a second and writes after every level: syncing each
  // write to the disk would cost more than the play. Its writes still survive the process being
  // killed; only a power cut may lose the last ones. A player's window run syncs every write.
  const engine::PreferenceDurability durability = options.headless
                                                      ? engine::PreferenceDurability::CrashSafe
                                                      : engine::PreferenceDurability::PowerLossSafe;
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::OpenInDirectory(dataDirectory, durability);
  engine::ScopedCurrentPreferences currentStore(*store);
  // For the whole run: a crash leaves its record in the data directory.
  struct CrashReporterScope {
    explicit CrashReporterScope(const std::filesystem::path& directory) {
      CrashReporter::Install(directory);
    }
    ~CrashReporterScope() { CrashReporter::Uninstall(); }
  } crashReporter(dataDirectory);
  CrashReporter::ReportRecordedCrashes(dataDirectory);

  // A window runs on the machine's clock; a headless run on a simulated one, so it repeats.
  std::unique_ptr<engine::Clock> clock;
  if (options.headless) {
    auto simulated = std::make_unique<engine::SimulatedClock>();
    simulated->SetFrameSeconds(options.frameSeconds);
    clock = std::move(simulated);
  } else {
    clock = std::make_unique<engine::RealClock>();
  }
  engine::Runtime runtime(std::move(clock), options.seed);
  // A headless run imitating a slow window lives its long frames as the window does.
  runtime.GetService<engine::LogicFrameSettings>().splitLongFrames = options.frameSeconds > 0;
  runtime.GetService<LocalRemoteConfigSettings>().options = options.remoteConfig;
  ApplyAdOptions(runtime, options.ads, options.seed);
  LocalServicesSettings& services = runtime.GetService<LocalServicesSettings>();
  services.dataDirectory = dataDirectory;
  services.notificationsPermission = options.notificationsPermission;
  if (options.headless) {
    if (!services.notificationsPermission) {
      services.notificationsPermission = NotificationsPermissionAnswer::Denied;
    }
    services.reviewPromptTimeoutSeconds = kHeadlessReviewPromptSeconds;
  }

  if (std::string languageError; !ApplyLanguageOption(runtime, options.language, languageError)) {
    std::fprintf(stderr, "%s\n", languageError.c_str());
    return kExitBadArguments;
  }

  std::unique_ptr<engine::PointerScriptPlayer> pointer;
  if (!options.inputScript.empty()) {
    pointer = MakePointerPlayer(runtime, options.inputScript);
    if (!pointer) return kExitBadArguments;
  }
  std::string sessionError;
  std::unique_ptr<PlaySession> session = PlaySession::Start(runtime, options, sessionError);
  if (!session) {
    std::fprintf(stderr, "%s\n", sessionError.c_str());
    return kExitBadArguments;
  }

  UnplayableWatch unplayable(runtime, /*quitWhenUnplayable=*/options.headless);
  const auto buildGameScene = [&runtime, &unplayable]() -> bool {
    if (engine::InstantiateTemplate(kGameSceneTemplate)) {
      unplayable.Follow();
      return true;
    }
    std::fprintf(stderr, "the game scene %s could not be built from %s\n", kGameSceneTemplate,
                 engine::AssetDatabase::Root().string().c_str());
    runtime.RequestQuit();
    return false;
  };

  if (!options.headless) {
    WindowOptions window;
    window.frames = options.frames;
    window.window.width = options.windowSize.width;
    window.window.height = options.windowSize.height;
    window.multisamples = options.multisamples;
    window.screenshot = options.screenshot;
    window.timedScreenshots = options.timedScreenshots;
    window.devTools = DevToolsAccess::Enabled();
    window.debugOptionsShown = options.debugOptionsShown;
    ScreenLog screens(options.startedAt);
    window.framePresented = [&] { screens.FramePresented(runtime); };
    window.startupStep = [&](const char* step) { screens.Mark(step); };
    bool built = false;
    const int code = RunWindowed(runtime, window, [&] { built = buildGameScene(); });
    session->Finish();
    if (code == 0 && !built) return kExitNoGame;
    return code == 0 && unplayable.Unplayable() ? kExitNoPlayableLevel : code;
  }

  if (!buildGameScene()) return kExitNoGame;
  // Nothing is drawn: the cameras' events are raised but what they see is not gathered, and the
  // UI's layout is worked out only when the pointer is tested against it.
  runtime.GetService<engine::RenderSystem>().SetBackend(
      std::make_unique<engine::NullRenderBackend>(/*readsRenderLists=*/false));
  runtime.GetService<engine::LayoutPass>().SetRunEachFrame(false);
  // Nothing in the game quits yet, so a run without --frames ends when it is interrupted.
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  int count = 0;
  while ((options.frames <= 0 || count < options.frames) && !runtime.QuitRequested()) {
    if (g_interrupted) runtime.RequestQuit();
    runtime.Tick();
    ++count;
  }
  session->Finish();
  std::printf("frames: %d\n", count);
  return unplayable.Unplayable() ? kExitNoPlayableLevel : 0;
}

}  // namespace vantaro::app
