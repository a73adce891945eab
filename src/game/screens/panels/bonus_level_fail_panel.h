#pragma once
// After a lost bonus level: try it again for a rewarded advertisement, or skip it
// (level_fail_panel.h).
#include <string>

#include "engine/core/object.h"
#include "src/game/screens/panels/level_fail_panel.h"
#include "src/ui_frames/kel_frame_parameter_base.h"

namespace vantaro {

class BonusLevelFailPanel;

class BonusLevelFailPanelParameters : public KelFrameParameters<BonusLevelFailPanel> {
 public:
  explicit BonusLevelFailPanelParameters(KelLevelBehaviourBase* failedLevel) : level(failedLevel) {}
  engine::Ref<KelLevelBehaviourBase> level;
};

class BonusLevelFailPanel : public LevelFailPanel {
 public:
  static constexpr const char* TryAgainAdReason = "bonus_level_try_again";

  engine::Ref<engine::Image> _revieveButtonFillImage;  // designer-set: the countdown ring

  static void Describe(engine::FieldList<BonusLevelFailPanel>& fields);

  void OnRewardedReviveButtonClick() { TryAgainForRewardedAd(); }

 protected:
  engine::Image* CountdownFill() const override { return _revieveButtonFillImage.Get(); }
  std::string TryAgainReason() const override { return TryAgainAdReason; }
  KelLevelBehaviourBase* ParametersLevel() const override;
};

}  // namespace vantaro
