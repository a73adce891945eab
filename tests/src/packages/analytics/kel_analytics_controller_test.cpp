/*
 * Sends events through KelAnalyticsController and reads back the lines that the local analytics
 * service kept in memory. The fixture supplies a controller that is not initialised, so a test can
 * first change its tools, levels or adapter factory and then call Initialize, which creates the
 * adapters. From then on each enabled and initialised adapter is handed an event. The tests cover
 * the exact wire form, what is dropped or sent only once, and how the tool list decides the
 * copies.
 */
#include "src/packages/analytics/kel_analytics_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "src/gamecycle/kel_game_controller.h"
#include "src/packages/analytics/analytics_vocabulary.h"
#include "src/packages/analytics/kel_analytics_game_analytics_adapter.h"
#include "src/packages/analytics/sdk/local_game_analytics_sdk.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/packages/analytics/analytics_fixture.h"

namespace vantaro {
namespace {

using json = nlohmann::ordered_json;
namespace V = AnalyticsVocabulary;

class KelAnalyticsControllerTest : public testing::AnalyticsFixture {};

// The whole vocabulary as the event back end receives it: names, parameters, and the JSON
// type of every value (integers as integers, floating values as floating, text as strings).
TEST_F(KelAnalyticsControllerTest, EveryEventReachesTheBackEndWithItsParametersAndWireTypes) {
  // One row sends a single event and names the line it must produce. The sender gets the
  // controller, but the rows that go through AnalyticsEvents ignore it, because those functions
  // find the controller themselves.
  struct Case {
    const char* what;
    std::function<void(KelAnalyticsController&)> send;
    const char* name;
    const char* params;  // the exact JSON text
  };
  // Currency and impression count are filled in here but do not appear in the expected ad_revenue
  // parameters; this event does not carry them.
  const AdRevenueReport revenue{.adFormat = "Rewarded",
                                .networkName = "LocalNetwork",
                                .placement = "main_menu_earn_coin",
                                .adUnitIdentifier = "local-android-rewarded",
                                .adapterName = "LocalAdapter",
                                .revenue = 0.0125,
                                .currency = "USD",
                                .impressionCount = 1};
  // The parameters are compared as text and the JSON type keeps insertion order, so a row fixes
  // the order of the keys and the number format as well: a level time of 0.0 must not come out as
  // 0.
  const Case cases[] = {
      {"level start", [](auto& a) { a.SendLevelCompletionEvent("Start", "", 3, 0.0, true); },
       "LevelTaskEvent",
       R"({"item_id":"LevelTaskEvent","LevelTaskStatus":"Start","LevelTaskIndex":3,"LevelTaskTime":0.0,"LevelTaskOutcome":"Successful","LevelTaskOutcomeReason":""})"},
      {"level lost on a crash",
       [](auto& a) {
         // The false at the end becomes the text Failed, and the second argument becomes the
         // outcome reason.
         a.SendLevelCompletionEvent("Complete", "TrafficCarBehaviour", 3, 12.5, false);
       },
       "LevelTaskEvent",
       R"({"item_id":"LevelTaskEvent","LevelTaskStatus":"Complete","LevelTaskIndex":3,"LevelTaskTime":12.5,"LevelTaskOutcome":"Failed","LevelTaskOutcomeReason":"TrafficCarBehaviour"})"},
      {"rewarded ad", [](auto& a) { a.SendAdImpressionEvent("Rewarded", "main_menu_earn_coin"); },
       "ad_impression", R"({"Ad_Type":"Rewarded","RV_Source":"main_menu_earn_coin"})"},
      {"interstitial", [](auto& a) { a.SendAdImpressionEvent("Interstitial", ""); },
       "ad_impression", R"({"Ad_Type":"Interstitial","RV_Source":""})"},
      {"ad revenue", [&](auto& a) { a.SendAdRevenueEvent(revenue); }, "ad_revenue",
       R"({"Network":"LocalNetwork","Placement":"main_menu_earn_coin","Revenue":0.0125,"Unit":"local-android-rewarded","AdapterName":"LocalAdapter","KelAdType":"Rewarded"})"},
      {"level 20", [](auto& a) { a.SendLevel20ReachedEvent(); }, "Level20reached", "{}"},
      {"coin", [](auto& a) { a.SendCustomEvent(V::CoinCollected); }, "CoinCollected", "{}"},
      {"combo item", [](auto& a) { a.SendCustomEvent(V::ComboItemCollected); },
       "ComboItemCollected", "{}"},
      {"key", [](auto& a) { a.SendCustomEvent(V::KeyCollected); }, "KeyCollected", "{}"},
      {"progress car offer",
       [](auto&) { AnalyticsEvents::SendProgressCarOfferResult("1e5", true); },
       "progress_car_offer_result", R"({"car_id":"1e5","is_accepted":1})"},
      {"skipped police challenge",
       [](auto&) {
         // The "(Clone)" suffix is cut from the level name, so police_chase(Clone) is reported as
         // police_chase, and the flag goes out as the number 1.
         AnalyticsEvents::SendChallengeLevelPlayDecision("police_chase(Clone)", "Police", true);
       },
       "challenge_level_play_decision",
       R"({"level_id":"police_chase","level_type":"Police","is_skipped":1})"},
      {"remote values in time",
       [](auto& a) { a.SendCustomEvent(V::FetchedRemoteInAcceptableTime); },
       "FetchedRemoteInAcceptableTime.", "{}"},
      {"interstitial load failure", [](auto& a) { a.SendCustomEvent(V::InterstitialLoadFailed); },
       "InterstitialLoadFailed", "{}"},
      {"rewarded load failure", [](auto& a) { a.SendCustomEvent(V::RewardedLoadFailed); },
       "RewardedLoadFailed", "{}"},
  };
  analytics->Initialize();
  for (const Case& c : cases) {
    // Lines pile up over the loop, so each row is measured against the count before it. One line
    // more, neither none nor two, is the rule for every event here.
    const std::size_t before = Lines().size();
    c.send(*analytics);
    const std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), before + 1) << c.what << ": exactly one line";
    EXPECT_EQ(lines.back().at("name"), c.name) << c.what;
    EXPECT_EQ(lines.back().at("params").dump(), c.params) << c.what;
  }
}

TEST_F(KelAnalyticsControllerTest, EachLineCarriesTheUtcTimeOfTheRuntimesClockAndTheSession) {
  analytics->Initialize();
  runtime.RunFrames(60);  // the simulated clock starts at 2026-01-01T00:00:00Z
  analytics->SendCustomEvent(V::KeyCollected);
  analytics->SendCustomEvent(V::CoinCollected);
  const std::vector<json> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // Sixty frames at a sixtieth of a second move the clock by one second, hence 00:00:01.
  EXPECT_EQ(lines[0].at("t"), "2026-01-01T00:00:01.000Z");
  EXPECT_EQ(lines[0].at("session").get<std::string>().size(), 16u);
  // The session id is the same for both events, so lines of one run can be grouped by it.
  EXPECT_EQ(lines[0].at("session"), lines[1].at("session"));
}

// Fault mended: a custom event with parameters went out twice, once without them.
TEST_F(KelAnalyticsControllerTest, ACustomEventWithParametersIsSentOnceWithThem) {
  analytics->Initialize();
  analytics->SendCustomEvent("shop_opened", {{"from", "main_menu"}, {"coins", 120}});
  const std::vector<json> lines = Lines();
  // The line count guards against a second copy of the event, the next check against lost
  // parameters.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at("params").dump(), R"({"from":"main_menu","coins":120})");
}

// Fault mended: text that looked like a number was sent as one, so "007" became 7.
TEST_F(KelAnalyticsControllerTest, ParametersKeepTheTypeTheirSenderGave) {
  analytics->Initialize();
  // The sender's C++ type decides the JSON type, never the look of the text. The big value is 2^53
  // + 1, the first whole number a double cannot hold; passing through one would turn it into
  // 9007199254740992. A flag is written as 0 or 1, not as false or true.
  analytics->SendCustomEvent("typed", {{"agent", "007"},
                                       {"car", "1e5"},
                                       {"padded", " 12"},
                                       {"count", 7},
                                       {"big", std::int64_t{9007199254740993}},
                                       {"share", 0.25},
                                       KelAnalyticsParameter::Flag("flag", false)});
  EXPECT_EQ(
      Lines().at(0).at("params").dump(),
      R"({"agent":"007","car":"1e5","padded":" 12","count":7,"big":9007199254740993,"share":0.25,"flag":0})");
}

TEST_F(KelAnalyticsControllerTest, EventsBeforeInitialisationAreDroppedNotQueued) {
  analytics->SendCustomEvent(V::CoinCollected);
  analytics->SendLevelCompletionEvent("Start", "", 1, 0, true);
  analytics->SendAdImpressionEvent("Rewarded", "x");
  analytics->SendLevel20ReachedEvent();
  // One message for each of the four sends above, whichever method was used.
  EXPECT_EQ(log.Count("KelAnalyticsController not initialized yet."), 4);
  analytics->Initialize();
  // Initialising afterwards must not bring the earlier events back.
  EXPECT_TRUE(Lines().empty());
  // The saved mark stops later sends, so setting it for a dropped event would lose that event for
  // good.
  EXPECT_FALSE(KelPlayerDataManager::GetBooleanPlayerPref(
      KelAnalyticsController::Level20ReachedEventSentKey, false))
      << "a dropped level-20 event is not remembered as sent";
}

TEST_F(KelAnalyticsControllerTest, WithoutAControllerInTheRunACustomEventIsDroppedAndSaysSo) {
  // The fixture's pointer must not be used after this, which is why the event goes through
  // AnalyticsEvents. The tick lets the destruction take effect before the send.
  runtime.Destroy(&analytics->entity());
  runtime.Tick();
  AnalyticsEvents::Send(V::KeyCollected);
  EXPECT_EQ(log.Count("KelAnalyticsController not initialized yet."), 1);
}

// Fault mended: it went out at every start of level 20, retries included.
TEST_F(KelAnalyticsControllerTest, Level20ReachedGoesOutOncePerPlayer) {
  analytics->Initialize();
  analytics->SendLevel20ReachedEvent();
  // The second call finds the mark that the first one saved in the player's preferences and sends
  // nothing.
  analytics->SendLevel20ReachedEvent();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Level20reached"}));
  EXPECT_TRUE(KelPlayerDataManager::GetBooleanPlayerPref(
      KelAnalyticsController::Level20ReachedEventSentKey, false));
}

TEST_F(KelAnalyticsControllerTest, LevelReachedGoesOutOnlyForTheConfiguredLevels) {
  // Set before Initialize, as are the other settings in these tests.
  analytics->_levelsNumbersForSendingLevelReachedEvent = {5, 10};
  analytics->Initialize();
  for (int level : {4, 5, 6, 10}) {
    // The level is not an argument: TrySendLevelReachedEvent reads the current one from the player
    // preferences, so it has to be stored first. Levels 4 and 6 are not in the list and leave no
    // line.
    KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, level);
    analytics->TrySendLevelReachedEvent();
  }
  const std::vector<json> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].at("params").dump(), R"({"LevelNumber":5})");
  EXPECT_EQ(lines[1].at("params").dump(), R"({"LevelNumber":10})");
}

TEST_F(KelAnalyticsControllerTest, TheDefaultToolsGiveTwoStartedAdaptersAndOnlyOneTakesEvents) {
  analytics->Initialize();
  ASSERT_EQ(analytics->EnabledAdapters().size(), 2u);
  EXPECT_EQ(analytics->EnabledAdapters()[0]->Name(), "KelAnalyticsGameAnalyticsAdapter");
  EXPECT_EQ(analytics->EnabledAdapters()[1]->Name(), "KelAnalyticsFirebaseAdapter");
  for (const auto& adapter : analytics->EnabledAdapters()) {
    EXPECT_EQ(adapter->CurrentState(), KelAnalyticsAdapterState::Initialized);
  }
  EXPECT_TRUE(runtime.GetService<LocalGameAnalyticsSdk>().IsStarted());
  EXPECT_EQ(log.Count("Kel Analytics Controller Initialized."), 1);
  analytics->SendCustomEvent(V::KeyCollected);
  // Two adapters are enabled, yet one event leaves one line, as only one of them writes to the
  // service that Lines reads.
  EXPECT_EQ(Lines().size(), 1u);
}

// A tool named twice gets two adapters and so doubles each event; the list is not reduced to
// distinct entries. An empty list is valid too: the controller still reaches Initialized and its
// events go nowhere.
TEST_F(KelAnalyticsControllerTest, ToolListsDecideTheAdaptersAndEveryEventsCopies) {
  struct Case {
    std::vector<KelAnalyticsToolType> tools;
    std::size_t linesPerEvent;
  };
  for (const Case& c :
       {Case{{}, 0}, Case{{KelAnalyticsToolType::GameAnalytics}, 0},
        Case{{KelAnalyticsToolType::Firebase, KelAnalyticsToolType::Firebase}, 2}}) {
    // Works on a controller of its own, created per row and destroyed at the end of it, while the
    // fixture's own stays uninitialised.
    engine::Entity* entity = runtime.CreateEntity("Other");
    auto* other = entity->AddComponent<KelAnalyticsController>();
    other->analyticsToolsToInitialize = c.tools;
    other->Initialize();
    EXPECT_EQ(other->CurrentStatus(), KelAnalyticsControllerStatus::Initialized);
    // The lines belong to the runtime and outlive each controller, so only the difference counts.
    const std::size_t before = Lines().size();
    other->SendCustomEvent(V::KeyCollected);
    EXPECT_EQ(Lines().size() - before, c.linesPerEvent) << c.tools.size() << " tools";
    runtime.Destroy(entity);
    runtime.Tick();
  }
}

// An adapter whose back end never started: the others still get the event.
class UnstartedAdapter final : public KelAnalyticsAdapterBase {
 public:
  explicit UnstartedAdapter(engine::Runtime& runtime) : KelAnalyticsAdapterBase(runtime) {}
  std::string_view Name() const override { return "UnstartedAdapter"; }
  void SendLevelCompletionEvent(const std::string&, const std::string&, int, double,
                                bool) override {
    ++calls;
  }
  void SendAdImpressionEvent(std::string_view, std::string_view) override { ++calls; }
  void SendAdRevenueEvent(const AdRevenueReport&) override { ++calls; }
  void SendLevelReachedEvent(int) override { ++calls; }
  void SendCustomEvent(std::string_view, std::span<const KelAnalyticsParameter>) override {
    ++calls;
  }
  // Shared by all instances because the controller's factory creates the adapter and the test
  // never holds it. The test resets it before sending.
  static inline int calls = 0;

 protected:
  // Does nothing, so the adapter never reports itself initialised and the controller must pass it
  // over.
  void Initialize() override {}
};

TEST_F(KelAnalyticsControllerTest, AnAdapterThatIsNotInitialisedIsSkippedWithAWarning) {
  // Must come before Initialize, which uses the factories to build the adapters. Only the
  // GameAnalytics one is replaced; the other default adapter stays as it is.
  analytics->SetAdapterFactory(KelAnalyticsToolType::GameAnalytics,
                               &KelAnalyticsAdapterBase::Create<UnstartedAdapter>);
  analytics->Initialize();
  UnstartedAdapter::calls = 0;
  analytics->SendCustomEvent(V::KeyCollected);
  EXPECT_EQ(UnstartedAdapter::calls, 0);
  EXPECT_EQ(log.Count("Adapter with the type of UnstartedAdapter is not initialized yet."), 1);
  // The skipped adapter does not end the round: the remaining one still delivers the event.
  EXPECT_EQ(Names(), (std::vector<std::string>{"KeyCollected"}));
}

}  // namespace
}  // namespace vantaro
