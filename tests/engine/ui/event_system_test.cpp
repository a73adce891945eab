/*
 * Builds small UI scenes and checks which widget the pointer reaches and whether a press becomes a
 * click. A test makes canvases and widgets through the shared fixture, then acts with Tap or sets
 * the pointer and ticks the runtime by hand, and reads click counters or widget state. Pointer
 * changes are picked up by a tick, so tests that set it by hand must tick before checking the
 * result. Switching input off or making a button not interactable is checked at once, with no tick
 * between. Widgets are placed by centre and size, measured from a corner of their parent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using EventSystemTest = UiFixture;

// Serves both as a place on the canvas and as a screen point to tap, which needs a screen where
// one canvas unit is one pixel.
const Vec2 kCenter{540, 960};

// Two buttons under the same point: "A" (400 wide, first) and "B" (200 wide, its later
// sibling, so on top). Each case changes the scene; then a tap lands on the centre.
struct Stack {
  Canvas* canvas;
  Button* a;
  Button* b;
};

// The change runs once both buttons exist and before the tap, so it may move, disable or regroup
// either of them.
struct WhoClicks {
  const char* name;
  std::function<void(Stack&)> change;
  const char* clicked;  // "A", "B" or "" for nobody
};

TEST_F(EventSystemTest, TapGoesToTheTopmostTargetThatTakesIt) {
  // Moves one button to a second canvas, made after the first, so that the order of canvases
  // decides instead of the order of siblings.
  auto canvasWith = [this](int sortOrder, Button* moved) {
    Canvas* other = MakeCanvas("Other", sortOrder);
    moved->entity().GetComponent<RectTransform>()->SetParent(&other->entity());
    return other;
  };
  // Reuses a group the entity already has, so asking again changes the same group and does not add
  // another.
  auto groupOn = [](Entity& e) {
    return e.GetComponent<CanvasGroup>() ? e.GetComponent<CanvasGroup>()
                                         : e.AddComponent<CanvasGroup>();
  };
  const WhoClicks cases[] = {
      {"the later sibling is on top", [](Stack&) {}, "B"},
      {"a button that is not interactable takes the hit and does nothing",
       [](Stack& s) { s.b->SetInteractable(false); }, ""},
      {"an image that is no raycast target lets the pointer through",
       [](Stack& s) { s.b->GetComponent<Image>()->SetRaycastTarget(false); }, "A"},
      {"a disabled image is not hit",
       [](Stack& s) { s.b->GetComponent<Image>()->SetEnabled(false); }, "A"},
      {"an inactive widget is not hit", [](Stack& s) { s.b->entity().SetActive(false); }, "A"},
      {"a canvas group that blocks nothing lets the pointer through",
       [&](Stack& s) { groupOn(s.b->entity())->SetBlocksRaycasts(false); }, "A"},
      {"a group that blocks nothing reaches every widget below it",
       [&](Stack& s) {
         // The holder sits between the canvas and B. B's own group blocks raycasts, yet A gets the
         // click: one group above that lets the pointer through is enough.
         Entity* holder = runtime.CreateEntity("holder", &s.canvas->entity());
         groupOn(*holder)->SetBlocksRaycasts(false);
         s.b->entity().SetParent(holder, false);
         groupOn(s.b->entity())->SetBlocksRaycasts(true);  // cannot undo its parent's
       },
       "A"},
      {"a group that is not interactable turns its buttons off",
       [&](Stack& s) { groupOn(s.b->entity())->SetInteractable(false); }, ""},
      {"a disabled canvas group has no effect",
       [&](Stack& s) {
         // Left enabled, this group would let the tap through to A, as in the earlier case. B
         // clicking shows that a disabled group is skipped.
         CanvasGroup* g = groupOn(s.b->entity());
         g->SetBlocksRaycasts(false);
         g->SetEnabled(false);
       },
       "B"},
      {"a higher canvas sort order beats hierarchy order", [&](Stack& s) { canvasWith(1, s.a); },
       "A"},
      {"a lower canvas sort order is beneath", [&](Stack& s) { canvasWith(-1, s.b); }, "A"},
      {"with equal sort orders the later canvas is on top", [&](Stack& s) { canvasWith(0, s.a); },
       "A"},
      {"a nested canvas that overrides sorting lifts its widgets",
       [](Stack& s) {
         // By hierarchy B would win, being the later sibling. A's own canvas, sorted at 1, lifts
         // it above B; the next case sets the same 1 without the override and B wins again.
         auto* nested = s.a->entity().AddComponent<Canvas>();
         nested->SetOverrideSorting(true);
         nested->SetSortOrder(1);
       },
       "A"},
      {"a nested canvas that does not override sorts with its parent",
       [](Stack& s) { s.a->entity().AddComponent<Canvas>()->SetSortOrder(1); }, "B"},
      {"a canvas that takes no raycasts is passed through",
       [&](Stack& s) { canvasWith(5, s.b)->SetReceivesRaycasts(false); }, "A"},
      {"the UI input switch turns everything off",
       [this](Stack&) { events().SetInputEnabled(false); }, ""},
  };
  for (const WhoClicks& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene per case.
    for (Entity* root = runtime.ActiveScene().RootCount() ? runtime.ActiveScene().Root(0) : nullptr;
         root; root = runtime.ActiveScene().RootCount() ? runtime.ActiveScene().Root(0) : nullptr) {
      // Destruction takes effect at the end of the frame, so the tick has to come before the loop
      // asks for Root(0) again, or it would get the same root back.
      runtime.Destroy(root);
      runtime.Tick();
    }
    // One of the cases switches input off, so it is put back on here and the order of the cases
    // does not matter.
    events().SetInputEnabled(true);
    int clicksA = 0, clicksB = 0;
    Stack s{MakeCanvas(), nullptr, nullptr};
    s.a = MakeButton(s.canvas, "A", kCenter, {400, 400}, &clicksA);
    s.b = MakeButton(s.canvas, "B", kCenter, {200, 200}, &clicksB);
    c.change(s);
    Tap(kCenter);
    // Both counters are checked, so a tap that clicked both buttons, or one button twice, fails
    // too.
    EXPECT_EQ(clicksA, std::string(c.clicked) == "A" ? 1 : 0);
    EXPECT_EQ(clicksB, std::string(c.clicked) == "B" ? 1 : 0);
  }
}

// A covers x 200 to 400 and B 600 to 800, both at y 400 to 600. Tap takes the press point first
// and the release point second.
TEST_F(EventSystemTest, AClickNeedsTheReleaseOnThePressedButton) {
  Canvas* canvas = MakeCanvas();
  int clicksA = 0, clicksB = 0;
  MakeButton(canvas, "A", {300, 500}, {200, 200}, &clicksA);
  MakeButton(canvas, "B", {700, 500}, {200, 200}, &clicksB);
  Tap({300, 500}, {700, 500});
  Tap({700, 500}, {300, 500});
  Tap({300, 500}, {540, 1500});  // released over nothing
  // Counts cannot be negative, so a sum of zero means neither button clicked.
  EXPECT_EQ(clicksA + clicksB, 0);
  Tap({300, 500}, {330, 520});  // moved but still on A (buttons do not drag)
  EXPECT_EQ(clicksA, 1);
}

TEST_F(EventSystemTest, ALabelInsideAButtonPassesTheClickUp) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton(canvas, "Button", kCenter, {300, 120}, &clicks);
  // The middle of the 300 by 120 button, so the label lies over the point that is tapped.
  RectTransform* label = MakeRect(button, "Label", {150, 60}, {280, 100});
  label->entity().AddComponent<Text>()->SetText("Play");
  // The hit is the label itself, not the button, so the click below can come about only by going
  // up to the parent.
  EXPECT_EQ(events().TopmostAt(kCenter), &label->entity());
  Tap(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressShrinksTheButtonUntilReleasedAnywhere) {
  Canvas* canvas = MakeCanvas();
  Button* button = MakeButton(canvas, "Button", kCenter, {300, 120}, nullptr);
  // Starting from a scale of 2 shows that the pressed scale multiplies the button's own and that
  // release goes back to 2, not to 1.
  button->transform().SetLocalScale({2, 2, 1});
  events();
  pointer().SetPointer(true, kCenter);
  runtime.Tick();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 2 * Button::kPressedScale);
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->PressedColor());
  // Far outside the button, which at double scale covers 240 to 840 across and 840 to 1080 up. The
  // release there must still undo the press.
  pointer().SetPointer(true, {10, 10});
  runtime.Tick();
  pointer().SetPointer(false, {10, 10});
  runtime.Tick();
  EXPECT_FALSE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 2);
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->NormalColor());

  button->SetInteractable(false);
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->DisabledColor());
  // A press on a button that is not interactable must leave its pressed state and its scale alone.
  pointer().SetPointer(true, kCenter);
  runtime.Tick();
  EXPECT_FALSE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 2);
}

TEST_F(EventSystemTest, SwitchingInputOffMidPressReleasesWithoutClick) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton(canvas, "Button", kCenter, {300, 120}, &clicks);
  events();
  pointer().SetPointer(true, kCenter);
  runtime.Tick();
  ASSERT_TRUE(button->IsPressed());
  // The press is dropped inside this call: the state and scale are checked before another tick
  // runs.
  events().SetInputEnabled(false);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 1);
  // Turned on again while still held: the old press does not come back as a click.
  events().SetInputEnabled(true);
  pointer().SetPointer(false, kCenter);
  runtime.Tick();
  EXPECT_EQ(clicks, 0);
  // A fresh press and release clicks as usual, so dropping the old press leaves nothing stuck.
  Tap(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ATapGivenBetweenTwoFramesIsNotLost) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton(canvas, "Button", kCenter, {300, 120}, &clicks);
  events();
  pointer().SetPointer(true, kCenter);
  // Both changes arrive before a tick. They are handed out one per frame: the first tick reports
  // the press, the second the release, and the click comes with it.
  pointer().SetPointer(false, kCenter);
  runtime.Tick();
  EXPECT_TRUE(pointer().WentDownThisFrame());
  EXPECT_FALSE(pointer().WentUpThisFrame());
  runtime.Tick();
  EXPECT_TRUE(pointer().WentUpThisFrame());
  EXPECT_FALSE(pointer().IsDown());
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverUiMeansAHitOnTheUiLayer) {
  Canvas* canvas = MakeCanvas();
  Image* panel = MakeImage(canvas, "Panel", kCenter, {400, 400});
  Image* decoration = MakeImage(canvas, "Decoration", {200, 200}, {100, 100});
  // The image stays where it is and can still be drawn; being off the UI layer is what makes the
  // query at {200, 200} answer no.
  decoration->entity().SetLayer(0);
  EXPECT_EQ(panel->entity().Layer(), kUiLayer);  // UI entities start on the UI layer
  EXPECT_TRUE(events().IsPointerOverUI(kCenter));
  EXPECT_FALSE(events().IsPointerOverUI({200, 200}));
  EXPECT_FALSE(events().IsPointerOverUI({900, 1800}));
  // The switch stops delivery, not the question: a tap on a panel is still a tap on the UI.
  events().SetInputEnabled(false);
  EXPECT_TRUE(events().IsPointerOverUI(kCenter));
  // The pointer's own position is used when none is given.
  pointer().SetPointer(false, kCenter);
  runtime.Tick();
  // The pointer is up here, so hovering is enough and no press is needed.
  EXPECT_TRUE(events().IsPointerOverUI());
}

TEST_F(EventSystemTest, AMaskHidesWhatLiesOutsideIt) {
  Canvas* canvas = MakeCanvas();
  Image* viewport = MakeImage(canvas, "Viewport", {540, 960}, {400, 400});
  viewport->entity().AddComponent<RectMask>();
  // With the viewport taking no hits, the row is the one target. The mask still applies to it, and
  // its clicks still arrive.
  viewport->SetRaycastTarget(false);
  int clicks = 0;
  // Half inside the viewport (which spans 340..740 across).
  MakeButton(viewport, "Row", {400, 200}, {200, 100}, &clicks);
  Tap({700, 960});
  EXPECT_EQ(clicks, 1);
  // The row covers 640 to 840 across, so this point is on it but beyond the mask's right edge at
  // 740, while 700 is inside both.
  Tap({800, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonDestroyedWhilePressedNeverClicks) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton(canvas, "Button", kCenter, {300, 120}, &clicks);
  events();
  pointer().SetPointer(true, kCenter);
  runtime.Tick();
  runtime.Destroy(&button->entity());
  // Lets the destruction finish while the pointer is still held, so the release comes when the
  // pressed button no longer exists.
  runtime.Tick();
  pointer().SetPointer(false, kCenter);
  runtime.Tick();
  EXPECT_EQ(clicks, 0);
  // The event system must forget the handler, as a pointer kept here would refer to a destroyed
  // button.
  EXPECT_EQ(events().PressedHandler(), nullptr);
}

// Maps the screen onto world-space canvases by a plain offset, as a camera would by projection.
struct OffsetProjector final : Canvas::WorldProjector {
  Vec2 offset{100, 100};
  // Must be the exact inverse of CanvasToScreen, since taps go one way and ScreenPosition the
  // other. Returning true means the point can be reached.
  bool ScreenToCanvas(const Canvas&, Vec2 screen, Vec2& canvas) const override {
    canvas = screen - offset;
    return true;
  }
  bool CanvasToScreen(const Canvas&, Vec2 canvas, Vec2& screen) const override {
    screen = canvas + offset;
    return true;
  }
};

TEST_F(EventSystemTest, WorldCanvasesAreReachedThroughTheProjector) {
  Canvas* board = MakeCanvas("Board");
  board->SetRenderMode(Canvas::RenderMode::WorldSpace);
  board->rectTransform()->SetSizeDelta({400, 300});
  board->transform().SetLocalPosition({0, 5, 10});
  board->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  int clicks = 0;
  Button* button = MakeButton(board, "Button", {200, 150}, {100, 100}, &clicks);
  Tap({300, 250});  // no projector yet: the board cannot be reached
  EXPECT_EQ(clicks, 0);

  OffsetProjector projector;
  Canvas::SetWorldProjector(&projector);
  // Screen {300, 250} less the offset {100, 100} is {200, 150}, the middle of the board and of the
  // button.
  Tap({300, 250});
  EXPECT_EQ(clicks, 1);
  Vec2 screen;
  ASSERT_TRUE(button->GetComponent<RectTransform>()->ScreenPosition(screen));
  ExpectNear(screen, {300, 250});
  // The top right corner is {200, 150} from the board's middle. Scaled by 0.01 that is {2, 1.5},
  // and added to the position {0, 5, 10} it gives {2, 6.5, 10}.
  const Vec3 corner = board->CanvasToWorld({400, 300});
  EXPECT_NEAR(corner.x, 2, 1e-4f);
  EXPECT_NEAR(corner.y, 6.5f, 1e-4f);
  EXPECT_NEAR(corner.z, 10, 1e-4f);
}

TEST_F(EventSystemTest, ClickListenersCanBeReplacedAndCleared) {
  Canvas* canvas = MakeCanvas();
  std::vector<std::string> heard;
  Button* button = MakeButton(canvas, "Button", kCenter, {300, 120}, nullptr);
  button->AddListener([&] { heard.push_back("first"); });
  button->AddListener([&] { heard.push_back("second"); });
  Tap(kCenter);
  button->ReplaceListeners([&] { heard.push_back("only"); });
  Tap(kCenter);
  button->RemoveAllListeners();
  Tap(kCenter);
  // The first tap is heard by both listeners in the order they were added, the second by the
  // replacement alone, and the third by nobody.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "only"}));
}

}  // namespace
}  // namespace engine::testing
