/*
 * Feeds simulated pointer states to the input controller, frame by frame, and checks the gesture
 * events it raises. The handlers write event names into a journal, with "ui" added when the
 * pointer is over the user interface, and keep the latest position and offsets for separate
 * checks. The controller must be initialised before it reports anything, so every test but the
 * first does that before touching the pointer.
 */
#include "src/input/kel_input_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/src/game/game_scene.h"

namespace vantaro {
namespace {

class KelInputControllerTest : public testing::GameScene {
 protected:
  KelInputControllerTest() {
    // Fixes the screen size that the expected viewport positions are worked out from; (540, 960)
    // is its centre.
    engine::Screen::SetSize(1080, 1920);
    engine::Entity* e = runtime.CreateEntity("Input");
    controller = e->AddComponent<KelInputController>();
    // The events are static and not tied to one controller, so each handler is subscribed together
    // with the input entity.
    KelInputController::OnPressStarted.Subscribe(
        e, [this](engine::Vec2 p, bool ui) { Note("start", p, ui); });
    KelInputController::OnPressing.Subscribe(
        e, [this](engine::Vec2 p, bool ui) { Note("pressing", p, ui); });
    KelInputController::OnPressCompleted.Subscribe(e, [this](engine::Vec2 p, bool ui, bool tap) {
      Note(tap ? "completed tap" : "completed", p, ui);
    });
    KelInputController::Tapped.Subscribe(
        e, [this](bool ui) { journal.push_back(ui ? "tapped ui" : "tapped"); });
    KelInputController::PositionRelativeToPressStartPos.Subscribe(
        e, [this](engine::Vec2 d) { fromStart = d; });
    KelInputController::PositionRelativeToScreenCenter.Subscribe(
        e, [this](engine::Vec2 d) { fromCenter = d; });
  }

  // Down for `frames` frames at `at`, then up; the frames of the release included.
  void Hold(int frames, engine::Vec2 at = {540, 960}) {
    // The pointer goes up only after the given number of frames, and the last frame lets the
    // controller notice the release.
    pointer.SetPointer(true, at);
    Frames(frames);
    pointer.SetPointer(false, at);
    Frames(1);
  }
  void Note(const char* what, engine::Vec2 p, bool ui) {
    journal.push_back(std::string(what) + (ui ? " ui" : ""));
    last = p;
  }
  // A panel on the UI layer over the screen's lower half.
  void MakePanel() {
    engine::Entity* canvasEntity = runtime.CreateEntity("Canvas");
    canvasEntity->AddComponent<engine::Canvas>();
    engine::Entity* panel = runtime.CreateEntity("Panel", canvasEntity);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Both anchors sit in the lower left corner, so the position and size are absolute: 1080 x 960
    // centred on (540, 480) covers heights 0 to 960.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({540, 480});
    rect->SetSizeDelta({1080, 960});
    panel->AddComponent<engine::Image>();
  }

  // Bound to the runtime of the base fixture, which is fully constructed before this member is
  // initialised.
  engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
  KelInputController* controller = nullptr;
  std::vector<std::string> journal;
  engine::Vec2 last{-1, -1};
  engine::Vec2 fromStart{0, 0};
  engine::Vec2 fromCenter{0, 0};
};

TEST_F(KelInputControllerTest, NothingIsRaisedBeforeInitialize) {
  Hold(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(controller->IsPressing());
}

TEST_F(KelInputControllerTest, APressShorterThan150MsIsATapRaisedBeforeItsRelease) {
  controller->Initialize();
  struct Case {
    int frames;  // 20 ms each
    std::vector<std::string> release;
  };
  // The cases sit on both sides of the limit: 7 frames last 140 ms and still make a tap, 8 frames
  // last 160 ms and do not.
  for (const Case& c : {Case{1, {"tapped", "completed tap"}}, Case{7, {"tapped", "completed tap"}},
                        Case{8, {"completed"}}}) {
    journal.clear();
    Hold(c.frames);
    std::vector<std::string> expected{"start"};
    // One "pressing" per held frame, the first included; the frame of the release adds none.
    expected.insert(expected.end(), static_cast<size_t>(c.frames), "pressing");
    expected.insert(expected.end(), c.release.begin(), c.release.end());
    EXPECT_EQ(journal, expected) << c.frames << " frames";
  }
}

TEST_F(KelInputControllerTest, PositionsAreInViewportUnitsWithTheirOffsets) {
  controller->Initialize();
  pointer.SetPointer(true, {270, 480});
  Frames(1);
  // 270 / 1080 and 480 / 1920 both give 0.25.
  EXPECT_FLOAT_EQ(last.x, 0.25f);
  EXPECT_FLOAT_EQ(last.y, 0.25f);
  EXPECT_TRUE(controller->IsPressing());
  pointer.SetPointer(true, {540, 960});
  Frames(1);
  // The pointer moved from 0.25 to 0.5 on each axis, so the offset from the start is 0.25, while
  // the offset from the centre is zero.
  EXPECT_FLOAT_EQ(fromStart.x, 0.25f);
  EXPECT_FLOAT_EQ(fromStart.y, 0.25f);
  EXPECT_FLOAT_EQ(fromCenter.x, 0);
  EXPECT_FLOAT_EQ(fromCenter.y, 0);
  pointer.SetPointer(false, {540, 960});
  Frames(1);
  EXPECT_FALSE(controller->IsPressing());
}

TEST_F(KelInputControllerTest, EachGestureSaysWhetherThePointerIsOverTheUserInterface) {
  controller->Initialize();
  MakePanel();
  Hold(1, {540, 300});  // on the panel
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start ui", "pressing ui", "tapped ui", "completed tap ui"}));
  journal.clear();
  // Pressed on the panel, released above it: the tap keeps where it started.
  pointer.SetPointer(true, {540, 300});
  Frames(1);
  pointer.SetPointer(false, {540, 1500});
  Frames(1);
  // The completion is judged by where the pointer is at the release, so it has lost the "ui" that
  // the tap still carries.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start ui", "pressing ui", "tapped ui", "completed tap"}));
}

}  // namespace
}  // namespace vantaro
