/*
 * Drives the local remote config service frame by frame and checks what a caller sees of it: fetch
 * outcomes, the fetch info and the values in force. Each test builds its own service from options,
 * starts a fetch, and ticks the fixture's runtime until the completion callback has run. Fetched
 * values are read before and after activation, because a fetch alone must not change them. The
 * service posts its work to the runtime's dispatcher, so a fetch completes only while frames run.
 */
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/packages/sdk/main_thread_dispatcher.h"
#include "tests/src/packages/remoteconfig/remote_config_fixture.h"

namespace vantaro {
namespace {

class LocalRemoteConfigServiceTest : public testing::RemoteConfigFixture {
 protected:
  LocalRemoteConfigService Make(LocalRemoteConfigOptions options) {
    // The dispatcher belongs to the same runtime that RunUntil ticks. The service is returned as a
    // temporary, so it is built directly in the caller's variable and does not have to be movable.
    return LocalRemoteConfigService(std::move(options), runtime.GetService<MainThreadDispatcher>());
  }

  // Starts a fetch and runs until it completes; its outcome.
  std::optional<RemoteConfigTaskOutcome> Fetch(LocalRemoteConfigService& service) {
    // Stays empty if the fetch has not completed within 5 seconds of game time, so a comparison
    // with an expected outcome then fails instead of hanging.
    std::optional<RemoteConfigTaskOutcome> outcome;
    service.FetchAsync(0, [&](RemoteConfigTaskOutcome o) { outcome = o; });
    RunUntil([&] { return outcome.has_value(); }, 5);
    return outcome;
  }
  void Activate(LocalRemoteConfigService& service) {
    bool done = false;
    service.ActivateAsync([&](RemoteConfigTaskOutcome) { done = true; });
    // The activation's outcome is not passed on; tests judge it by the values they read
    // afterwards.
    RunUntil([&] { return done; }, 1);
  }
  void SetDefaults(LocalRemoteConfigService& service) {
    service.SetDefaultsAsync({{"input_type", "Mix"}, {"combo_type", "3"}}, {});
  }
};

TEST_F(LocalRemoteConfigServiceTest, WithoutAServerFileAFetchSucceedsAndTheDefaultsStay) {
  LocalRemoteConfigService service = Make({});
  SetDefaults(service);
  EXPECT_EQ(Fetch(service), RemoteConfigTaskOutcome::Completed);
  EXPECT_EQ(service.Info().lastFetchStatus, RemoteConfigFetchStatus::Success);
  // RunUntil checks its condition before each tick, so no frame runs after the completing one and
  // the recorded time can still equal the present one.
  EXPECT_DOUBLE_EQ(service.Info().fetchTime, engine::Time::WallNow());
  Activate(service);
  EXPECT_EQ(service.GetValue("input_type").StringValue(), "Mix");
  EXPECT_EQ(service.GetValue("input_type").source, RemoteConfigValueSource::Default);
  // This key has neither a remote value nor a default, which is a third source of its own.
  EXPECT_EQ(service.GetValue("unknown").source, RemoteConfigValueSource::Static);
}

TEST_F(LocalRemoteConfigServiceTest, ServerValuesCountOnlyOnceActivated) {
  LocalRemoteConfigOptions options;
  options.serverFile = WriteServerFile(R"({"input_type": "Tap", "combo_type": "259"})");
  LocalRemoteConfigService service = Make(options);
  SetDefaults(service);
  ASSERT_EQ(Fetch(service), RemoteConfigTaskOutcome::Completed);
  // The fetched "Tap" is only waiting at this point, so the default still answers.
  EXPECT_EQ(service.GetValue("input_type").StringValue(), "Mix");
  Activate(service);
  EXPECT_EQ(service.GetValue("input_type").StringValue(), "Tap");
  EXPECT_EQ(service.GetValue("input_type").source, RemoteConfigValueSource::Remote);
  // The service hands on the whole number; cutting it to a smaller range is left to the access
  // controller, which reads the same text as 3.
  EXPECT_EQ(service.GetValue("combo_type").LongValue(), 259);
}

TEST_F(LocalRemoteConfigServiceTest, AFetchAnswersAfterTheLatencyAndNeverInTheCallingFrame) {
  LocalRemoteConfigOptions options;
  options.latencySeconds = 0.5;
  LocalRemoteConfigService service = Make(options);
  double completedAt = -1;
  const double startedAt = engine::Time::RealtimeSinceStartup();
  service.FetchAsync(
      0, [&](RemoteConfigTaskOutcome) { completedAt = engine::Time::RealtimeSinceStartup(); });
  EXPECT_EQ(service.Info().lastFetchStatus, RemoteConfigFetchStatus::Pending);
  RunSeconds(1);
  // Work due at 0.5 s runs in the first frame at or after that time, so it may be up to one frame
  // of 1/60 s late; 1e-9 absorbs rounding. If the callback never ran, completedAt is still -1 and
  // this check fails.
  EXPECT_GE(completedAt - startedAt, 0.5 - 1e-9);
  EXPECT_LT(completedAt - startedAt, 0.5 + 1.0 / 60 + 1e-9);

  options.latencySeconds = 0;
  LocalRemoteConfigService instant = Make(options);
  bool completed = false;
  instant.FetchAsync(0, [&](RemoteConfigTaskOutcome) { completed = true; });
  // Even with no latency the callback waits for the next tick, so a caller can finish its own work
  // after FetchAsync before the answer arrives.
  EXPECT_FALSE(completed);
  runtime.Tick();
  EXPECT_TRUE(completed);
}

// A server file that cannot be used fails the fetch with an error that says why; nothing of it
// is taken, and the values in force stay.
TEST_F(LocalRemoteConfigServiceTest, AnUnusableServerFileIsAFailedFetchWithALoggedError) {
  struct Case {
    const char* json;  // null: no such file
    const char* why;
  };
  const Case cases[] = {
      {nullptr, "cannot be read"},
      {R"({"input_type": "Tap",)", "is not valid JSON"},
      {R"(["input_type", "Tap"])", "must hold one JSON object"},
      {R"({"input_type": "Tap", "combo_type": 3})", "\"combo_type\" must be text"},
      {"", "is not valid JSON"},
  };
  for (const Case& c : cases) {
    LocalRemoteConfigOptions options;
    // Null and empty text are different cases: null names a path with no file, while "" writes an
    // empty file that can be read but is not JSON.
    options.serverFile = c.json ? WriteServerFile(c.json) : "no/such/remote.json";
    LocalRemoteConfigService service = Make(options);
    SetDefaults(service);
    // The log keeps the errors of the earlier cases, so each case counts only what it adds.
    const int errorsBefore = static_cast<int>(log.Errors().size());
    EXPECT_EQ(Fetch(service), RemoteConfigTaskOutcome::Faulted) << c.why;
    EXPECT_EQ(service.Info().lastFetchStatus, RemoteConfigFetchStatus::Failure);
    EXPECT_EQ(service.Info().lastFetchFailureReason, RemoteConfigFailureReason::Error);
    ASSERT_EQ(static_cast<int>(log.Errors().size()), errorsBefore + 1) << c.why;
    EXPECT_NE(log.Errors().back().find(c.why), std::string::npos) << log.Errors().back();
    Activate(service);
    // In the case with the numeric combo_type, input_type itself was usable, yet "Mix" stays: one
    // bad entry rejects the whole file.
    EXPECT_EQ(service.GetValue("input_type").StringValue(), "Mix") << c.why;
  }
}

TEST_F(LocalRemoteConfigServiceTest, ValuesAreKeptAsTextNeverEvaluated) {
  LocalRemoteConfigOptions options;
  options.serverFile = WriteServerFile(R"({"combo_type": "1+2", "input_type": "${HOME}"})");
  LocalRemoteConfigService service = Make(options);
  ASSERT_EQ(Fetch(service), RemoteConfigTaskOutcome::Completed);
  Activate(service);
  EXPECT_EQ(service.GetValue("combo_type").StringValue(), "1+2");
  // The text is not a number as a whole, so it reads as 0, neither the sum 3 nor the leading 1.
  EXPECT_EQ(service.GetValue("combo_type").LongValue(), 0);
  EXPECT_EQ(service.GetValue("input_type").StringValue(), "${HOME}");
}

TEST_F(LocalRemoteConfigServiceTest, FailureModesReportTheirReason) {
  LocalRemoteConfigOptions options;
  options.failure = LocalRemoteConfigFailure::Error;
  LocalRemoteConfigService service = Make(options);
  EXPECT_EQ(Fetch(service), RemoteConfigTaskOutcome::Faulted);
  EXPECT_EQ(service.Info().lastFetchFailureReason, RemoteConfigFailureReason::Error);

  service.SetFailure(LocalRemoteConfigFailure::Throttled);
  // Taken before the fetch, so the end time must lie later than the moment the throttled fetch
  // began.
  const double now = engine::Time::WallNow();
  EXPECT_EQ(Fetch(service), RemoteConfigTaskOutcome::Faulted);
  EXPECT_EQ(service.Info().lastFetchFailureReason, RemoteConfigFailureReason::Throttled);
  EXPECT_GT(service.Info().throttledEndTime, now);

  // Throttling outlasts the cause: the server stays closed until its end time.
  service.SetFailure(LocalRemoteConfigFailure::None);
  EXPECT_EQ(Fetch(service), RemoteConfigTaskOutcome::Faulted);
  EXPECT_EQ(service.Info().lastFetchFailureReason, RemoteConfigFailureReason::Throttled);
  // Failed fetches count too, and so does the one refused while the throttling lasts: 1 + 1 + 1.
  EXPECT_EQ(service.FetchCount(), 3);
}

TEST_F(LocalRemoteConfigServiceTest, ACompletionAfterTheServiceIsGoneIsDropped) {
  bool called = false;
  {
    // The inner block destroys the service before any frame has run, so the fetch is still waiting
    // at that point.
    LocalRemoteConfigService service = Make({});
    service.FetchAsync(0, [&](RemoteConfigTaskOutcome) { called = true; });
  }
  RunSeconds(1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace vantaro
