// The leaderboard popup on its template: the player's row grows while the rivals scroll past and
// bursts its stars as it shrinks back; its name can be edited only once the climb is shown, and
// the edit is stored as typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/popups/kel_leaderboard_popup.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

class LeaderboardPopupTest : public ScreensFixture {
 protected:
  KelLeaderboardPopup& popup() { return Screen<KelLeaderboardPopup>(); }
  // Every entry gets the same rival name and the first is then given the player's. The names
  // therefore cannot tell the rivals apart, and the tests go by position and rank text.
  void Open(int oldRank, int newRank) {
    auto record = std::make_shared<KelLeaderboardPopupParameters>();
    for (auto& entry : record->LeaderboardEntries) entry.PlayerName = "Rival Name";
    record->LeaderboardEntries[0].PlayerName = player().GetPlayerName();
    record->OldRank = oldRank;
    record->NewRank = newRank;
    record->NewScore = 50;
    ui().OpenPopupWithParameters(record);
  }
  float RowScale() { return popup().playerListElement->entity().transform().LocalScale().x; }
  // Takes the highest alpha of all stars, so zero means that none of them can be seen any more.
  float BrightestStar() {
    float alpha = 0;
    for (const auto& star : popup()._stars) alpha = std::max(alpha, star->Alpha());
    return alpha;
  }
};

TEST_F(LeaderboardPopupTest, TheRowGrowsBurstsItsStarsAndThenItsNameCanBeEditedAndIsStored) {
  player().SetPlayerName("user1234567");
  Open(120, 100);  // a 1.2 s climb
  engine::InputField& name = *popup()._playerNameInput.Get();
  // The row grows and shrinks again before the stars shine, so its largest scale has to be
  // collected frame by frame. Read after the wait, it would already be back at 1.
  float grownTo = 0, starsShone = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        grownTo = std::max(grownTo, RowScale());
        starsShone = std::max(starsShone, BrightestStar());
        if (!popup().nextButton->entity().ActiveInHierarchy()) {
          EXPECT_TRUE(name.ReadOnly()) << "no edit while the rows scroll";
        }
        return starsShone > 0.5f;
      },
      6));
  EXPECT_NEAR(grownTo, KelLeaderboardPopup::PlayerRowGrownScale, 0.01f);
  EXPECT_NEAR(RowScale(), 1.0f, 0.01f) << "back to its size when the stars burst";
  EXPECT_TRUE(popup().nextButton->entity().ActiveInHierarchy());
  EXPECT_FALSE(name.ReadOnly());
  EXPECT_FLOAT_EQ(popup()._pencilImage->Alpha(), 1);
  Seconds(KelLeaderboardPopup::StarAnimationDuration + 0.1);
  EXPECT_FLOAT_EQ(BrightestStar(), 0) << "the stars are gone again";

  name.SetText("<b>Speedy</b>");
  // The end of editing is raised by hand, as the field would do when typing ends. The markup in
  // the name must reach storage unchanged.
  name.onEndEdit.Raise(name.GetText());
  EXPECT_EQ(player().GetPlayerName(), "<b>Speedy</b>") << "stored as typed, shown as plain text";
}

TEST_F(LeaderboardPopupTest, AfterTheClimbTheRowsFromThePlayerDownMoveOneRowAndOneRankLower) {
  struct Case {
    int oldRank, newRank;
  };
  // The cases cover a long climb of 20 ranks, one that ends next to the top at rank 2, and the
  // shortest one of a single rank.
  for (const Case c : {Case{120, 100}, Case{30, 2}, Case{12, 11}}) {
    SCOPED_TRACE(::testing::Message() << c.oldRank << " to " << c.newRank);
    Open(c.oldRank, c.newRank);
    ASSERT_TRUE(RunUntil([&] { return popup().nextButton->entity().ActiveInHierarchy(); }, 6));
    // The next button shows before the rows have settled, so the gap and the movement that follow
    // it are waited out before any position is read.
    Seconds(KelLeaderboardPopup::PlayerElementClampingStartGap +
            KelLeaderboardPopup::PlayerElementClampingTime + 0.1);
    const float playerY = popup().playerListElement->AnchoredPosition().y;
    int below = 0;
    for (std::size_t i = 0; i < popup().rivalListElements.size(); ++i) {
      const engine::RectTransform& row = *popup().rivalListElements[i].Get();
      if (!row.entity().ActiveSelf()) continue;
      // Positive for a row below the player's and negative for one above, since y grows upwards.
      const float gap = playerY - row.AnchoredPosition().y;
      EXPECT_GE(std::fabs(gap), KelLeaderboardPopup::ListElementHeight - 0.5f)
          << "row " << i << " lies under the player's";
      const std::string rank = popup()._rivalRankTexts[i]->GetText();
      // After a climb from 120 to 100 the row one height below must read #101 and the one directly
      // above #99. Rows further away are checked only for not overlapping the player's.
      if (std::fabs(gap - KelLeaderboardPopup::ListElementHeight) < 0.5f) {
        EXPECT_EQ(rank, "#" + std::to_string(c.newRank + 1));
        ++below;
      } else if (std::fabs(gap + KelLeaderboardPopup::ListElementHeight) < 0.5f) {
        EXPECT_EQ(rank, "#" + std::to_string(c.newRank - 1));
      }
    }
    EXPECT_EQ(below, 1) << "one rival right below the player";
    // Leaves the popup through its next button, so the following case opens it anew.
    popup().nextButton->onClick.Raise();
    Seconds(1);
  }
}

}  // namespace
}  // namespace vantaro::testing
