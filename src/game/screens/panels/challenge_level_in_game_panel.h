#pragma once
// The HUD of a challenge level: the countdown as minutes and seconds ("00:40"), the kind's
// icon and the level number. The menu opens it instead of the in-game panel on challenge
// levels; it listens to the level's countdown from the end of its opening to the start of its
// closing, and stops listening once the countdown shows zero.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/game/data/enumerations.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Image;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ChallengeLevelInGamePanel;

// A level that counts a challenge down: the seconds left, once a second. The game's level
// is one.
class ChallengeCountdownSource {
 public:
  virtual ~ChallengeCountdownSource() = default;
  virtual engine::Event<float>& ChallengeCountdown() = 0;
  virtual ChallengeLevelType KindOfChallenge() const = 0;
};

class ChallengeLevelInGamePanelParameters : public KelFrameParameters<ChallengeLevelInGamePanel> {
 public:
  explicit ChallengeLevelInGamePanelParameters(KelLevelBehaviourBase* playedLevel)
      : level(playedLevel) {}
  engine::Ref<KelLevelBehaviourBase> level;  // weak: the level may be gone before the HUD
};

class ChallengeLevelInGamePanel : public KelPanelBase {
 public:
  // Designer-set.
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Image> _challengeTypeImage;  // optional
  engine::Ref<engine::Text> levelText;             // optional

  static void Describe(engine::FieldList<ChallengeLevelInGamePanel>& fields);

  // Whole seconds as "mm:ss": 75 shows 01:15, 600 shows 10:00.
  static std::string FormatSeconds(int seconds);
  // What the countdown shows for the seconds left: they are rounded up, so 59.2 shows 01:00.
  static std::string FormatRemaining(float remainingTimeInSeconds);

  void OnCountdownUpdated(float remainingTimeInSeconds);
  bool IsListening() const { return _listeningTo != nullptr; }

 protected:
  void DoBeforeOpening() override;
  void DoAfterOpening() override;
  void DoBeforeClosing() override;
  void OnDestroy() override;

 private:
  ChallengeCountdownSource* Source() const;
  void StopListening();

  engine::Event<float>* _listeningTo = nullptr;
  engine::Ref<KelLevelBehaviourBase> _listenedLevel;
};

}  // namespace vantaro
