#pragma once
// After a won level: the player's row among nine rival rows. The rivals scroll past while the
// player's rank counts from the old rank to the new and the score counts up, the player's row
// grown a little; as it shrinks back a few stars burst out of it. Then the player may edit
// their name in the row (the pencil shows it) and "Continue" closes it and the level goes on.
// Ranks, names and flags come from the leaderboard's record.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/leaderboard/kel_leaderboard_popup_parameters.h"
#include "src/leaderboard/leaderboard_popup_rows.h"
#include "src/ui_frames/kel_popup_base.h"

namespace engine {
class Button;
class Entity;
class Image;
class InputField;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class KelLeaderboardPopup : public KelPopupBase {
 public:
  static constexpr float MinAnimationTime = 1.0f;
  static constexpr float MaxAnimationTime = 3.0f;
  static constexpr float PlayerElementClampingTime = 0.2f;
  static constexpr float PlayerElementClampingStartGap = 0.25f;
  static constexpr float ListElementHeight = 74.0f;
  static constexpr int FlagStripeCount = 3;
  static constexpr float PlayerRowGrownScale = 1.1f;
  static constexpr float StarAnimationDuration = 2.0f;
  static constexpr float StarTravel = 5.0f;  // beyond its own place, along its up direction

  // Designer-set.
  engine::Ref<engine::RectTransform> playerListElement;
  engine::Ref<engine::Text> _playerRankText;
  engine::Ref<engine::Text> _playerNameText;
  engine::Ref<engine::Text> _playerScoreText;
  std::vector<engine::Ref<engine::RectTransform>> rivalListElements;  // nine, top to bottom
  std::vector<engine::Ref<engine::Text>> _rivalRankTexts;
  std::vector<engine::Ref<engine::Text>> _rivalNameTexts;
  std::vector<engine::Ref<engine::Image>> _rivalFlagStripes;  // three a row
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::InputField> _playerNameInput;  // over the name: edits the stored name
  engine::Ref<engine::Image> _pencilImage;           // shown while the name can be edited
  std::vector<engine::Ref<engine::Image>> _stars;    // around the player's row, hidden at rest

  static void Describe(engine::FieldList<KelLeaderboardPopup>& fields);

  void Initialize() override;
  void Update() override;

  // The scroll time for a climb: 3 s for 50 ranks, within [1, 3] s.
  static float AnimationTimeFor(int oldRank, int newRank);
  // How far the rows have moved after `seconds` of the opening (quartic ease-out).
  static float DisplacementAt(float seconds, float animationTime, int oldRank, int newRank);

 protected:
  void DoBeforeOpening() override;
  void DoAfterOpening() override;
  void DoAfterClosing() override;
  void ResetFrame() override;

 private:
  struct RivalRow {
    float initialTopMargin = 0;
    int lap = 0;
    int startingRank = 0;
    int shownRank = 0;
  };
  void FillRival(int row, int rank);
  void PlaceRivals(float displacement);
  void ShowRank(int row, int rank);
  void FinishAnimation();
  void ShiftRowsBelowThePlayer();
  void ToggleNameInputArea(bool enabled);
  void GrowPlayerRow();
  void PlayStarAnimation();
  void OnNameEdited(const std::string& name);

  std::shared_ptr<KelLeaderboardPopupParameters> _kelLeaderboardPopupParameters;
  std::vector<RivalRow> _rows;
  float _playerInitialX = 0;
  std::vector<engine::Vec2> _starPositions;  // each star's place at rest
  engine::Vec3 _initialStarScale{1, 1, 1};
  int _playerElementPositionIndex = 0;
  int _hiddenElement = -1;
  float _animationTime = MinAnimationTime;
  float _elapsed = 0;
  bool _animating = false;
};

}  // namespace vantaro
