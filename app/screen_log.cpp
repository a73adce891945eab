/*
 * Turns shown frames into log lines by comparing the controller's current panel and popup with the
 * ones last logged. FramePresented drives it: it notes the first frame, then passes both to
 * Follow, which logs a frame once it is open. The first open main menu also writes out the steps
 * that Mark collected until then.
 */
#include "app/screen_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/ui_frames/kel_ui_controller.h"

namespace vantaro::app {
namespace {

constexpr const char* kMainMenu = "MainMenuPanel";

}  // namespace

long long ScreenLog::MillisecondsSinceStart() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               _start)
      .count();
}

void ScreenLog::Mark(std::string step) {
  // Steps marked after the main menu is reached are dropped, so the list stops growing.
  if (!_mainMenuReached) _steps.emplace_back(std::move(step), MillisecondsSinceStart());
}

void ScreenLog::FramePresented(const engine::Runtime& runtime) {
  const KelUIController* ui = KelUIController::Instance();
  if (!_firstFrameShown) {
    // The frame count says nothing here: a long first frame is lived as several logic frames.
    _firstFrameShown = true;
    Mark("first frame");
    const KelUIFrameBase* panel = ui ? ui->CurrentPanel() : nullptr;
    engine::Log::Info(fmt::format("first frame shown: {}, {} ms after start",
                                  panel ? panel->ContextKey() : std::string("no screen"),
                                  MillisecondsSinceStart()));
  }
  // Without a controller, the remembered panel and popup stay as they are.
  if (!ui) return;
  Follow(ui->CurrentPanel(), _panel, runtime);
  Follow(ui->CurrentPopup(), _popup, runtime);
}

void ScreenLog::Follow(KelUIFrameBase* frame, engine::Ref<KelUIFrameBase>& shown,
                       const engine::Runtime& runtime) {
  // A frame in any state but Open counts as none, so its line waits until it has opened.
  if (!frame || frame->State() != KelUIFrameBase::FrameState::Open) {
    shown.Reset();  // so the same frame opened again is told again
    return;
  }
  if (shown.Get() == frame) return;
  shown = frame;
  const std::string key = frame->ContextKey();
  const engine::TimeState& time = runtime.time();
  engine::Log::Debug(fmt::format("screen open: {} at game second {:.2f}, frame {}", key, time.time,
                                 time.frameCount));
  // A main menu opened again later still gets its "screen open" line, but not the start-up
  // summary.
  if (key != kMainMenu || _mainMenuReached) return;
  const long long elapsed = MillisecondsSinceStart();
  engine::Log::Info(
      fmt::format("first interactive frame: the main menu, frame {}, {} ms after start",
                  time.frameCount, elapsed));
  // Must come before the flag is set, because Mark ignores steps once it is true.
  Mark("main menu");
  _mainMenuReached = true;
  std::string steps;
  for (const auto& [name, ms] : _steps) {
    steps += fmt::format("{}{} {} ms", steps.empty() ? "" : ", ", name, ms);
  }
  engine::Log::Debug("start-up: " + steps);
}

}  // namespace vantaro::app
