// The log console: the open button's hold and drag, the log tab's 1000 rows and their counters,
// kinds and filters, a tapped row's stack trace, and the system tab's frame rate.
#include "src/debugger/console/kel_debugger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/logic_frames.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/debugger/console/hold_to_open.h"
#include "src/debugger/console/kel_debugger_builder.h"
#include "src/debugger/console/kel_debugger_log_tab.h"
#include "src/debugger/console/kel_debugger_log_toggle_button.h"
#include "src/debugger/console/kel_debugger_log_unit.h"
#include "src/debugger/console/kel_debugger_open_button.h"
#include "src/debugger/console/kel_debugger_system_info.h"
#include "src/debugger/console/kel_debugger_system_tab.h"
#include "src/debugger/console/kel_debugger_tab_manager.h"

namespace vantaro {
namespace {

TEST(HoldToOpenTest, HeldForNineTenthsOfASecondAndReleasedItOpensNothing) {
  HoldToOpen press;
  press.Press({100, 100});
  bool opened = false;
  // Three frames of 0.3 s make 0.9 s. The pointer is 3 and 2 units off the press point, about 3.6
  // away, which still counts as holding still.
  for (int frame = 0; frame < 3; ++frame) opened |= press.Frame({103, 98}, 0.3f).open;
  press.Release();
  EXPECT_FALSE(opened);
  // Had the release kept the 0.9 s, this half second would bring it to 1.4 s and open the console.
  EXPECT_FALSE(press.Frame({103, 98}, 0.5f).open) << "released: the time is gone";

  press.Press({100, 100});
  // Four quarters are exactly 1.0 s, and that must not open yet: the held time has to go past one
  // second. The fifth quarter makes 1.25 s. A quarter is exact in binary, so no rounding blurs the
  // limit.
  for (int frame = 0; frame < 4; ++frame) ASSERT_FALSE(press.Frame({100, 100}, 0.25f).open);
  EXPECT_TRUE(press.Frame({100, 100}, 0.25f).open) << "past a second";
  EXPECT_FALSE(press.IsPressing()) << "opening ends the press";
}

// Distance is taken from the press point on each frame anew, so a drag can turn back into a hold.
// With the press at 100, 100 the frames are 11 units away, then far off, then exactly 10 (6
// across, 8 up), and exactly 10 is no drag. The held time goes 0.5, 0.5, 0.5, 0.8.
TEST(HoldToOpenTest, APointerFartherThanTenUnitsDragsAndTheHeldTimeWaits) {
  HoldToOpen press;
  press.Press({100, 100});
  press.Frame({100, 100}, 0.5f);
  const struct {
    engine::Vec2 pointer;
    bool dragging;
  } frames[] = {{{111, 100}, true}, {{300, 400}, true}, {{106, 108}, false}};
  for (const auto& frame : frames) {
    const float before = press.PressTime();
    const HoldToOpen::Step step = press.Frame(frame.pointer, 0.3f);
    EXPECT_EQ(step.dragging, frame.dragging) << frame.pointer.x;
    EXPECT_FLOAT_EQ(press.PressTime(), before + (frame.dragging ? 0 : 0.3f)) << frame.pointer.x;
  }
}

// The console alone on a bare runtime, without a game. The screen size is shared state, so the
// destructor puts the default back for the tests that follow.
class KelDebuggerTest : public ::testing::Test {
 protected:
  KelDebuggerTest() {
    // Set before the console is built, so that one canvas unit is one pixel and the tests can give
    // pointer positions in canvas units.
    engine::Screen::SetSize(1080, 1920);
    debugger = BuildKelDebugger(runtime);
    logTab = runtime.FindFirst<KelDebuggerLogTab>(/*includeInactive=*/true);
  }
  ~KelDebuggerTest() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  std::vector<KelDebuggerLogUnit*> Rows() const {
    std::vector<KelDebuggerLogUnit*> rows;
    for (KelDebuggerLogUnit* row : runtime.FindAll<KelDebuggerLogUnit>(true)) {
      // A dropped row can still be found while it is being destroyed. Skipping it lets a test
      // count rows right after a message, without a tick in between.
      if (!row->entity().IsDestroying()) rows.push_back(row);
    }
    return rows;
  }
  std::string Count(const engine::Ref<KelDebuggerLogToggleButton>& button) const {
    return button.Get()->logAmountText.Get()->GetText();
  }

  engine::Runtime runtime;
  KelDebugger* debugger = nullptr;
  KelDebuggerLogTab* logTab = nullptr;
};

TEST_F(KelDebuggerTest, HoldingTheOpenButtonForASecondOpensTheConsole) {
  engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
  runtime.Tick();
  ASSERT_FALSE(debugger->IsOpen());
  // The button's centre: 70, 1300 canvas units from the bottom left, a pixel each here.
  pointer.SetPointer(true, {70, 1300});
  // At 60 frames a second 80 frames are about 1.33 s, enough to pass the one-second hold. The loop
  // ends as soon as the console opens.
  for (int frame = 0; frame < 80 && !debugger->IsOpen(); ++frame) runtime.Tick();
  EXPECT_TRUE(debugger->IsOpen());
  // The open button is hidden while the console is open and comes back when it closes.
  EXPECT_FALSE(debugger->_openButton.Get()->entity().ActiveSelf());
  pointer.SetPointer(false, {70, 1300});
  runtime.Tick();
  debugger->Close();
  EXPECT_TRUE(debugger->_openButton.Get()->entity().ActiveSelf());
}

TEST_F(KelDebuggerTest, DraggingTheOpenButtonMovesItAndOpensNothing) {
  engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
  auto* button = debugger->_openButton.Get()->entity().GetComponent<engine::RectTransform>();
  runtime.Tick();
  // The press gets a frame at its starting place before the pointer moves, which fixes the point
  // the drag is measured from.
  pointer.SetPointer(true, {70, 1300});
  runtime.Tick();
  for (int frame = 0; frame < 90; ++frame) {
    // Each frame moves 4 units. Offsets 0, 4 and 8 are within the ten-unit slack and 12 is the
    // first that drags, so the hold time stops growing long before a second is up.
    pointer.SetPointer(true, {70.0f + 4 * static_cast<float>(frame), 1300});
    runtime.Tick();
  }
  EXPECT_FALSE(debugger->IsOpen()) << "a second and a half of dragging is no hold";
  // The last offset is 4 × 89 = 356, so the button ends at 426. It follows the pointer all the way
  // and does not stay behind by the slack.
  EXPECT_NEAR(button->AnchoredPosition().x, 70 + 4 * 89, 1);
  EXPECT_NEAR(button->AnchoredPosition().y, 1300, 1);
  pointer.SetPointer(false, {426, 1300});
  runtime.Tick();
}

TEST_F(KelDebuggerTest, TheThousandAndFirstMessageDropsTheFirstRowAndTheCountersFollow) {
  ASSERT_NE(logTab, nullptr);
  // The oldest row is of another kind than the rest, so dropping it shows up in the warning
  // counter as well as in the rows.
  logTab->OnMessage("first", "", KelDebuggerMessageKind::Warning);
  // Starts at 1 because the warning is already one row: 1 + 999 fills the tab to its limit of
  // 1000.
  for (int i = 1; i < KelDebuggerLogTab::_maxMessageNumber; ++i) {
    logTab->OnMessage("line " + std::to_string(i), "", KelDebuggerMessageKind::Log);
  }
  ASSERT_EQ(Rows().size(), 1000u);
  EXPECT_EQ(Count(logTab->_warningToggleButton), "1");

  logTab->OnMessage("the 1001st", "", KelDebuggerMessageKind::Log);

  const std::vector<KelDebuggerLogUnit*> rows = Rows();
  ASSERT_EQ(rows.size(), 1000u);
  EXPECT_EQ(logTab->RowCount(KelDebuggerLogKind::Warning), 0);
  EXPECT_EQ(Count(logTab->_warningToggleButton), "0");
  EXPECT_EQ(Count(logTab->_logToggleButton), "1000");
  // The total counts messages received, dropped ones included, while the log counter holds rows
  // present: 999 + 1 = 1000.
  EXPECT_EQ(logTab->TotalMessageNumber(), 1001);
  for (KelDebuggerLogUnit* row : rows) {
    EXPECT_EQ(row->_logMessage.Get()->GetText().find("first"), std::string::npos);
  }
}

TEST_F(KelDebuggerTest, AnExceptionIsAnErrorRowInTheErrorColourWithItsStackTraceOnTap) {
  // An ordinary row to compare with. It comes in through the engine's log, while the exception is
  // handed to the tab directly so that its stack trace is known.
  engine::Log::Info("plain line");
  logTab->OnMessage("boom", "at Level::Win()", KelDebuggerMessageKind::Exception);
  const std::vector<KelDebuggerLogUnit*> rows = Rows();
  ASSERT_GE(rows.size(), 2u);
  KelDebuggerLogUnit* exception = rows.back();
  EXPECT_EQ(exception->LogType, KelDebuggerLogKind::Error);
  EXPECT_EQ(Count(logTab->_errorToggleButton), "1");
  const engine::Color errorColour = exception->_logTypeIndicator.Get()->GetColor();
  EXPECT_NE(errorColour, rows.front()->_logTypeIndicator.Get()->GetColor());
  // With alternating backgrounds the first and last rows differ only when the number of rows is
  // even, as with two. Another message logged in this test would upset the comparison.
  EXPECT_NE(exception->_background.Get()->GetColor(), rows.front()->_background.Get()->GetColor())
      << "rows alternate their background";

  exception->OnPointerClick({});
  EXPECT_EQ(logTab->_stackTraceMessage.Get()->GetText(), "at Level::Win()");
}

TEST_F(KelDebuggerTest, ACounterHidesAndShowsItsKindAndFoldsWhileHidden) {
  logTab->OnMessage("a warning", "", KelDebuggerMessageKind::Warning);
  logTab->OnMessage("a line", "", KelDebuggerMessageKind::Log);
  KelDebuggerLogToggleButton* warnings = logTab->_warningToggleButton.Get();
  debugger->Open();

  // Raises the click event directly, so neither the pointer nor the button's place on the screen
  // plays a part here.
  warnings->selfButton.Get()->onClick.Raise();
  EXPECT_FALSE(warnings->selfButton.Get()->IsInteractable()) << "until the fold ends";
  // Half a second at 60 frames a second, time for the fold to finish and the button to take clicks
  // again.
  for (int frame = 0; frame < 30; ++frame) runtime.Tick();

  EXPECT_FALSE(warnings->IsActive());
  EXPECT_FLOAT_EQ(warnings->background.Get()->entity().transform().LocalScale().y, 0);
  EXPECT_TRUE(warnings->selfButton.Get()->IsInteractable());
  EXPECT_FALSE(warnings->logAmountText.Get()->entity().ActiveSelf());
  for (KelDebuggerLogUnit* row : Rows()) {
    // Hidden rows are switched off, not removed, which is why the second press can bring them
    // back.
    EXPECT_EQ(row->entity().ActiveSelf(), row->LogType != KelDebuggerLogKind::Warning);
  }

  warnings->selfButton.Get()->onClick.Raise();
  for (int frame = 0; frame < 30; ++frame) runtime.Tick();
  EXPECT_TRUE(warnings->IsActive());
  EXPECT_TRUE(warnings->logAmountText.Get()->entity().ActiveSelf());
  for (KelDebuggerLogUnit* row : Rows()) EXPECT_TRUE(row->entity().ActiveSelf());
}

// The system lines and the log's rows span their view exactly: no value runs under the view's
// right edge, where the mask would cut it.
TEST_F(KelDebuggerTest, TheScrolledRowsOfTheSystemAndLogTabsAreAsWideAsTheirView) {
  logTab->OnMessage("a line", "", KelDebuggerMessageKind::Log);
  debugger->Open();
  // Each tab is shown for one frame so that its rows are laid out before their widths are
  // compared.
  for (KelDebuggerTabType type : {KelDebuggerTabType::SystemInfo, KelDebuggerTabType::Logs}) {
    debugger->_tabManager.Get()->OpenTab(type);
    runtime.Tick();
  }
  // One of the two tabs is hidden by now, so the search has to include inactive entities. Another
  // scroll view added to the console would change the expected count of two.
  const std::vector<engine::ScrollRect*> views = runtime.FindAll<engine::ScrollRect>(true);
  ASSERT_EQ(views.size(), 2u);
  for (const engine::ScrollRect* view : views) {
    EXPECT_FLOAT_EQ(view->Content()->LocalRect().Width(), view->Viewport()->LocalRect().Width())
        << view->entity().Name();
  }
}

// A slow window lives each 50 ms frame as three logic frames; the rate shown is of frames drawn.
TEST(KelDebuggerSystemTabTest, TheFrameRateCountsDrawnFramesNotLogicFrames) {
  auto clock = std::make_unique<engine::SimulatedClock>();
  // A frame of 0.05 s gives 1 / 0.05 = 20 drawn frames a second. Counting its three logic frames
  // instead would show 60.
  clock->SetFrameSeconds(0.05);
  engine::Runtime runtime(std::move(clock), 1);
  runtime.GetService<engine::LogicFrameSettings>().splitLongFrames = true;
  KelDebugger* debugger = BuildKelDebugger(runtime);
  auto* system = runtime.FindFirst<KelDebuggerSystemTab>(/*includeInactive=*/true);
  debugger->Open();
  debugger->_tabManager.Get()->OpenTab(KelDebuggerTabType::SystemInfo);
  for (int frame = 0; frame < 24; ++frame) runtime.Tick();

  const auto lines = KelDebuggerSystemLines();
  const auto fps = std::find_if(lines.begin(), lines.end(), [](const KelDebuggerSystemLine& line) {
    return line.labelKeyword == "debugger.info.fps";
  });
  ASSERT_NE(fps, lines.end());
  // The label's position in the list is also the index of its value. The ASSERT above keeps a
  // missing label from turning into an index past the end.
  EXPECT_EQ(system->_values[static_cast<std::size_t>(fps - lines.begin())].Get()->GetText(),
            "20.0");
}

// The date and time change from run to run, so the test checks the shape: 18 characters of stamp
// and 5 of "hello" make 23. The length is asserted first because `substr` with size minus 6 would
// throw on a shorter text.
TEST(KelDebuggerLogTabTest, ARowStartsWithTheLocalDateAndTime) {
  const std::string text = KelDebuggerLogTab::RowText(0, "hello");
  ASSERT_EQ(text.size(), std::string("[MM/dd/yyyy HH:mm]hello").size()) << text;
  EXPECT_EQ(text.front(), '[');
  EXPECT_EQ(text.substr(text.size() - 6), "]hello");
}

}  // namespace
}  // namespace vantaro
