#pragma once
// Before a challenge level: the kind's icon and task, the coins a win pays ("+150") and a play
// button. Play closes it; once it has closed the level's callback opens the main menu.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "src/game/data/enumerations.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ChallengeLevelStartPanel;

class ChallengeLevelStartPanelParameters : public KelFrameParameters<ChallengeLevelStartPanel> {
 public:
  ChallengeLevelStartPanelParameters(std::function<void()> afterClosing,
                                     KelLevelBehaviourBase* startingLevel,
                                     ChallengeLevelType challengeLevelType)
      : doAfterClosing(std::move(afterClosing)),
        level(startingLevel),
        ChallengeLevelType(challengeLevelType) {}
  std::function<void()> doAfterClosing;  // run when the panel has closed
  engine::Ref<KelLevelBehaviourBase> level;
  vantaro::ChallengeLevelType ChallengeLevelType;
};

class ChallengeLevelStartPanel : public KelPanelBase {
 public:
  // Designer-set.
  engine::Ref<engine::Image> _challengeTypeImage;
  engine::Ref<engine::Text> _coinAmountText;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Text> _challengeTaskText;  // optional: what the kind asks of the player

  static void Describe(engine::FieldList<ChallengeLevelStartPanel>& fields);

  // "+{0}" with the kind's reward.
  static std::string RewardText(int coinRewardAmount);
  // What each kind asks of the player.
  static std::string TaskKeyword(ChallengeLevelType type);

  void Initialize() override;
  void OnPlayButtonClicked();

 protected:
  void DoBeforeOpening() override;
  void DoAfterClosing() override;
};

}  // namespace vantaro
