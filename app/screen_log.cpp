#include "app/screen_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/ui/kel_ui_controller.h"

namespace vantaro::app {
namespace {

constexpr const char* kMainMenu = "MainMenuPanel";

}  // namespace

void ScreenLog::FramePresented(const engine::Runtime& runtime) {
  const KelUIController* ui = KelUIController::Instance();
  if (!ui) return;
  Follow(ui->CurrentPanel(), _panel, runtime);
  Follow(ui->CurrentPopup(), _popup, runtime);
}

void ScreenLog::Follow(KelUIFrameBase* frame, engine::Ref<KelUIFrameBase>& shown,
                       const engine::Runtime& runtime) {
  if (!frame || frame->State() != KelUIFrameBase::FrameState::Open) {
    shown.Reset();  // so the same frame opened again is told again
    return;
  }
  if (shown.Get() == frame) return;
  shown = frame;
  const std::string key = frame->ContextKey();
  const engine::TimeState& time = runtime.time();
  engine::Log::Info(fmt::format("screen open: {} at game second {:.2f}, frame {}", key, time.time,
                                time.frameCount));
  if (key != kMainMenu || _mainMenuReached) return;
  _mainMenuReached = true;
  const auto elapsed = std::chrono::steady_clock::now() - _start;
  engine::Log::Info(fmt::format(
      "first interactive frame: the main menu, frame {}, {} ms after start", time.frameCount,
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

}  // namespace vantaro::app
