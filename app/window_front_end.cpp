#include "app/window_front_end.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/dev_tools_overlay.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/logic_frames.h"
#include "engine/platform/display.h"
#include "engine/platform/haptics.h"
#include "engine/platform/open_url.h"
#include "engine/platform/screenshot.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/sdl/loaded_libraries.h"
#include "engine/sdl/sdl_library.h"
#include "engine/ui/gl/gl_ui_renderer.h"
#include "src/debugger/console/kel_debugger_builder.h"
#include "src/game/feedback/kel_haptic_controller.h"
#include "src/game/screens/privacy_policy.h"
#include "src/ui_frames/kel_ui_controller.h"

namespace vantaro::app {
namespace {

struct Rumble {
  float strength;
  int milliseconds;
};

// Indexed by HapticPreset: how each of the platform's patterns feels on a rumble motor.
constexpr Rumble kRumbles[] = {
    {0.2f, 10},  // Selection
    {0.5f, 40},  // Success
    {0.6f, 60},  // Warning
    {0.8f, 90},  // Failure
    {0.3f, 15},  // LightImpact
    {0.5f, 25},  // MediumImpact
    {0.9f, 40},  // HeavyImpact
    {0.7f, 12},  // RigidImpact
    {0.4f, 35},  // SoftImpact
};
static_assert(std::size(kRumbles) == static_cast<std::size_t>(HapticPreset::SoftImpact) + 1);

// Sound, haptics and the browser for as long as the window is open; all go quiet again when
// it closes, so the sound device is free for the next window. Finding and opening a sound device
// can take a tenth of a second, so it opens on a thread of its own while the first frames are
// drawn; the game is silent until it is there (PollSound hands it over between frames).
class WindowDevices {
 public:
  explicit WindowDevices(engine::Runtime& runtime) : _runtime(runtime) {
    engine::Haptics& haptics = _runtime.GetService<engine::Haptics>();
    if (haptics.Open()) {
      KelHapticController::SetHapticPlayer([&haptics](HapticPreset preset) {
        const auto index = static_cast<std::size_t>(preset);
        if (index >= std::size(kRumbles)) return;
        haptics.Rumble(kRumbles[index].strength, kRumbles[index].milliseconds);
      });
      _haptics = true;
    }
    // After the haptics: SDL starts one part at a time, so the thread starts its part alone.
    // An SDL thread, so SDL frees what it keeps per thread when it ends.
    _soundOpening = engine::Sdl().SDL_CreateThread(&OpenSound, "sound device", &_sound);
    if (!_soundOpening) OpenSound(&_sound);  // no thread to be had: here and now
    _soundPending = true;
    // The settings popup's privacy link opens in the system's browser.
    PrivacyPolicy::SetUrlOpener([](std::string_view url) { return engine::OpenUrl(url); });
  }
  ~WindowDevices() {
    PrivacyPolicy::SetUrlOpener(nullptr);
    if (_haptics) KelHapticController::SetHapticPlayer(nullptr);
    TakeSound();  // a device opened late is closed with the rest
    if (_soundInUse) _runtime.GetService<engine::AudioSystem>().SetBackend(nullptr);
  }
  WindowDevices(const WindowDevices&) = delete;
  WindowDevices& operator=(const WindowDevices&) = delete;

  // Without a sound device (the reason is logged once it is known) the game plays silently.
  void PollSound() {
    if (_soundPending && _sound.done.load(std::memory_order_acquire)) TakeSound();
  }

 private:
  struct OpenedSound {
    std::unique_ptr<engine::SdlMixerAudioBackend> backend;
    std::string error;
    std::atomic<bool> done = false;
  };

  static int OpenSound(void* data) {
    auto* opened = static_cast<OpenedSound*>(data);
    opened->backend = engine::SdlMixerAudioBackend::OpenQuietly({}, opened->error);
    opened->done.store(true, std::memory_order_release);
    return 0;
  }

  // Waits for the thread if it still runs, then puts its device in use.
  void TakeSound() {
    if (!_soundPending) return;
    if (_soundOpening) engine::Sdl().SDL_WaitThread(_soundOpening, nullptr);
    _soundOpening = nullptr;
    _soundPending = false;
    if (!_sound.backend) {
      engine::Log::Error(_sound.error);
      return;
    }
    _runtime.GetService<engine::AudioSystem>().SetBackend(std::move(_sound.backend));
    _soundInUse = true;
    engine::Log::Debug("sound device open");
  }

  engine::Runtime& _runtime;
  OpenedSound _sound;
  SDL_Thread* _soundOpening = nullptr;
  bool _soundPending = false;
  bool _soundInUse = false;
  bool _haptics = false;
};

// Escape goes back: it closes the popup in front (as its close button would); with none open it
// quits, as closing the window does (every change of progress is stored as it happens).
void GoBackOrQuit(engine::Runtime& runtime) {
  KelUIController* ui = KelUIController::Instance();
  if (ui && ui->CurrentPopup()) {
    ui->CloseCurrentPopup();
    return;
  }
  runtime.RequestQuit();
}

}  // namespace

int RunWindowed(engine::Runtime& runtime, const WindowOptions& options,
                const std::function<void()>& buildFirstScene) {
  if (std::string why; !engine::HasDisplay(&why)) {
    std::fprintf(stderr,
                 "no display to open a window on (%s): set DISPLAY, or run with --headless\n",
                 why.c_str());
    return 2;
  }
  const auto step = [&options](const char* name) {
    if (options.startupStep) options.startupStep(name);
  };
  step("session");
  std::unique_ptr<engine::Window> window = engine::Window::Open(runtime, options.window);
  if (!window) return 1;
  // The machine's clock makes the frames: a slow one still reads input before every step.
  runtime.GetService<engine::LogicFrameSettings>().splitLongFrames = true;
  engine::Log::Debug(fmt::format("window {}x{} points at ({}, {}), drawn at {}x{} pixels",
                                 window->Width(), window->Height(), window->Position().x,
                                 window->Position().y, window->DrawableWidth(),
                                 window->DrawableHeight()));
  window->KeyDown.Subscribe([&runtime](const engine::KeyPress& press) {
    if (press.key == engine::Key::Escape && !press.repeat) GoBackOrQuit(runtime);
  });
  step("window");
  std::unique_ptr<engine::GlRenderBackend> backend = engine::GlRenderBackend::Create(
      options.multisamples >= 0 ? options.multisamples
                                : engine::GlRenderBackend::DefaultMultisamples());
  if (!backend) return 1;
  step("OpenGL");
  std::unique_ptr<engine::GlOverlay> overlay = engine::GlUiRenderer::Create(runtime);
  if (options.devTools) {
    overlay =
        WithDebugOptionsWindow(runtime, *window, std::move(overlay), options.debugOptionsShown);
  }
  backend->SetOverlay(std::move(overlay));
  runtime.GetService<engine::RenderSystem>().SetBackend(std::move(backend));
  WindowDevices devices(runtime);
  step("devices");

  // The driver is loaded now; under the leak checker it stays (see there).
  engine::PinLoadedLibrariesForLeakCheck();
  if (buildFirstScene) buildFirstScene();
  if (options.devTools) {
    // The console reads the window's size only while frames run, inside this function.
    BuildKelDebugger(runtime, [&window] { return glm::ivec2{window->Width(), window->Height()}; });
  }
  step("scene");

  bool saved = true;
  // The frame just drawn, before it is shown (the back buffer is undefined afterwards).
  const auto save = [&](const std::string& file) {
    const bool ok = engine::SaveScreenshot(window->DrawableWidth(), window->DrawableHeight(), file);
    if (ok) {
      engine::Log::Info(fmt::format("screenshot {} at game second {:.2f}, frame {}", file,
                                    runtime.time().time, runtime.time().frameCount));
    }
    saved = saved && ok;
  };
  bool lastShotTaken = options.screenshot.empty();
  std::vector<TimedScreenshot> due = options.timedScreenshots;
  // The loading screen shows first, from one logic frame, rather than a first frame that lives
  // the window's opening as game time and loads the first level before anything is shown; the
  // second frame lives that time.
  runtime.DeferTimeSoFar();
  for (int frame = 1; !runtime.QuitRequested(); ++frame) {
    devices.PollSound();
    runtime.Tick();
    std::erase_if(due, [&](const TimedScreenshot& shot) {
      if (runtime.time().time < shot.gameSeconds) return false;
      save(shot.file);
      return true;
    });
    const bool last = runtime.QuitRequested() || (options.frames > 0 && frame >= options.frames);
    if (last && !options.screenshot.empty()) {
      save(options.screenshot);
      lastShotTaken = true;
    }
    if (last) runtime.RequestQuit();
    window->Present();
    if (options.framePresented) options.framePresented();
  }
  for (const TimedScreenshot& shot : due) {
    engine::Log::Error(
        fmt::format("no screenshot {}: the run ended at game second {:.2f}, before "
                    "{:.2f}",
                    shot.file, runtime.time().time, shot.gameSeconds));
    saved = false;
  }
  return saved && lastShotTaken ? 0 : 1;
}

}  // namespace vantaro::app
