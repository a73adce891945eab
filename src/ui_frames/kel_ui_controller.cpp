/*
 * Gathers the panels, popups and crossfade below its entity, hides the frames, and routes open
 * requests by key into two separate queues. Initialize has to come first, because the queues find
 * no frame until SetFrames has filled them. An open call passes through Request, which resolves
 * the key to a frame; the queue then opens it or lets it wait. The queues report back through the
 * hooks set in the constructor, which raise PanelClosed and switch the popup backdrop.
 */
#include "src/ui_frames/kel_ui_controller.h"

#include <fmt/format.h>

#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/logger/kel_logger.h"
#include "src/ui_frames/crossfade_behaviour.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<KelUIController> kKelUIControllerComponent{
    "KelUIController"};

void KelUIController::Describe(engine::FieldList<KelUIController>& fields) {
  fields.Add("_mainCanvasRectTransform", &KelUIController::_mainCanvasRectTransform)
      .Add("popupBackgroundBlocker", &KelUIController::popupBackgroundBlocker);
}

// The queue runs `closed` while the panel is still current, so a panel requested by a PanelClosed
// listener waits behind earlier requests. It runs `cleared` before serving the next popup, so
// between two queued popups the backdrop goes off and returns with the second one's OpenStarted.
KelUIController::KelUIController()
    : _panels(*this, {.openStarted = {},
                      .closed = [this](KelPanelBase& panel) { PanelClosed.Raise(panel); },
                      .cleared = {}}),
      _popups(*this, {.openStarted = [this](KelPopupBase&) { SetBlockerShown(true); },
                      .closed = {},
                      .cleared = [this] { SetBlockerShown(false); }}) {}

namespace {

template <class TFrame>
std::vector<TFrame*> InitializeAndHide(engine::Entity& root) {
  std::vector<TFrame*> frames;
  root.GetComponentsInChildren(frames, /*includeInactive=*/true);
  // Two passes: each frame is initialized before the first one is hidden here, so no Initialize
  // runs after this function has begun switching frames off.
  for (TFrame* frame : frames) frame->Initialize();
  for (TFrame* frame : frames) frame->entity().SetActive(false);
  return frames;
}

}  // namespace

void KelUIController::Initialize() {
  if (_initialized) {
    ComponentExtensions::KelLog(*this, "Initialize called again; ignored.",
                                KelLogger::LogType::Warning);
    return;
  }
  // Set before the work, so an Initialize call made from a frame's own Initialize is ignored
  // instead of starting the search again.
  _initialized = true;
  FindCrossfade();
  _panels.SetFrames(InitializeAndHide<KelPanelBase>(entity()));
  _popups.SetFrames(InitializeAndHide<KelPopupBase>(entity()));
  SetBlockerShown(false);
}

void KelUIController::FindCrossfade() {
  std::vector<CrossfadeBehaviour*> found;
  entity().GetComponentsInChildren(found, /*includeInactive=*/true);
  if (found.empty()) {
    KelLogger::Log(
        "There is no crossfade object on the UI Controller. One crossfade object is needed.",
        KelLogger::LogType::Error);
    return;
  }
  // With several candidates none is picked: _crossFadeObject stays empty, exactly as when none is
  // found.
  if (found.size() > 1) {
    KelLogger::Log(
        "There are more than one crossfade object on the UI Controller. Only one crossfade object "
        "is needed.",
        KelLogger::LogType::Error);
    return;
  }
  _crossFadeObject = found.front();
  _crossfadeSubscription =
      found.front()->Toggled.Subscribe(this, [this](bool on) { CrossfadeToggled.Raise(on); });
}

void KelUIController::OnDestroy() {
  // The forwarding handler captures this controller, so it must not outlast it on the crossfade's
  // event.
  if (CrossfadeBehaviour* crossfade = _crossFadeObject.Get()) {
    crossfade->Toggled.UnSubscribe(_crossfadeSubscription);
  }
}

engine::Vec2 KelUIController::MainCanvasSize() const {
  // The designer-set rectangle wins; the engine's own main canvas is asked only when there is
  // none.
  if (const engine::RectTransform* rect = _mainCanvasRectTransform.Get()) return rect->Size();
  return engine::MainCanvasSize(runtime());
}

template <class TFrame>
void KelUIController::Request(FrameQueue<TFrame>& queue, std::string_view kind,
                              std::string_view name,
                              std::shared_ptr<KelFrameParameterBase> parameters) {
  // A record's key takes precedence over `name`, which is why the WithParameters calls pass no
  // name: a GameOverPanelParameters record looks up "GameOverPanel". It is read here because the
  // record is moved away below.
  const std::string key = parameters ? parameters->FrameKey() : std::string(name);
  TFrame* frame = queue.Find(key);
  if (!frame) {
    ComponentExtensions::KelLog(*this,
                                fmt::format("There is no {} with the key \"{}\".", kind, key),
                                KelLogger::LogType::Error);
    return;
  }
  queue.Request(*frame, std::move(parameters));
}

void KelUIController::OpenPanelWithName(std::string_view contextKey) {
  Request(_panels, "panel", contextKey, nullptr);
}

void KelUIController::OpenPanelWithParameters(
    std::shared_ptr<KelFrameParameterBase> panelParameters) {
  Request(_panels, "panel", "", std::move(panelParameters));
}

void KelUIController::CloseCurrentPanel() { _panels.CloseCurrent(); }

KelPanelBase* KelUIController::FindPanel(std::string_view keyword) const {
  return _panels.Find(keyword);
}

void KelUIController::OpenPopupWithName(std::string_view contextKey) {
  Request(_popups, "popup", contextKey, nullptr);
}

void KelUIController::OpenPopupWithParameters(
    std::shared_ptr<KelFrameParameterBase> popupParameters) {
  Request(_popups, "popup", "", std::move(popupParameters));
}

void KelUIController::CloseCurrentPopup() { _popups.CloseCurrent(); }

void KelUIController::SetBlockerShown(bool shown) {
  if (engine::RectTransform* blocker = popupBackgroundBlocker.Get())
    blocker->entity().SetActive(shown);
}

// Without a crossfade neither callback runs, so a caller must not count on them to carry the game
// forward.
void KelUIController::DoCrossfadeTransition(std::function<void()> doAfterCrossfadeEnabled,
                                            std::function<void()> doAfterCrossfadeDisabled) {
  if (CrossfadeBehaviour* crossfade = _crossFadeObject.Get()) {
    crossfade->DoTransition(std::move(doAfterCrossfadeEnabled),
                            std::move(doAfterCrossfadeDisabled));
  }
}

}  // namespace vantaro
