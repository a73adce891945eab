/*
 * Checks in which order start-up runs its services and what ends the wait: the awaited services
 * being ready, or the time limit. FakeService and ManualDependencyCheck keep the callbacks handed
 * to them, so a test decides when a service has started or the check is answered. The fixture
 * records start order, reported shares and completions for the mediator it creates. One test uses
 * the real remote config components in a runtime of its own to compare fetch results.
 */
#include "src/packages/kel_package_mediator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/src/packages/remoteconfig/remote_config_fixture.h"

namespace vantaro {
namespace {

using Journal = std::vector<std::string>;

// A service that notes when it is started and is ready when told.
class FakeService final : public IStartupService {
 public:
  FakeService(std::string name, Journal* journal, bool readyAtOnce)
      : ready(readyAtOnce), _name(std::move(name)), _journal(journal) {}
  // Notes the start but does not call back; the test runs finishStart when the service should
  // count as started. Being ready is a separate matter, set through the ready field.
  void Initialize(std::function<void()> onInitialized) override {
    _journal->push_back(_name);
    finishStart = std::move(onInitialized);
  }
  bool IsReady() const override { return ready; }

  bool ready;
  std::function<void()> finishStart;

 private:
  std::string _name;
  Journal* _journal;
};

// A dependency check answered by the test.
class ManualDependencyCheck final : public IServiceDependencyCheck {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override {
    // Kept, not answered, so the test can look at the state between the request and its result.
    answer = std::move(onChecked);
  }
  std::function<void(DependencyStatus)> answer;
};

class KelPackageMediatorTest : public testing::RemoteConfigFixture {
 protected:
  KelPackageMediatorTest() {
    mediator = runtime.CreateEntity("Mediator")->AddComponent<KelPackageMediator>();
    mediator->InitializationPercentageUpdated.Subscribe(
        [this](float share) { shares.push_back(share); });
    mediator->SdkInitializationCompleted.Subscribe([this] {
      ++completions;
      endedAt = engine::Time::Seconds();
    });
  }

  FakeService* Place(StartupServiceSlot slot, bool readyAtOnce) {
    auto service = std::make_unique<FakeService>(std::string(StartupServiceSlotName(slot)),
                                                 &journal, readyAtOnce);
    // Taken before the move, as service is null afterwards. The mediator then owns the object, so
    // the pointer is good only as long as the mediator keeps it.
    FakeService* raw = service.get();
    mediator->SetStartupService(slot, std::move(service));
    return raw;
  }
  void PlaceEveryService(bool readyAtOnce) {
    // Relies on the slots being numbered from 0 up to kCount without gaps.
    for (int i = 0; i < static_cast<int>(StartupServiceSlot::kCount); ++i) {
      Place(static_cast<StartupServiceSlot>(i), readyAtOnce);
    }
  }
  // The wait for start-up, as the game sets it.
  void StartAndRunToTheEnd(float waitTime = 7) {
    mediator->Initialize(waitTime);
    // Runs up to one second beyond the limit, so a start-up that ends by running out of time also
    // ends within this call.
    RunUntil([this] { return mediator->isInitialized(); }, waitTime + 1);
  }

  KelPackageMediator* mediator = nullptr;
  Journal journal;
  std::vector<float> shares;
  int completions = 0;
  double endedAt = -1;
};

// The loop looks before it waits: everything ready at the start means no frame of waiting.
TEST_F(KelPackageMediatorTest, EverythingReadyAtTheStartEndsAtOnceWithoutAReport) {
  PlaceEveryService(/*readyAtOnce=*/true);
  mediator->Initialize(7);
  // Read before any frame has run: the first look at the services happens inside Initialize.
  EXPECT_TRUE(mediator->isInitialized());
  EXPECT_EQ(completions, 1);
  runtime.RunFrames(3);
  EXPECT_TRUE(shares.empty());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log.Count("Started sdk initialization process at: 0"), 1);
  EXPECT_EQ(
      log.Count("Sdk initialization process ended with sdks managed to initialize: True at 0"), 1);
}

TEST_F(KelPackageMediatorTest, ServicesStartInOrderAndRemoteAndAnalyticsWaitForTheCheck) {
  PlaceEveryService(/*readyAtOnce=*/false);
  auto check = std::make_unique<ManualDependencyCheck>();
  ManualDependencyCheck* manual = check.get();
  mediator->SetDependencyCheck(std::move(check));
  mediator->Initialize(7);
  // Attribution is missing because Ads has not called back; RemoteConfig and Analytics join as
  // soon as the check is answered, with no frame in between.
  EXPECT_EQ(journal, (Journal{"Notifications", "InAppReview", "Ads"}));
  manual->answer(DependencyStatus::Available);
  EXPECT_EQ(journal, (Journal{"Notifications", "InAppReview", "Ads", "RemoteConfig", "Analytics"}));
}

TEST_F(KelPackageMediatorTest, AttributionStartsWhenAdsHaveStarted) {
  PlaceEveryService(/*readyAtOnce=*/false);
  // Replaces the Ads service placed just above, to get a pointer to it.
  FakeService* ads = Place(StartupServiceSlot::Ads, false);
  mediator->Initialize(7);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Attribution"), 0);
  ads->finishStart();
  EXPECT_EQ(journal.back(), "Attribution");
}

TEST_F(KelPackageMediatorTest, StartUpEndsInTheFrameTheLastAwaitedServiceIsReady) {
  FakeService* ads = Place(StartupServiceSlot::Ads, false);
  FakeService* review = Place(StartupServiceSlot::InAppReview, false);  // never waited for
  mediator->Initialize(7);
  runtime.RunFrames(10);
  EXPECT_FALSE(mediator->isInitialized());
  ads->ready = true;
  runtime.Tick();
  EXPECT_TRUE(mediator->isInitialized());
  EXPECT_FALSE(review->ready);
  // One report of 0 from Initialize and one for each of the ten frames; the tick that finds Ads
  // ready ends the wait without a report.
  ASSERT_EQ(shares.size(), 11u);
  EXPECT_EQ(shares.front(), 0.0f);
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_EQ(log.Count("sdks managed to initialize: True"), 1);
}

TEST_F(KelPackageMediatorTest, AFailedDependencyCheckStartsNeitherRemoteNorAnalytics) {
  PlaceEveryService(/*readyAtOnce=*/false);
  // Ads and Attribution are ready, so neither can be what holds start-up until the limit.
  Place(StartupServiceSlot::Ads, true);
  Place(StartupServiceSlot::Attribution, true);
  auto check = std::make_unique<ManualDependencyCheck>();
  ManualDependencyCheck* manual = check.get();
  mediator->SetDependencyCheck(std::move(check));
  mediator->Initialize(7);
  manual->answer(DependencyStatus::UnavailableMissing);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "RemoteConfig"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Analytics"), 0);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0], "Could not resolve all Firebase dependencies: UnavailableMissing");
  RunUntil([this] { return mediator->isInitialized(); }, 8);
  // The tolerance is one and a half frames at 60 per second, which is 0.025 s.
  EXPECT_NEAR(endedAt, 7.0, 1.5 / 60);
}

// With the real remote components on the stand-in: how each kind of fetch ends start-up.
TEST_F(KelPackageMediatorTest, TheRemoteFetchDecidesWhenStartUpEnds) {
  struct Case {
    LocalRemoteConfigFailure failure;
    const char* ended;
    double endsAfter;  // seconds of game time
  };
  // Defaults and the check take a frame each, a fetch 0.3 s; an error is retried 2 s later.
  const double frame = 1.0 / 60;
  // Without a failure that is 0.3 + 0.05 = 0.35 s; with errors 0.3 + 2 + 0.3 + 0.05 = 2.65 s.
  // Errors still end as True, because the remote controller settles on local values after the
  // second failure, while a throttled fetch settles nothing and leaves the end to the limit.
  const Case cases[] = {
      {LocalRemoteConfigFailure::None, "True", 0.3 + 3 * frame},
      {LocalRemoteConfigFailure::Error, "True", 0.3 + 2 + 0.3 + 3 * frame},
      {LocalRemoteConfigFailure::Throttled, "False", 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ended + std::to_string(c.endsAfter));
    // Declared before run, so it is destroyed after it and still hears anything logged while the
    // runtime is torn down.
    testing::LogCapture caseLog;
    engine::Runtime run;  // current while this case runs
    engine::Entity* entity = run.CreateEntity("Services");
    auto* caseMediator = entity->AddComponent<KelPackageMediator>();
    entity->AddComponent<KelRemoteConfigController>();
    entity->AddComponent<RemoteDataAccessController>();
    LocalRemoteConfigOptions options;
    options.failure = c.failure;
    run.GetService<LocalRemoteConfigSettings>().options = options;
    std::vector<float> caseShares;
    caseMediator->InitializationPercentageUpdated.Subscribe(
        [&](float s) { caseShares.push_back(s); });

    caseMediator->Initialize(7);
    // At 60 frames per second 600 frames are 10 s, past the 7 s limit; the bound keeps a start-up
    // that never ends from hanging the test.
    for (int frames = 0; !caseMediator->isInitialized() && frames < 600; ++frames) run.Tick();
    ASSERT_TRUE(caseMediator->isInitialized());
    EXPECT_NEAR(engine::Time::Seconds(), c.endsAfter, 1.5 * frame);
    EXPECT_EQ(caseLog.Count(std::string("sdks managed to initialize: ") + c.ended), 1);
    ASSERT_FALSE(caseShares.empty());
    EXPECT_EQ(caseShares.front(), 0.0f);
    EXPECT_LT(caseShares.back(), 1.0f);
    if (c.failure == LocalRemoteConfigFailure::Throttled) {
      // The last report is one frame short of the limit.
      EXPECT_GT(caseShares.back(), 1.0f - 1.5f * static_cast<float>(frame) / 7.0f);
    }
  }
}

TEST_F(KelPackageMediatorTest, StartUpEndsOnceAndSurvivesSceneChanges) {
  mediator->Initialize(0.1f);
  // The second call only logs; it starts no second wait, so completions stays at 1 long after the
  // 0.1 s are over.
  mediator->Initialize(0.1f);
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(mediator->entity().GetScene(), &runtime.PersistentScene());
  EXPECT_EQ(log.Count("KelPackageMediator is already initialized"), 1);
}

TEST_F(KelPackageMediatorTest, AbsentServicesAreSkippedWithALogLine) {
  mediator->Initialize(1);
  runtime.RunFrames(2);  // the check answers in the next frame
  for (const char* name :
       {"Notifications", "InAppReview", "Ads", "Attribution", "RemoteConfig", "Analytics"}) {
    EXPECT_EQ(log.Count(std::string(name) + " is not part of this run"), 1) << name;
  }
  // Two frames are far less than the 1 s limit, so the end comes from having nothing to wait for,
  // not from time running out.
  EXPECT_TRUE(mediator->isInitialized());
}

}  // namespace
}  // namespace vantaro
