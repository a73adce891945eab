/*
 * Turns start-up progress into a bar fill, a car position and a wheel angle. Opening measures the
 * path, puts the car at its start and follows the manager's progress while the panel is open. Each
 * report sets all three from the fraction alone, so nothing accumulates and a skipped or repeated
 * report does no harm. The reports rely on the path length measured beforehand.
 */
#include "src/game/screens/panels/loading_panel.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<LoadingPanel> kLoadingPanelComponent{"LoadingPanel"};

void LoadingPanel::Describe(engine::FieldList<LoadingPanel>& fields) {
  KelPanelBase::Describe(fields);
  fields.Add("progressBarFillImage", &LoadingPanel::progressBarFillImage)
      .Add("progressCar", &LoadingPanel::progressCar)
      .Add("progressCarFrontTire", &LoadingPanel::progressCarFrontTire)
      .Add("progressCarBackTire", &LoadingPanel::progressCarBackTire);
}

void LoadingPanel::Initialize() {
  // Measured here too, so that CarPathLength() has a value before the first opening.
  MeasurePath();
  KelPanelBase::Initialize();
}

void LoadingPanel::MeasurePath() {
  const KelUIController* controller = KelUIController::Instance();
  const engine::Vec2 canvas =
      controller ? controller->MainCanvasSize() : engine::MainCanvasSize(runtime());
  // The gap is left at both ends: a canvas 1080 wide gives 1080 - 2 * 80 = 920 units to drive.
  _carPathLength = canvas.x - 2 * ScreenEdgeGap;
}

void LoadingPanel::DoBeforeOpening() {
  MeasurePath();  // the window may have changed since start-up
  if (engine::RectTransform* car = progressCar.Get()) {
    car->SetAnchoredPosition({ScreenEdgeGap, car->AnchoredPosition().y});
  }
  if (VantaroGameManager* manager = VantaroGameManager::Instance()) {
    SubscribeWhileOpen(manager, manager->InitializationPercentage,
                       [this](float progress) { OnProgress(progress); });
  }
  KelPanelBase::DoBeforeOpening();
}

void LoadingPanel::OnProgress(float progress) {
  if (engine::Image* fill = progressBarFillImage.Get()) fill->SetFillAmount(progress);
  // At progress 0.5 on a 920 path the car has driven 460, stands at x = 540, and its wheels have
  // turned about 5.6 times.
  const float driven = _carPathLength * progress;
  if (engine::RectTransform* car = progressCar.Get()) {
    car->SetAnchoredPosition({driven + ScreenEdgeGap, car->AnchoredPosition().y});
  }
  // Clockwise, one turn per circumference driven.
  const float wheelDegrees = -360.0f * driven / CarTireCircumference;
  for (const engine::Ref<engine::RectTransform>& tire :
       {progressCarBackTire, progressCarFrontTire}) {
    if (engine::RectTransform* t = tire.Get()) t->SetZRotation(wheelDegrees);
  }
}

}  // namespace vantaro
