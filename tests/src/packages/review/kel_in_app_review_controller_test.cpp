/*
 * Drives the review controller through its request and start steps, and the rating prompt through
 * simulated pointer taps. With the editor adapter a request is ready at once, while the other
 * adapter needs frames to run before the request is answered and again before the dialog shows. A
 * start needs a ready request and, unless it is forced, no stored marker from an earlier prompt.
 * The popup tests build on the same fixture but open the prompt directly, without going through
 * the controller.
 */
#include "src/packages/review/kel_in_app_review_controller.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "src/packages/review/sdk/local_review_service.h"
#include "src/packages/review/sdk/rating_popup.h"
#include "src/packages/sdk/local_services_settings.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

constexpr std::string_view kAskedBefore =
    "In App review has already been asked at least once. Thus, In App Review won't work";

class InAppReviewTest : public ::testing::Test {
 protected:
  // The adapter flag is set before Initialize, so the choice is already in place when the
  // controller sets itself up.
  KelInAppReviewController* MakeController(bool editorAdapter) {
    auto* made = runtime.CreateEntity("Review")->AddComponent<KelInAppReviewController>();
    made->useEditorAdapter = editorAdapter;
    made->Initialize();
    return made;
  }
  LocalReviewService& reviews() { return runtime.GetService<LocalReviewService>(); }
  // Reads the preference itself rather than asking the controller, so a test can tell what was
  // stored from what the controller reports. An absent entry reads as false.
  static bool StoredMarker() {
    return KelPlayerDataManager::GetBooleanPlayerPref(
        KelInAppReviewController::HasAskedAtLeastOnceKey, false);
  }

  // Members are destroyed in reverse order, so the runtime goes away while the scratch preferences
  // and the log capture still exist.
  testing::ScratchPreferences prefs;
  testing::LogCapture log;
  engine::Runtime runtime;
  int completions = 0;
};

TEST_F(InAppReviewTest, EditorAdapterRequestThenStartRunsTheContinuationOnceAndStoresTheMarker) {
  KelInAppReviewController* review = MakeController(/*editorAdapter=*/true);
  review->RequestInAppReview();
  review->StartInAppReview([this] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(review->HasAskedAtLeastOnce());
  EXPECT_TRUE(StoredMarker());
  // The marker is stored by now, so this start is refused: the continuation does not run, the
  // count stays at 1 and the refusal is logged.
  review->StartInAppReview([this] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log.Count(kAskedBefore), 1);
}

TEST_F(InAppReviewTest, StepsOutOfOrderSayWhichStatusWasExpectedAndWhichFound) {
  KelInAppReviewController* review = MakeController(/*editorAdapter=*/true);
  // No request came first, so the adapter is still at Initialized. The message names the status
  // the step needs, then the one it found.
  review->StartInAppReview();
  EXPECT_EQ(log.Count("In app review cannot be requested. Current status should be "
                      "InAppReviewReady rather than Initialized"),
            1);
  review->RequestInAppReview();
  // The first request already moved the adapter to InAppReviewReady, so the second one fails the
  // check for Initialized.
  review->RequestInAppReview();
  EXPECT_EQ(log.Count("In app review cannot be requested. Current status should be "
                      "Initialized rather than InAppReviewReady"),
            1);
  EXPECT_FALSE(StoredMarker());
}

TEST_F(InAppReviewTest, AForcedStartIgnoresTheMarkerAndLeavesIt) {
  KelInAppReviewController* review = MakeController(/*editorAdapter=*/false);
  // The marker is written by hand to stand for an earlier prompt. An ordinary start would be
  // refused from here on.
  KelPlayerDataManager::SetBooleanPlayerPref(KelInAppReviewController::HasAskedAtLeastOnceKey,
                                             true);
  // No request is made beforehand: a forced start runs the whole sequence itself.
  review->ForceStartInAppReview();
  runtime.RunFrames(2);
  EXPECT_EQ(log.Count("Starting in app review sequence"), 1);
  EXPECT_TRUE(StoredMarker());
}

TEST_F(InAppReviewTest, ThePlatformFlowShowsThePromptAndStoresTheMarkerOnlyOnceItIsShown) {
  KelInAppReviewController* review = MakeController(/*editorAdapter=*/false);
  review->RequestInAppReview();
  EXPECT_EQ(review->AdapterStatus(), InAppReviewAdapterStatus::InAppReviewIsBeingRequested);
  // The request is answered over frames, not inside the call, so the status is checked both before
  // and after they run.
  runtime.RunFrames(30);
  ASSERT_EQ(review->AdapterStatus(), InAppReviewAdapterStatus::InAppReviewReady);

  review->StartInAppReview([this] { ++completions; });
  EXPECT_FALSE(StoredMarker()) << "not before the dialog is on screen";
  runtime.RunFrames(2);
  EXPECT_EQ(reviews().ShownCount(), 1);
  EXPECT_NE(reviews().ShownPopup(), nullptr);
  EXPECT_TRUE(StoredMarker());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log.Count("In app review dialog displayed"), 1);
}

// Fault mended: the marker was stored before the dialog showed, so a dialog that failed was
// never asked for again.
TEST_F(InAppReviewTest, ADialogThatCouldNotBeShownIsAskedForAgain) {
  KelInAppReviewController* review = MakeController(/*editorAdapter=*/false);
  review->RequestInAppReview();
  runtime.RunFrames(30);
  // The failure is armed after the request has succeeded, so it strikes the launch of the dialog
  // and not the request.
  reviews().FailNextLaunch(ReviewErrorCode::ServiceUnavailable);
  review->StartInAppReview([this] { ++completions; });
  runtime.RunFrames(2);
  EXPECT_EQ(log.Count("Error in displaying in app review dialog: ServiceUnavailable"), 1);
  EXPECT_FALSE(StoredMarker());
  EXPECT_FALSE(review->HasAskedAtLeastOnce());
  // The continuation belongs to a dialog that was shown, so a failed launch must not run it.
  EXPECT_EQ(completions, 0);

  review->RequestInAppReview();  // a fresh handle, as the next level end asks for
  runtime.RunFrames(30);
  review->StartInAppReview();
  runtime.RunFrames(2);
  // The count is 1 and not 2 because the failed launch was never counted as shown.
  EXPECT_EQ(reviews().ShownCount(), 1);
  EXPECT_TRUE(StoredMarker());
}

TEST_F(InAppReviewTest, AFailedRequestLeavesTheAdapterRequestingForTheRun) {
  KelInAppReviewController* review = MakeController(/*editorAdapter=*/false);
  reviews().FailNextRequest(ReviewErrorCode::ServiceUnavailable);
  review->RequestInAppReview();
  runtime.RunFrames(30);
  EXPECT_EQ(log.Count("An error occured during the in app review request."), 1);
  // A failed request does not fall back to Initialized, so a further request in this run would
  // fail the status check too.
  EXPECT_EQ(review->AdapterStatus(), InAppReviewAdapterStatus::InAppReviewIsBeingRequested);
  // A start needs InAppReviewReady, which was never reached, so nothing is shown.
  review->StartInAppReview();
  EXPECT_EQ(reviews().ShownCount(), 0);
}

// The prompt is answered by the pointer like any widget, or closes by itself when told to.
class RatingPopupTest : public InAppReviewTest {
 protected:
  // A fixed portrait size makes the screen points used below meaningful. The size is set through
  // static calls and would outlast the test, so the destructor puts the default back.
  RatingPopupTest() { engine::Screen::SetSize(1080, 1920); }
  ~RatingPopupTest() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  // Press and release each get two frames of their own, so the UI sees the pointer go down before
  // it sees it go up.
  void Tap(engine::Vec2 point) {
    engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
    pointer.SetPointer(true, point);
    runtime.RunFrames(2);
    pointer.SetPointer(false, point);
    runtime.RunFrames(2);
  }
  // A missing widget is recorded as a failure and gives the point (0, 0), because ASSERT macros
  // cannot be used in a function that returns a value. It looks below the current popup, so Show
  // must come first.
  engine::Vec2 CentreOf(const char* path) {
    engine::Entity* widget = popup->entity().Find(path);
    EXPECT_NE(widget, nullptr) << path;
    engine::Vec2 point{0, 0};
    if (widget) EXPECT_TRUE(engine::RectTransform::Of(*widget)->ScreenPosition(point));
    return point;
  }
  // Runs one tick after opening, before any test asks where a widget is. The popup pointer is not
  // cleared when the prompt closes, so use it only until the answer arrives.
  RatingPopup* Show(double timeout = 0) {
    popup = RatingPopup::Show(
        runtime, [this](RatingAnswer a) { answers.push_back(a); }, timeout);
    runtime.Tick();
    return popup;
  }

  RatingPopup* popup = nullptr;
  std::vector<RatingAnswer> answers;
};

TEST_F(RatingPopupTest, AStarOrNotNowTappedWithThePointerAnswersAndCloses) {
  struct Case {
    const char* button;
    RatingAnswer::Kind kind;
    int stars;
  };
  // Each pass opens a new prompt, since the answer to the one before closed it. NotNow reports 0
  // stars.
  for (const Case& c : {Case{"Card/Star4", RatingAnswer::Kind::Rated, 4},
                        Case{"Card/Star1", RatingAnswer::Kind::Rated, 1},
                        Case{"Card/NotNow", RatingAnswer::Kind::NotNow, 0}}) {
    answers.clear();
    Show();
    Tap(CentreOf(c.button));
    ASSERT_EQ(answers.size(), 1u) << c.button;
    EXPECT_EQ(answers[0].kind, c.kind) << c.button;
    EXPECT_EQ(answers[0].stars, c.stars) << c.button;
    EXPECT_EQ(runtime.FindFirst<RatingPopup>(true), nullptr) << "closed";
  }
}

// Play goes on beneath it: the middle of the screen, where the player touches to play, is
// not covered.
TEST_F(RatingPopupTest, ItCoversOnlyItsCardAboveTheMiddleOfTheScreen) {
  Show();
  engine::EventSystem& events = runtime.GetService<engine::EventSystem>();
  EXPECT_TRUE(events.IsPointerOverUI(CentreOf("Card")));
  // At x 540, half the width, the points lie at heights 576, 960 and 1344 of 1920.
  for (float share : {0.3f, 0.5f, 0.7f}) {
    EXPECT_FALSE(events.IsPointerOverUI({540, 1920 * share})) << share;
  }
}

TEST_F(RatingPopupTest, UnansweredItClosesAfterItsTimeoutOrWaits) {
  Show(/*timeout=*/2);
  runtime.RunFrames(60);
  EXPECT_TRUE(answers.empty());
  // The two checks bracket the timeout: the prompt is still open after 60 frames and has answered
  // by frame 130.
  runtime.RunFrames(70);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].kind, RatingAnswer::Kind::TimedOut);

  answers.clear();
  // A timeout of 0 means none at all, so even 600 frames bring no answer.
  Show(/*timeout=*/0);
  runtime.RunFrames(600);
  EXPECT_TRUE(answers.empty()) << "a window run waits for the player";
}

}  // namespace
}  // namespace vantaro
