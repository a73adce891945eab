/*
 * Exercises the controller that shows one panel and one popup at a time, queues further requests
 * and runs the crossfade. A request names a frame by its class name or through a parameter record,
 * and a closing frame lets the oldest waiting request open. The frames' events go into a shared
 * journal, whose order the tests compare. Frames without an animation open and close within the
 * call, so tests that need a state in between set an animation type and advance time with
 * TickSeconds.
 */
#include "src/ui_frames/kel_ui_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "src/ui_frames/crossfade_behaviour.h"
#include "tests/src/ui_frames/ui_frames_fixture.h"

namespace vantaro::testing {
namespace {

using Animation = UITweenAnimations::AnimationTypes;

// Sets up three panels and two popups on the fixture's UI root. They are added before Initialize
// because that is when the controller collects and hides its frames.
class KelUIControllerTest : public UiFramesFixture {
 protected:
  void SetUp() override {
    menu = Add<MenuPanel>("Menu");
    shop = Add<StorePanel>("Shop");
    result = Add<ResultPanel>("Result");
    notice = Add<NoticePopup>("Notice");
    offer = Add<OfferPopup>("Offer");
    for (KelUIFrameBase* frame : std::vector<KelUIFrameBase*>{menu, shop, result, notice, offer}) {
      Record(*frame);
    }
    controller().Initialize();
    // Drops anything recorded while the frames were being set up, so a journal begins with the
    // test's own first request.
    journal.clear();
  }

  MenuPanel* menu = nullptr;
  StorePanel* shop = nullptr;
  ResultPanel* result = nullptr;
  NoticePopup* notice = nullptr;
  OfferPopup* offer = nullptr;
};

TEST_F(KelUIControllerTest, ShippedRootFindsItsPartsAndHidesEveryFrame) {
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_NE(controller().Crossfade(), nullptr);
  EXPECT_FALSE(blocker().ActiveSelf());
  for (KelUIFrameBase* frame : std::vector<KelUIFrameBase*>{menu, shop, result, notice, offer}) {
    EXPECT_FALSE(frame->entity().ActiveSelf()) << frame->entity().Name();
  }
  EXPECT_EQ(controller().MainCanvasSize(), engine::Vec2(1080, 1920));
  EXPECT_EQ(KelUIController::Instance(), &controller());
}

TEST_F(KelUIControllerTest, FramesAreFoundByClassNameExactly) {
  // The key is the class name, not the entity name: the entity is called "Menu", the key is
  // "MenuPanel".
  EXPECT_EQ(controller().FindPanel("MenuPanel"), menu);
  EXPECT_EQ(controller().FindPanel("ResultPanel"), result);
  EXPECT_EQ(controller().FindPanel("menupanel"), nullptr);
  EXPECT_EQ(controller().FindPanel("NoticePopup"), nullptr);  // popups are looked up apart
  controller().OpenPopupWithName("NoticePopup");
  EXPECT_EQ(controller().CurrentPopup(), notice);
}

// Panels and popups have separate keys, so a valid key sent to the wrong side counts as unknown
// too.
TEST_F(KelUIControllerTest, UnknownKeysOpenNothingAndNameTheKey) {
  struct Case {
    const char* what;
    std::function<void(KelUIController&)> request;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"panel name", [](KelUIController& c) { c.OpenPanelWithName("LostPanel"); },
       "no panel with the key \"LostPanel\""},
      {"popup name", [](KelUIController& c) { c.OpenPopupWithName("LostPopup"); },
       "no popup with the key \"LostPopup\""},
      {"popup record to the panels",
       [](KelUIController& c) {
         // The record carries the key of the frame it belongs to, here OfferPopup, and the panels
         // have none by that key.
         c.OpenPanelWithParameters(std::make_shared<OfferPopupParameters>());
       },
       "no panel with the key \"OfferPopup\""},
      {"panel name to the popups", [](KelUIController& c) { c.OpenPopupWithName("MenuPanel"); },
       "no popup with the key \"MenuPanel\""},
  };
  for (const Case& c : cases) {
    const int errorsBefore = static_cast<int>(log.Errors().size());
    c.request(controller());
    // One error more than before, and the text below found once, show that each request logs its
    // own key and nothing else.
    EXPECT_EQ(log.Errors().size(), errorsBefore + 1u) << c.what;
    EXPECT_EQ(log.Count(c.logged), 1) << c.what;
  }
  EXPECT_EQ(controller().CurrentPanel(), nullptr);
  EXPECT_EQ(controller().CurrentPopup(), nullptr);
  // A failed request must not stay in the queue, where it would block or fail again at the next
  // close.
  EXPECT_EQ(controller().WaitingPanelCount(), 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(KelUIControllerTest, PanelsRequestedWhileOneShowsOpenOnePerCloseOldestFirst) {
  controller().OpenPanelWithName("MenuPanel");
  controller().OpenPanelWithName("StorePanel");
  controller().OpenPanelWithName("ResultPanel");
  // A panel that is already showing can be asked for again. The request is queued like the others
  // and not merged with the open one.
  controller().OpenPanelWithName("MenuPanel");
  EXPECT_EQ(controller().CurrentPanel(), menu);
  EXPECT_EQ(controller().WaitingPanelCount(), 3);
  EXPECT_FALSE(shop->entity().ActiveSelf());

  std::vector<KelUIFrameBase*> order{controller().CurrentPanel()};
  // Each close opens the next waiting panel before the call returns, as no animation is set, so
  // the new current panel can be read at once.
  for (int i = 0; i < 3; ++i) {
    controller().CloseCurrentPanel();
    order.push_back(controller().CurrentPanel());
  }
  EXPECT_EQ(order, (std::vector<KelUIFrameBase*>{menu, shop, result, menu}));
  EXPECT_TRUE(menu->entity().ActiveSelf());
  EXPECT_FALSE(shop->entity().ActiveSelf());
  EXPECT_FALSE(result->entity().ActiveSelf());
}

TEST_F(KelUIControllerTest, RequestWaitsForTheClosingAnimationToEnd) {
  menu->ClosingAnimationType = Animation::ShrinkToCenter;
  menu->closingAnimationDuration = 0.5f;
  std::vector<KelPanelBase*> closedPanels;
  controller().PanelClosed.Subscribe([&](KelPanelBase& panel) { closedPanels.push_back(&panel); });

  controller().OpenPanelWithName("MenuPanel");
  controller().CloseCurrentPanel();
  controller().OpenPanelWithName("StorePanel");  // made while the menu is closing
  // At 0.25 of the 0.5 seconds the menu is still closing and still the current panel. The next 0.3
  // bring the total to 0.55, past the end.
  TickSeconds(0.25);
  EXPECT_EQ(controller().CurrentPanel(), menu);
  EXPECT_FALSE(shop->entity().ActiveSelf());
  TickSeconds(0.3);
  EXPECT_EQ(controller().CurrentPanel(), shop);
  EXPECT_TRUE(shop->entity().ActiveSelf());
  EXPECT_FALSE(menu->entity().ActiveSelf());
  EXPECT_EQ(closedPanels, (std::vector<KelPanelBase*>{menu}));
  // The old panel reports Closed before the new one reports OpenStarted, so listeners never see
  // two panels open together.
  EXPECT_EQ(journal, (Journal{"Menu OpenStarted", "Menu Opened", "Menu CloseStarted", "Menu Closed",
                              "Shop OpenStarted", "Shop Opened"}));
}

TEST_F(KelUIControllerTest, RequestingAndClosingInEitherOrderGiveTheSameResult) {
  const std::vector<std::function<void(KelUIController&)>> steps = {
      [](KelUIController& c) { c.OpenPanelWithName("StorePanel"); },
      [](KelUIController& c) { c.CloseCurrentPanel(); },
  };
  std::vector<Journal> journals;
  // With the request first, the shop waits and the close opens it. With the close first, nothing
  // is showing and the shop opens directly.
  for (bool requestFirst : {true, false}) {
    controller().OpenPanelWithName("MenuPanel");
    journal.clear();
    steps[requestFirst ? 0 : 1](controller());
    steps[requestFirst ? 1 : 0](controller());
    EXPECT_EQ(controller().CurrentPanel(), shop) << requestFirst;
    journals.push_back(journal);
    // Leaves no panel showing, so the second pass starts from the same state as the first.
    controller().CloseCurrentPanel();
  }
  EXPECT_EQ(journals[0], journals[1]);
}

TEST_F(KelUIControllerTest, ParametersReachTheFrameAndReopeningByNameReusesThem) {
  controller().OpenPanelWithParameters(std::make_shared<ResultPanelParameters>(120));
  EXPECT_EQ(controller().CurrentPanel(), result);
  EXPECT_EQ(result->shownCoins, 120);

  // Its own key while it shows: a reopening waits for the close.
  controller().OpenPanelWithName("ResultPanel");
  EXPECT_EQ(controller().WaitingPanelCount(), 1);
  controller().CloseCurrentPanel();
  EXPECT_EQ(controller().CurrentPanel(), result);
  // Opening by name brings no parameters, so the frame shows the 120 coins of its last record
  // again.
  EXPECT_EQ(result->shownCoins, 120);
  EXPECT_EQ(journal, (Journal{"Result OpenStarted", "Result Opened", "Result CloseStarted",
                              "Result Closed", "Result OpenStarted", "Result Opened"}));

  // A queued record reaches the frame it names when its turn comes.
  controller().OpenPanelWithParameters(std::make_shared<ResultPanelParameters>(7));
  // A waiting record is not applied early: the visible panel keeps 120 until it has closed and
  // reopened with 7.
  EXPECT_EQ(result->shownCoins, 120);
  controller().CloseCurrentPanel();
  EXPECT_EQ(result->shownCoins, 7);
}

TEST_F(KelUIControllerTest, TwoFramesWithOneKeyAlwaysOpenTheFirst) {
  // Initialize ran in SetUp; a second UI root shows the rule on its own frames.
  engine::Entity* second = engine::InstantiateTemplate("Templates/UI/UIRoot");
  auto addMenu = [&](const char* name) {
    return runtime.CreateEntity(name, second->Find("Panels"))->AddComponent<MenuPanel>();
  };
  MenuPanel* first = addMenu("First");
  // The order of adding decides which twin counts as first. Both have the key "MenuPanel", and
  // this one can never be reached by it.
  addMenu("Twin");
  auto* other = second->GetComponent<KelUIController>();
  other->Initialize();
  EXPECT_EQ(other->FindPanel("MenuPanel"), first);
  other->OpenPanelWithName("MenuPanel");
  EXPECT_EQ(other->CurrentPanel(), first);
}

TEST_F(KelUIControllerTest, PopupBlockerShowsFromOpeningStartUntilClosingEnds) {
  // Both popups need animations here, otherwise the opening and closing states would be over
  // within the calls.
  for (KelUIFrameBase* popup : std::vector<KelUIFrameBase*>{notice, offer}) {
    popup->OpeningAnimationType = Animation::ShrinkToCenter;
    popup->ClosingAnimationType = Animation::ShrinkToCenter;
  }
  controller().OpenPopupWithName("NoticePopup");
  // Asserted, because the blocker check below says nothing about the opening phase if the popup is
  // already open.
  ASSERT_EQ(notice->State(), KelUIFrameBase::FrameState::Opening);
  EXPECT_TRUE(blocker().ActiveSelf());
  controller().OpenPopupWithName("OfferPopup");
  EXPECT_EQ(controller().WaitingPopupCount(), 1);
  TickSeconds(0.3);
  controller().CloseCurrentPopup();
  // Only 0.1 seconds into the closing. The 0.2 that follow complete it and start the queued popup.
  TickSeconds(0.1);
  EXPECT_TRUE(blocker().ActiveSelf());  // still closing
  TickSeconds(0.2);
  // The queued popup followed at once: the blocker stayed up.
  EXPECT_EQ(controller().CurrentPopup(), offer);
  EXPECT_TRUE(blocker().ActiveSelf());
  TickSeconds(0.3);
  // Nothing is waiting now, so once this closing ends the blocker goes down with the popup.
  controller().CloseCurrentPopup();
  TickSeconds(0.3);
  EXPECT_EQ(controller().CurrentPopup(), nullptr);
  EXPECT_FALSE(blocker().ActiveSelf());
  EXPECT_FALSE(offer->entity().ActiveSelf());
  // Panels were never touched.
  EXPECT_EQ(controller().CurrentPanel(), nullptr);
}

TEST_F(KelUIControllerTest, ClosingWhileOpeningFinishesTheOpeningFirst) {
  menu->OpeningAnimationType = Animation::ShrinkToCenter;
  menu->openingAnimationDuration = 1.0f;
  controller().OpenPanelWithName("MenuPanel");
  controller().OpenPanelWithName("StorePanel");
  TickSeconds(0.1);
  ASSERT_EQ(menu->State(), KelUIFrameBase::FrameState::Opening);
  // The close comes 0.1 seconds into a one-second opening. The opening jumps to its end, so Opened
  // is still reported, then the menu closes and the shop opens, all within this call.
  controller().CloseCurrentPanel();
  EXPECT_EQ(journal, (Journal{"Menu OpenStarted", "Menu Opened", "Menu CloseStarted", "Menu Closed",
                              "Shop OpenStarted", "Shop Opened"}));
  EXPECT_FALSE(menu->entity().ActiveSelf());
  // The scale is back at 1 and not where the broken-off animation had it, so the next opening
  // starts from a whole panel.
  EXPECT_EQ(menu->transform().LocalScale(), engine::Vec3(1));
  // The killed opening tween does not come back later.
  TickSeconds(1.0);
  // Time is now past the point where the opening would have ended, so a tween left running would
  // have shown its effect by now.
  EXPECT_FALSE(menu->entity().ActiveSelf());
  EXPECT_EQ(journal.size(), 6u);
}

// The handler closes the menu while OpenStarted is still being raised. The close is held back
// until the opening has begun, so Opened still comes before CloseStarted.
TEST_F(KelUIControllerTest, ClosingFromTheOpeningStartWaitsForTheOpeningToBegin) {
  for (Animation type : {Animation::None, Animation::ShrinkToCenter}) {
    journal.clear();
    menu->OpeningAnimationType = type;
    const engine::SubscriptionId id = menu->OpenStarted.Subscribe([this] { menu->Close(); });
    controller().OpenPanelWithName("MenuPanel");
    // Unsubscribed in each pass, otherwise the second pass would call Close from two handlers.
    menu->OpenStarted.UnSubscribe(id);
    EXPECT_EQ(journal,
              (Journal{"Menu OpenStarted", "Menu Opened", "Menu CloseStarted", "Menu Closed"}))
        << static_cast<int>(type);
    EXPECT_EQ(controller().CurrentPanel(), nullptr);
    EXPECT_FALSE(menu->entity().ActiveSelf());
  }
}

TEST_F(KelUIControllerTest, CloseOnAFrameThatIsNotOpenDoesNothing) {
  // These three calls find no open frame and must leave the journal empty, which the full
  // comparison at the end confirms.
  menu->Close();
  controller().CloseCurrentPanel();
  controller().CloseCurrentPopup();
  menu->ClosingAnimationType = Animation::ShrinkToCenter;
  controller().OpenPanelWithName("MenuPanel");
  menu->Close();
  menu->Close();  // already closing
  TickSeconds(0.3);
  menu->Close();  // closed
  EXPECT_EQ(journal,
            (Journal{"Menu OpenStarted", "Menu Opened", "Menu CloseStarted", "Menu Closed"}));
}

TEST_F(KelUIControllerTest, AClosingFrameStopsListening) {
  auto* board = runtime.CreateEntity("Board")->AddComponent<Scoreboard>();
  // Set before the opening, because the panel subscribes to the scoreboard as it opens.
  result->scoreboard = board;
  controller().OpenPanelWithName("ResultPanel");
  board->Scored.Raise(1);
  EXPECT_EQ(result->scoresSeen, 1);
  EXPECT_EQ(result->SubscriptionCount(), 1);

  result->ClosingAnimationType = Animation::ShrinkToCenter;
  controller().CloseCurrentPanel();
  // Subscriptions end when the closing starts, not when the animation is over, so this score is
  // not seen and the count stays at 1.
  board->Scored.Raise(2);  // during the closing animation already
  TickSeconds(0.3);
  board->Scored.Raise(3);
  EXPECT_EQ(result->scoresSeen, 1);
  EXPECT_EQ(result->SubscriptionCount(), 0);
  // Checked from the publisher's side as well, so no handler is left behind that points at a
  // hidden frame.
  EXPECT_EQ(board->Scored.Count(), 0);

  // A publisher destroyed while the frame listens is simply forgotten at closing.
  controller().OpenPanelWithName("ResultPanel");
  // The board goes away while the panel still holds a subscription to it. Closing must then clear
  // the panel's own list without touching the board.
  runtime.Destroy(&board->entity());
  runtime.Tick();
  controller().CloseCurrentPanel();
  TickSeconds(0.3);
  EXPECT_EQ(result->SubscriptionCount(), 0);
}

TEST_F(KelUIControllerTest, ADestroyedCurrentPanelNoLongerHoldsTheQueue) {
  controller().OpenPanelWithName("MenuPanel");
  controller().OpenPanelWithName("StorePanel");
  runtime.Destroy(&menu->entity());
  runtime.Tick();
  // The current panel was destroyed without closing, so no close event moves the queue on. This
  // request finds the place free and lets the shop, which has waited longer, go first.
  controller().OpenPanelWithName("ResultPanel");
  // The older request goes first.
  EXPECT_EQ(controller().CurrentPanel(), shop);
  EXPECT_EQ(controller().WaitingPanelCount(), 1);
}

// The fade's times are measured from the call, between two frames.
TEST_F(KelUIControllerTest, CrossfadeIsBlackAfterOneSecondAndClearAfterTwo) {
  CrossfadeBehaviour* crossfade = controller().Crossfade();
  ASSERT_NE(crossfade, nullptr);
  auto* image = crossfade->blackenImage.Get();
  ASSERT_NE(image, nullptr);
  std::vector<bool> toggles;
  controller().CrossfadeToggled.Subscribe([&](bool on) { toggles.push_back(on); });

  // Read directly before the transition is asked for, so the times in the callbacks count from the
  // call.
  const double start = engine::Time::Seconds();
  double enabledAt = -1, disabledAt = -1;
  float alphaWhenEnabled = -1;
  controller().DoCrossfadeTransition(
      [&] {
        enabledAt = engine::Time::Seconds() - start;
        // The alpha is captured inside the callback, since the screen is clear again by the time
        // the checks run.
        alphaWhenEnabled = image->GetColor().a;
      },
      [&] { disabledAt = engine::Time::Seconds() - start; });
  EXPECT_TRUE(crossfade->entity().ActiveSelf());
  TickSeconds(0.5);
  // The fade is linear over its first second, so half a second in the alpha is 0.5.
  EXPECT_NEAR(image->GetColor().a, 0.5f, 0.02f);
  EXPECT_EQ(image->GetColor().r, 0.0f);
  // Brings the total to 2.5 seconds, past the end of the fade back to clear.
  TickSeconds(2.0);

  EXPECT_NEAR(enabledAt, 1.0, 1e-6);
  EXPECT_FLOAT_EQ(alphaWhenEnabled, 1.0f);
  EXPECT_NEAR(disabledAt, 2.0, 1e-6);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
  EXPECT_FALSE(crossfade->entity().ActiveSelf());
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST_F(KelUIControllerTest, ANewCrossfadeStopsTheRunningOneWithoutItsCallbacks) {
  int firstCallbacks = 0;
  double secondEnabledAt = -1;
  controller().DoCrossfadeTransition([&] { ++firstCallbacks; }, [&] { ++firstCallbacks; });
  TickSeconds(0.5);
  const double restart = engine::Time::Seconds();
  // An empty callback is allowed for the second half.
  controller().DoCrossfadeTransition([&] { secondEnabledAt = engine::Time::Seconds() - restart; },
                                     {});
  // The first fade stood near 0.5, yet the new one starts from clear again.
  EXPECT_FLOAT_EQ(controller().Crossfade()->blackenImage->GetColor().a, 0.0f);
  // Long enough for both halves of either fade to end, so a leftover callback of the first one
  // would have been counted.
  TickSeconds(3.0);
  EXPECT_EQ(firstCallbacks, 0);
  EXPECT_NEAR(secondEnabledAt, 1.0, 1e-6);
}

// Roots built in code for the crossfade checks of Initialize.
class KelUIControllerSetupTest : public UiFramesFixture {};

TEST_F(KelUIControllerSetupTest, CrossfadeCountOtherThanOneIsLoggedAndFramesStillHide) {
  struct Case {
    int crossfades;
    const char* message;
  };
  const Case cases[] = {
      {0, "There is no crossfade object on the UI Controller. One crossfade object is needed."},
      {2,
       "There are more than one crossfade object on the UI Controller. Only one crossfade "
       "object is needed."},
  };
  // Each pass builds a whole UI root and destroys it at the end, so the cases do not see each
  // other's frames.
  for (const Case& c : cases) {
    engine::Entity* uiRoot = runtime.CreateEntity("UI");
    auto* ui = uiRoot->AddComponent<KelUIController>();
    for (int i = 0; i < c.crossfades; ++i) {
      runtime.CreateEntity("Fade", uiRoot)->AddComponent<CrossfadeBehaviour>();
    }
    auto* panel = runtime.CreateEntity("Menu", uiRoot)->AddComponent<MenuPanel>();
    auto* popup = runtime.CreateEntity("Notice", uiRoot)->AddComponent<NoticePopup>();
    const int before = log.Count(c.message);
    // Runs only after the children are in place, since it counts the crossfades below the root at
    // this moment.
    ui->Initialize();
    EXPECT_EQ(log.Count(c.message), before + 1) << c.crossfades;
    // With two crossfades neither is chosen, so the outcome is the same as with none.
    EXPECT_EQ(ui->Crossfade(), nullptr);
    // A wrong crossfade count is only logged. The rest of the setup goes on, so frames are hidden
    // and can be found by key.
    EXPECT_FALSE(panel->entity().ActiveSelf());
    EXPECT_FALSE(popup->entity().ActiveSelf());
    EXPECT_EQ(ui->FindPanel("MenuPanel"), panel);
    int calls = 0;
    ui->DoCrossfadeTransition([&] { ++calls; }, [&] { ++calls; });
    TickSeconds(2.5);
    // Without a crossfade the transition does nothing and runs neither callback, even after 2.5
    // seconds, when a real one would have ended. Callers cannot rely on the callbacks in that
    // case.
    EXPECT_EQ(calls, 0);
    runtime.Destroy(uiRoot);
    runtime.Tick();
  }
}

}  // namespace
}  // namespace vantaro::testing
