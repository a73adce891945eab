#pragma once
// Shown from start-up until the external services have started: a bar that fills with the
// start-up progress, and a small car that drives along it, its tyres turning with the distance.
#include "engine/core/object.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Image;
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class LoadingPanel : public KelPanelBase {
 public:
  static constexpr float ScreenEdgeGap = 80.0f;
  static constexpr float CarTireCircumference = 81.64f;  // canvas units per turn

  // Designer-set.
  engine::Ref<engine::Image> progressBarFillImage;
  engine::Ref<engine::RectTransform> progressCar;  // anchored at the left edge
  engine::Ref<engine::RectTransform> progressCarFrontTire;
  engine::Ref<engine::RectTransform> progressCarBackTire;

  static void Describe(engine::FieldList<LoadingPanel>& fields);

  void Initialize() override;
  // Progress as a fraction 0..1 of the start-up wait.
  void OnProgress(float progress);
  float CarPathLength() const { return _carPathLength; }

 protected:
  void DoBeforeOpening() override;

 private:
  void MeasurePath();

  float _carPathLength = 0;
};

}  // namespace vantaro
