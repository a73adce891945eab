/*
 * Takes the remote config controller through its start-up against a local service that can
 * succeed, fail, be throttled or answer late. Initializing the access component sets off the
 * fetch, whose result arrives on a later frame. Success puts the remote values in force; after a
 * second error the local ones stay, and in both cases the controller counts as initialized and
 * raises ValuesUpdated. Tests that expect an analytics event connect analytics before the fetch
 * can finish.
 */
#include "src/packages/remoteconfig/kel_remote_config_controller.h"

#include <gtest/gtest.h>

#include "src/packages/kel_package_mediator.h"
#include "tests/src/packages/remoteconfig/remote_config_fixture.h"

namespace vantaro {
namespace {

using State = KelRemoteConfigControllerState;

class KelRemoteConfigControllerTest : public testing::RemoteConfigFixture {
 protected:
  // Subscribes between creating the components and starting them, so no update is missed. The
  // count here is of the controller's own event, while the fixture's remoteValuesUpdated counts
  // the one the access component passes on.
  void StartWith(LocalRemoteConfigOptions options) {
    MakeRemoteComponents(std::move(options));
    remote->ValuesUpdated.Subscribe([this] { ++valuesUpdated; });
    access->Initialize();
  }
  bool RunUntilInitialized() {
    // Ten seconds leave room for two attempts and the two-second pause between them.
    return RunUntil([this] { return remote->Initialized(); }, 10);
  }
  int valuesUpdated = 0;
};

TEST_F(KelRemoteConfigControllerTest, StartsOnLocalValues) {
  MakeRemoteComponents();
  EXPECT_EQ(remote->CurrentState(), State::UsingLocalValues);
  EXPECT_FALSE(remote->Initialized());
}

TEST_F(KelRemoteConfigControllerTest, ASuccessfulFetchPutsTheRemoteValuesInForce) {
  ConnectAnalytics();
  LocalRemoteConfigOptions options;
  options.serverFile = WriteServerFile(R"({"input_type": "Tap"})");
  StartWith(options);
  ASSERT_TRUE(RunUntilInitialized());
  EXPECT_EQ(remote->CurrentState(), State::UsingRemoteValues);
  EXPECT_EQ(remote->InitializationTrials(), 1);
  EXPECT_EQ(valuesUpdated, 1);
  EXPECT_EQ(remote->GetStringValue("input_type"), "Tap");
  EXPECT_EQ(remote->GetStringValue("combo_type"), "3");  // a registered default
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"FetchedRemoteInAcceptableTime."}));
  EXPECT_EQ(log.Count("REMOTETEST: Firebase Remote Config fetch completed successfully! "), 1);
  // This text is part of the one above, so the count of 2 is the prefixed line and one other.
  EXPECT_EQ(log.Count("Firebase Remote Config fetch completed successfully!"), 2);
  EXPECT_EQ(log.Count("Remote data loaded and ready (last fetch time 2026-01-01 00:00:00"), 1);
}

// Two errors: one retry 2 s after the first failure, then start-up goes on with local values.
TEST_F(KelRemoteConfigControllerTest, ErrorThenErrorRetriesOnceThenSettlesOnLocalValues) {
  ConnectAnalytics();
  LocalRemoteConfigOptions options;
  options.serverFile = WriteServerFile(R"({"input_type": "Tap"})");
  options.failure = LocalRemoteConfigFailure::Error;
  StartWith(options);
  // Stops as the second fetch begins, so the time read next is the time of the retry.
  ASSERT_TRUE(RunUntil([this] { return server->FetchCount() == 2; }, 10));
  const double retriedAt = engine::Time::Seconds();
  ASSERT_EQ(log.Count("Fetch failed for unknown reason"), 1);
  const double firstFailedAt = log.Find("Fetch failed for unknown reason")->seconds;
  // The retry can only start on a frame, so the tolerance is one and a half frames at 60 per
  // second, or 0.025 s.
  EXPECT_NEAR(retriedAt - firstFailedAt, 2.0, 1.5 / 60);
  EXPECT_FALSE(remote->Initialized());

  ASSERT_TRUE(RunUntilInitialized());
  EXPECT_EQ(remote->CurrentState(), State::UsingLocalValues);
  // The update is announced even though the values are still the local ones, so listeners hear
  // that start-up has settled.
  EXPECT_EQ(valuesUpdated, 1);
  EXPECT_EQ(remoteValuesUpdated, 1);
  EXPECT_EQ(access->GetInputType(), "Mix");
  EXPECT_EQ(log.Count("Firebase Remote Config fetch encountered an error."), 2);
  EXPECT_TRUE(AnalyticsEvents().empty());
  // Five times the retry pause, long enough for a third attempt to show itself.
  RunSeconds(10);
  EXPECT_EQ(server->FetchCount(), 2);  // no third attempt
}

TEST_F(KelRemoteConfigControllerTest, SuccessOnTheSecondAttemptStillCountsAsInAcceptableTime) {
  ConnectAnalytics();
  LocalRemoteConfigOptions options;
  options.failure = LocalRemoteConfigFailure::Error;
  StartWith(options);
  ASSERT_TRUE(RunUntil([this] { return log.Count("Fetch failed for unknown reason") == 1; }, 5));
  // The service is mended within the two seconds between the first failure and the retry, so the
  // second attempt succeeds.
  server->SetFailure(LocalRemoteConfigFailure::None);
  ASSERT_TRUE(RunUntilInitialized());
  EXPECT_EQ(remote->InitializationTrials(), 2);
  EXPECT_EQ(remote->CurrentState(), State::UsingRemoteValues);
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"FetchedRemoteInAcceptableTime."}));
}

TEST_F(KelRemoteConfigControllerTest, WithoutAnalyticsTheEventIsDroppedAndSaysSo) {
  // No analytics controller exists in this run, yet the fetch must still finish and initialize the
  // remote controller.
  StartWith({});
  ASSERT_TRUE(RunUntilInitialized());
  const testing::LogCapture::Line* skipped =
      log.Find("KelAnalyticsController not initialized yet.");
  ASSERT_NE(skipped, nullptr);
  EXPECT_EQ(skipped->kind, engine::LogKind::Debug);  // service chatter: only a verbose run shows it
}

// Throttling is not retried and does not end start-up: the mediator's time limit does.
TEST_F(KelRemoteConfigControllerTest, AThrottledFetchOnlyLogs) {
  LocalRemoteConfigOptions options;
  options.failure = LocalRemoteConfigFailure::Throttled;
  StartWith(options);
  RunSeconds(10);
  EXPECT_EQ(log.Count("Fetch throttled until 2026-01-01 00:01:00"), 1);
  EXPECT_FALSE(remote->Initialized());
  EXPECT_EQ(remote->CurrentState(), State::UsingLocalValues);
  // After an error a second fetch would have come two seconds later, well within the ten seconds
  // run here.
  EXPECT_EQ(server->FetchCount(), 1);
  EXPECT_EQ(valuesUpdated, 0);
}

TEST_F(KelRemoteConfigControllerTest, AFetchArrivingAfterStartUpEndedIsIgnored) {
  engine::Entity* mediatorEntity = runtime.CreateEntity("Mediator");
  KelPackageMediator* mediator = mediatorEntity->AddComponent<KelPackageMediator>();
  LocalRemoteConfigOptions options;
  options.serverFile = WriteServerFile(R"({"input_type": "Tap"})");
  options.latencySeconds = 1;
  MakeRemoteComponents(options);
  ConnectAnalytics();
  // The mediator starts the remote component itself, so the test does not initialize it. Its limit
  // of 0.5 s runs out before the fetch, which takes 1 s, can arrive; the three seconds run
  // afterwards cover the arrival.
  mediator->Initialize(0.5f);
  ASSERT_TRUE(RunUntil([&] { return mediator->isInitialized(); }, 1));
  RunSeconds(3);
  EXPECT_EQ(server->FetchCount(), 1);
  EXPECT_EQ(log.Count("Remote config fetch completed after start-up ended"), 1);
  EXPECT_EQ(log.Count("Remote data loaded and ready"), 0);
  EXPECT_EQ(remote->CurrentState(), State::UsingLocalValues);
  EXPECT_FALSE(remote->Initialized());
  EXPECT_EQ(access->GetInputType(), "Mix");
  EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(KelRemoteConfigControllerTest, ACompletionAfterTheControllerIsDestroyedIsDropped) {
  StartWith({});
  // The fetch is still under way here. The access component shares this entity and goes with it,
  // so from now on the test looks only at the log.
  runtime.Destroy(&remote->entity());
  RunSeconds(1);
  // The success and error messages both begin with this text, so a count of 0 rules out either.
  EXPECT_EQ(log.Count("Firebase Remote Config fetch"), 0);
}

}  // namespace
}  // namespace vantaro
