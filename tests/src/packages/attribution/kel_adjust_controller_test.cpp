/*
 * Checks KelAdjustController by starting the game several times at chosen moments and reading the
 * records that the local attribution service kept in memory. What must survive a restart, the
 * first launch time and the marks for events already sent, lives in the player preferences, which
 * the fixture holds outside the starts. The tests follow the retention window, the events sent
 * once, the ad revenue record and the secrecy of the app token.
 */
#include "src/packages/attribution/kel_adjust_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "src/packages/attribution/sdk/local_attribution_service.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"
#include "tests/src/packages/test_build_settings.h"

namespace vantaro {
namespace {

using json = nlohmann::ordered_json;

constexpr double kFirstLaunch = 1767225600.0;  // 2026-01-01T00:00:00Z
constexpr double kHour = 3600;

// Each start of the game is a runtime of its own on a clock set to that moment; the store
// lives across them, as the player's device keeps it.
class KelAdjustControllerTest : public ::testing::Test {
 protected:
  // One launch of the game. Its records live in its own runtime, so a new Start begins with none,
  // while the preferences carry over from the launch before. Initialize is left to the test, which
  // may want to act before it.
  struct Start {
    explicit Start(double wallSeconds)
        : runtime(std::make_unique<engine::SimulatedClock>(wallSeconds)) {
      testing::AddBuildSettings(runtime);
      // The pointer is valid only as long as this runtime, so a Start must outlive its use.
      attribution = runtime.CreateEntity("Attribution")->AddComponent<KelAdjustController>();
    }
    std::vector<json> Records() {
      std::vector<json> records;
      for (const std::string& line : runtime.GetService<LocalAttributionService>().MemoryLines()) {
        records.push_back(json::parse(line));
      }
      return records;
    }
    std::vector<std::string> Tokens() {
      std::vector<std::string> tokens;
      for (const json& record : Records()) {
        // Start and ad revenue records carry other kinds and are left out, so a test can compare
        // the events alone.
        if (record.at("kind") == "event") tokens.push_back(record.at("token"));
      }
      return tokens;
    }
    engine::Runtime runtime;
    KelAdjustController* attribution = nullptr;
  };

  static bool RetentionSent() {
    return KelPlayerDataManager::GetBooleanPlayerPref(
        KelAdjustController::FirstDayRetentionEventSent, false);
  }

  testing::ScratchPreferences prefs;
  testing::LogCapture log;
};

TEST_F(KelAdjustControllerTest, TheFirstLaunchIsStoredInUtcAndSendsNoRetentionEvent) {
  // The half second shows that the stored time keeps its milliseconds.
  Start start(kFirstLaunch + 0.5);
  start.attribution->Initialize();
  EXPECT_EQ(start.attribution->CurrentStatus(), KelAdjustStatus::Initialized);
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref(KelAdjustController::FirstTimeOpenDate),
            "2026-01-01T00:00:00.500Z");
  EXPECT_EQ(log.Count("Time Passed Since First Open: 0"), 1);
  EXPECT_TRUE(start.Tokens().empty());
  ASSERT_FALSE(start.Records().empty());
  // Initialising writes a start record ahead of everything else, so no events does not mean no
  // records.
  EXPECT_EQ(start.Records().front().at("kind"), "start");
  EXPECT_EQ(start.Records().front().at("environment"), "production");
}

// The window is 24 to 48 hours after the first launch, both ends included, once per
// installation.
TEST_F(KelAdjustControllerTest, TheRetentionEventGoesOutOnlyForAStartInsideTheSecondDay) {
  struct Case {
    double secondsAfterFirstLaunch;
    bool sent;
  };
  // The rows sit on the edges: 86400 s is exactly 24 hours and 172800 s exactly 48, and both send.
  // One second earlier or later, 86399 or 172801, does not.
  for (const Case& c : {Case{86399, false}, Case{86400, true}, Case{30 * kHour, true},
                        Case{172800, true}, Case{172801, false}, Case{50 * kHour, false}}) {
    // Both values are put back for each row. Without that, the mark left by a row that sent the
    // event would silence the rows after it.
    KelPlayerDataManager::SetStringPlayerPref(std::string(KelAdjustController::FirstTimeOpenDate),
                                              "2026-01-01T00:00:00.000Z");
    KelPlayerDataManager::SetBooleanPlayerPref(KelAdjustController::FirstDayRetentionEventSent,
                                               false);
    Start start(kFirstLaunch + c.secondsAfterFirstLaunch);
    start.attribution->Initialize();
    EXPECT_EQ(start.Tokens(),
              c.sent ? std::vector<std::string>{"wp7hne"} : std::vector<std::string>{})
        << c.secondsAfterFirstLaunch;
    EXPECT_EQ(RetentionSent(), c.sent) << c.secondsAfterFirstLaunch;
  }
}

TEST_F(KelAdjustControllerTest, TheRetentionEventIsSentOncePerInstallation) {
  { Start(kFirstLaunch).attribution->Initialize(); }
  Start second(kFirstLaunch + 30 * kHour);
  second.attribution->Initialize();
  EXPECT_EQ(second.Tokens(), std::vector<std::string>{"wp7hne"});
  // Hour 31 is still inside the window, so the time alone would send the event again; only the
  // saved mark holds it back.
  Start third(kFirstLaunch + 31 * kHour);
  third.attribution->Initialize();
  EXPECT_TRUE(third.Tokens().empty());
}

// Fault mended: the first launch was kept as local time, so a device in another zone (or a
// change of daylight saving) moved the window by hours. A stored value that is no UTC time
// (the old form) counts from now.
TEST_F(KelAdjustControllerTest, AStoredFirstLaunchThatIsNotUtcStartsAgainFromNow) {
  KelPlayerDataManager::SetStringPlayerPref(std::string(KelAdjustController::FirstTimeOpenDate),
                                            "638712345678901234");
  // Thirty hours after the first launch would fall inside the window if the stored text were taken
  // for that launch.
  Start start(kFirstLaunch + 30 * kHour);
  start.attribution->Initialize();
  EXPECT_TRUE(start.Tokens().empty());
  // The unreadable value is replaced by the present moment, 30 hours after midnight on 1 January,
  // which is 06:00 on the 2nd. The window now counts from there.
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref(KelAdjustController::FirstTimeOpenDate),
            "2026-01-02T06:00:00.000Z");
  EXPECT_EQ(log.Count("is not a UTC time"), 1);
}

// Fault mended: the revenue record always said 0.
TEST_F(KelAdjustControllerTest,
       AdRevenueCarriesTheImpressionsRevenueAndCurrencyThenTheFormatsEvent) {
  struct Case {
    const char* format;
    std::vector<std::string> tokens;
  };
  // Rewarded and interstitial ads each send an event of their own besides the revenue record; a
  // banner has the record alone.
  for (const Case& c :
       {Case{"Rewarded", {"tc2vrx"}}, Case{"Interstitial", {"mj8lse"}}, Case{"Banner", {}}}) {
    // Starting at the first launch time keeps the retention event out of the token list.
    Start start(kFirstLaunch);
    start.attribution->Initialize();
    start.attribution->ReportAdRevenue({.adFormat = c.format,
                                        .networkName = "LocalNetwork",
                                        .placement = "p",
                                        .adUnitIdentifier = "unit",
                                        .adapterName = "LocalAdapter",
                                        .revenue = 0.0042,
                                        .currency = "EUR",
                                        .impressionCount = 3});
    // Held in a variable because the pointer below refers into it; a temporary list would be gone
    // after the loop.
    const std::vector<json> records = start.Records();
    const json* revenue = nullptr;
    for (const json& record : records) {
      if (record.at("kind") == "ad_revenue") revenue = &record;
    }
    ASSERT_NE(revenue, nullptr) << c.format;
    EXPECT_EQ(revenue->at("source"), "applovin_max_sdk");
    // Compared exactly: the amount must come through the JSON text unchanged, without rounding.
    EXPECT_EQ(revenue->at("revenue").get<double>(), 0.0042) << c.format;
    EXPECT_EQ(revenue->at("currency"), "EUR");
    EXPECT_EQ(revenue->at("impressions"), 3);
    EXPECT_EQ(revenue->at("network"), "LocalNetwork");
    EXPECT_EQ(revenue->at("unit"), "unit");
    EXPECT_EQ(revenue->at("placement"), "p");
    EXPECT_EQ(start.Tokens(), c.tokens) << c.format;
  }
}

// Fault mended: it was tracked at every start of level 20, retries included.
TEST_F(KelAdjustControllerTest, Level20IsTrackedOncePerPlayer) {
  Start start(kFirstLaunch);
  start.attribution->Initialize();
  start.attribution->SendLevel20ReachedEvent();
  start.attribution->SendLevel20ReachedEvent();
  EXPECT_EQ(start.Tokens(), std::vector<std::string>{"qk4zam"});
  // A new runtime ten seconds on, with the same preferences. The mark saved by the first start
  // stops the event here as well, and ten seconds is too early for the retention event, so no
  // token is left.
  Start later(kFirstLaunch + 10);
  later.attribution->Initialize();
  later.attribution->SendLevel20ReachedEvent();
  EXPECT_TRUE(later.Tokens().empty());
}

TEST_F(KelAdjustControllerTest, AnEventBeforeInitialisationHasNoTokenAndIsNotRemembered) {
  Start start(kFirstLaunch);
  // Event tokens are not known before Initialize, so the send is logged and dropped, and not even
  // a start record exists yet.
  start.attribution->SendLevel20ReachedEvent();
  EXPECT_EQ(log.Count("Event you are trying to send has no eventKey defined in the dictionary"), 1);
  EXPECT_TRUE(start.Records().empty());
  start.attribution->Initialize();
  start.attribution->SendLevel20ReachedEvent();
  // The event goes out now, which shows that the dropped attempt did not mark it as sent.
  EXPECT_EQ(start.Tokens(), std::vector<std::string>{"qk4zam"});
}

TEST_F(KelAdjustControllerTest, TheAppTokenIsNeitherLoggedNorWritten) {
  Start start(kFirstLaunch);
  start.attribution->Initialize();
  const std::string token = testing::TestBuildSettings().attributionAppToken;
  // Looks for the token anywhere in the log and, below, in each record. It must not be empty,
  // since find reports an empty text as present in every line.
  EXPECT_EQ(log.Count(token), 0);
  for (const std::string& line :
       start.runtime.GetService<LocalAttributionService>().MemoryLines()) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace vantaro
