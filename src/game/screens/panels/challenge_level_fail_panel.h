#pragma once
// After a lost challenge level: the kind's icon, then as the bonus fail panel: try it again
// for a rewarded advertisement, or skip it (level_fail_panel.h).
#include <string>

#include "engine/core/object.h"
#include "src/game/data/enumerations.h"
#include "src/game/screens/panels/level_fail_panel.h"
#include "src/ui_frames/kel_frame_parameter_base.h"

namespace vantaro {

class ChallengeLevelFailPanel;

class ChallengeLevelFailPanelParameters : public KelFrameParameters<ChallengeLevelFailPanel> {
 public:
  ChallengeLevelFailPanelParameters(KelLevelBehaviourBase* failedLevel,
                                    ChallengeLevelType challengeLevelType)
      : level(failedLevel), ChallengeLevelType(challengeLevelType) {}
  engine::Ref<KelLevelBehaviourBase> level;
  vantaro::ChallengeLevelType ChallengeLevelType;
};

class ChallengeLevelFailPanel : public LevelFailPanel {
 public:
  static constexpr const char* TryAgainAdReason = "challenge_level_try_again";

  // Designer-set.
  engine::Ref<engine::Image> _challengeTypeImage;
  engine::Ref<engine::Image> _tryAgainButtonFillImage;  // the countdown ring

  static void Describe(engine::FieldList<ChallengeLevelFailPanel>& fields);

  void OnRewardedTryAgainButtonClick() { TryAgainForRewardedAd(); }

 protected:
  void DoBeforeOpening() override;
  engine::Image* CountdownFill() const override { return _tryAgainButtonFillImage.Get(); }
  std::string TryAgainReason() const override { return TryAgainAdReason; }
  KelLevelBehaviourBase* ParametersLevel() const override;
};

}  // namespace vantaro
