/*
 * Starts UI frame animations on a panel in the shipped UI root and checks the frame at fixed
 * moments: on return from the start, halfway, inside the after step and once the duration has
 * passed. Most tests go through Animate, whose callbacks write what they saw into the fixture's
 * fields, and TickSeconds then moves the clock. The last two tests drive the same animations
 * through the frame's own Open and Close and through the controller. Easing is linear in the
 * direct calls, so a value halfway through lies near the middle of its range.
 */
#include "src/ui_frames/ui_tween_animations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/src/ui_frames/ui_frames_fixture.h"

namespace vantaro::testing {
namespace {

using Animation = UITweenAnimations::AnimationTypes;
using Direction = UITweenAnimations::SlideAnimationDirection;
using engine::Vec2;
using engine::Vec3;

constexpr float kDuration = 0.2f;

class UITweenAnimationsTest : public UiFramesFixture {
 protected:
  // The panel has to be in the tree before Initialize, which hides it, so each test starts with a
  // closed frame.
  void SetUp() override {
    menu = Add<MenuPanel>("Menu");
    controller().Initialize();
  }

  // Runs DoAnimate on the menu and notes, when the after step runs, whether the frame was
  // active and where it was.
  void Animate(bool opening, Animation type) {
    // Only the after step's results are reset. beforeCalls keeps counting over an opening and the
    // closing that follows, so a test that checks it resets it itself.
    afterCalls = 0;
    activeAtAfter = false;
    UITweenAnimations::DoAnimate(
        *menu, kDuration, opening, [this] { ++beforeCalls; },
        [this] {
          ++afterCalls;
          // Read inside the callback because an animated closing hides the frame and puts it back
          // at rest right after this returns. A test looking after the ticks would see only the
          // restored values.
          activeAtAfter = menu->entity().ActiveSelf();
          positionAtAfter = rect().AnchoredPosition();
          scaleAtAfter = menu->transform().LocalScale();
        },
        type, engine::Ease::Linear);
  }
  engine::RectTransform& rect() { return *engine::RectTransform::Of(menu->entity()); }
  bool Active() const { return menu->entity().ActiveSelf(); }

  MenuPanel* menu = nullptr;
  int beforeCalls = 0;
  int afterCalls = 0;
  bool activeAtAfter = false;
  Vec2 positionAtAfter{0, 0};
  Vec3 scaleAtAfter{0, 0, 0};
};

const Animation kEveryType[] = {
    Animation::None,     Animation::ShrinkToCenter, Animation::FadeInOut,  Animation::SlideLeft,
    Animation::SlideTop, Animation::SlideRight,     Animation::SlideBottom};

TEST_F(UITweenAnimationsTest, EveryKindShowsOpensAndHidesAfterClosing) {
  for (Animation type : kEveryType) {
    SCOPED_TRACE(static_cast<int>(type));
    // With None the after step has already run when DoAnimate returns, so its count is 1 before
    // any tick. The other kinds still show 0 there and reach 1 only through the ticks.
    const bool instant = type == Animation::None;
    beforeCalls = 0;

    Animate(/*opening=*/true, type);
    EXPECT_EQ(beforeCalls, 1);
    EXPECT_TRUE(Active());
    EXPECT_EQ(afterCalls, instant ? 1 : 0);
    // The extra 0.05 s carries the clock past the end of the animation. The count must still be 1
    // then, so a second call of the after step would fail here.
    TickSeconds(kDuration + 0.05);
    EXPECT_EQ(afterCalls, 1);
    EXPECT_TRUE(Active());

    Animate(/*opening=*/false, type);
    EXPECT_EQ(beforeCalls, 2);
    EXPECT_EQ(afterCalls, instant ? 1 : 0);
    TickSeconds(kDuration + 0.05);
    EXPECT_EQ(afterCalls, 1);
    // None hides before the after step, the animations only once it has returned.
    EXPECT_EQ(activeAtAfter, !instant);
    EXPECT_FALSE(Active());
  }
}

TEST_F(UITweenAnimationsTest, SlidesEnterAndLeaveFullyOutsideTheCanvasOnTheirSide) {
  struct Case {
    Animation type;
    Vec2 side;  // the direction in which the frame lies off-screen
  };
  // Anchored positions grow to the right and upwards, so the top side is +1 on y and the bottom
  // side -1.
  const Case cases[] = {{Animation::SlideLeft, {-1, 0}},
                        {Animation::SlideTop, {0, 1}},
                        {Animation::SlideRight, {1, 0}},
                        {Animation::SlideBottom, {0, -1}}};
  const engine::Rect canvas{{0, 0}, {1080, 1920}};
  // Bounds that only touch an edge of the canvas count as outside, as nothing of them overlaps it.
  auto outside = [&](const engine::Rect& r) {
    return r.max.x <= canvas.min.x || r.min.x >= canvas.max.x || r.max.y <= canvas.min.y ||
           r.min.y >= canvas.max.y;
  };
  // About 2202.9 for 1080 x 1920. SlideLeft therefore starts near (-2202.9, 0), far enough to
  // clear a frame as large as the canvas.
  const float diagonal = std::hypot(1080.0f, 1920.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Animate(true, c.type);
    const Vec2 start = rect().AnchoredPosition();
    EXPECT_NEAR(start.x, c.side.x * diagonal, 0.5f);
    EXPECT_NEAR(start.y, c.side.y * diagonal, 0.5f);
    EXPECT_TRUE(outside(rect().CanvasBounds()));
    TickSeconds(kDuration + 0.05);
    EXPECT_EQ(rect().AnchoredPosition(), Vec2(0, 0));

    Animate(false, c.type);
    TickSeconds(kDuration + 0.05);
    // The closing has to end at the point where the opening began. It is compared through the
    // noted position, since the frame is back at (0, 0) by now.
    EXPECT_NEAR(positionAtAfter.x, start.x, 0.01f);
    EXPECT_NEAR(positionAtAfter.y, start.y, 0.01f);
    // Hidden, and back where it rests.
    EXPECT_FALSE(Active());
    EXPECT_EQ(rect().AnchoredPosition(), Vec2(0, 0));
  }
}

TEST_F(UITweenAnimationsTest, OffScreenPointsLieAtTheDiagonalAtEachDirectionsAngle) {
  struct Case {
    Direction direction;
    float degrees;
  };
  // TopLeft at 135 degrees gives about (-353.6, 353.6) for the diagonal of 500. The last two rows,
  // the casts of 8 and -1, expect 0 degrees and so the same point as Right.
  const Case cases[] = {{Direction::BottomLeft, 225},   {Direction::Left, 180},
                        {Direction::TopLeft, 135},      {Direction::Top, 90},
                        {Direction::TopRight, 45},      {Direction::Right, 0},
                        {Direction::BottomRight, 315},  {Direction::Bottom, 270},
                        {static_cast<Direction>(8), 0}, {static_cast<Direction>(-1), 0}};
  const Vec2 canvas{300, 400};  // diagonal 500
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    EXPECT_EQ(UITweenAnimations::AngleOf(c.direction), c.degrees);
    const Vec2 point = UITweenAnimations::OffScreenPoint(c.direction, canvas);
    const float radians = c.degrees * 0.017453292f;
    EXPECT_NEAR(point.x, 500 * std::cos(radians), 1e-3f);
    EXPECT_NEAR(point.y, 500 * std::sin(radians), 1e-3f);
  }
}

TEST_F(UITweenAnimationsTest, SlideDistanceFollowsTheCanvasAfterAResize) {
  // The size changes after Initialize, so a distance kept from then, about 2202.9, would fail
  // against the expected 2577.2 or so.
  engine::Screen::SetSize(1080, 2340);  // a taller phone: the width-matched canvas grows
  Animate(true, Animation::SlideTop);
  EXPECT_NEAR(rect().AnchoredPosition().y, std::hypot(1080.0f, 2340.0f), 0.5f);
}

TEST_F(UITweenAnimationsTest, ShrinkToCenterGrowsFromZeroAndShrinksBackToZero) {
  // The second round opens a frame whose last closing ran down to scale zero, and it must still
  // grow to full size.
  for (int round = 0; round < 2; ++round) {
    Animate(true, Animation::ShrinkToCenter);
    EXPECT_EQ(menu->transform().LocalScale(), Vec3(0));
    TickSeconds(kDuration / 2);
    const float halfway = menu->transform().LocalScale().x;
    // Linear easing puts the scale near 0.5 here. The bounds are wide because time advances in
    // whole ticks.
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    TickSeconds(kDuration);
    EXPECT_EQ(menu->transform().LocalScale(), Vec3(1));

    Animate(false, Animation::ShrinkToCenter);
    TickSeconds(kDuration + 0.05);
    EXPECT_EQ(scaleAtAfter, Vec3(0));
    EXPECT_FALSE(Active());
  }
}

TEST_F(UITweenAnimationsTest, FadeInOutRunsTheFramesCanvasGroupBetweenZeroAndOne) {
  // The panel starts without a CanvasGroup, so the one found after the opening was added by the
  // fade.
  ASSERT_EQ(menu->GetComponent<engine::CanvasGroup>(), nullptr);
  Animate(true, Animation::FadeInOut);
  auto* group = menu->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Alpha(), 0.0f);
  TickSeconds(kDuration + 0.05);
  EXPECT_EQ(group->Alpha(), 1.0f);

  // Starts at a value no fade reaches, so a callback that never ran could not pass as alpha 0.
  float alphaAtAfter = -1;
  UITweenAnimations::DoAnimate(
      *menu, kDuration, false, [] {}, [&] { alphaAtAfter = group->Alpha(); }, Animation::FadeInOut,
      engine::Ease::Linear);
  TickSeconds(kDuration / 2);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.1f);
  TickSeconds(kDuration);
  EXPECT_EQ(alphaAtAfter, 0.0f);
  EXPECT_FALSE(Active());
}

TEST_F(UITweenAnimationsTest, AnOpeningOfAnotherKindShowsTheFrameWhole) {
  for (Animation closing :
       {Animation::ShrinkToCenter, Animation::FadeInOut, Animation::SlideLeft}) {
    SCOPED_TRACE(static_cast<int>(closing));
    menu->ClosingAnimationType = closing;
    menu->Open();
    // Opening still uses None here and is complete at once, so the closing can follow without a
    // tick in between.
    menu->Close();
    TickSeconds(menu->closingAnimationDuration + 0.05);
    ASSERT_FALSE(Active());
    menu->Open();  // with None
    EXPECT_EQ(menu->transform().LocalScale(), Vec3(1));
    EXPECT_EQ(rect().AnchoredPosition(), Vec2(0, 0));
    // The panel has no group until the FadeInOut round adds one. That group stays for the
    // SlideLeft round, where its alpha is checked as well.
    const auto* group = menu->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(group == nullptr || group->Alpha() == 1.0f);
    // Closing with None needs no ticks, so the next round starts from a hidden frame.
    menu->ClosingAnimationType = Animation::None;
    menu->Close();
  }
}

// The waiting second request reopens the panel from within the end of its own closing. An animated
// closing hides the frame after its after step returns, so that late hide must not hit the frame
// that has just been reopened.
TEST_F(UITweenAnimationsTest, AFrameReopenedWhenItsClosingEndsStaysShown) {
  menu->OpeningAnimationType = Animation::ShrinkToCenter;
  menu->ClosingAnimationType = Animation::ShrinkToCenter;
  controller().OpenPanelWithName("MenuPanel");
  controller().OpenPanelWithName("MenuPanel");  // its own key again: served from its Closed
  TickSeconds(0.3);
  controller().CloseCurrentPanel();
  TickSeconds(0.3);
  EXPECT_EQ(controller().CurrentPanel(), menu);
  EXPECT_TRUE(Active());
  TickSeconds(0.3);
  EXPECT_EQ(menu->State(), KelUIFrameBase::FrameState::Open);
  EXPECT_TRUE(Active());
  EXPECT_EQ(menu->transform().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace vantaro::testing
