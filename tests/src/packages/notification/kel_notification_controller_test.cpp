/*
 * Checks when the notification controller asks for push permission, over one or several starts of
 * the game. Each start has its own runtime and clock, while the stored preferences last for the
 * whole test, so a grant or refusal saved by one start decides whether the next one prompts. The
 * outcome is read from the push service, from the stored time of refusal and from the log.
 */
#include "src/packages/notification/kel_notification_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "src/packages/notification/kel_notification_one_signal_adapter.h"
#include "src/packages/notification/sdk/local_push_service.h"
#include "src/packages/notification/sdk/permission_popup.h"
#include "src/packages/sdk/local_services_settings.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"
#include "tests/src/packages/test_build_settings.h"

namespace vantaro {
namespace {

constexpr double kNow = 1767225600.0;  // 2026-01-01T00:00:00Z
constexpr double kDay = 86400;
// Logged whenever permission is asked for, even when an answer given beforehand keeps the popup
// from appearing.
constexpr std::string_view kPrompting =
    "Notification permission is not allowed for OneSignal. Opening push permission prompt.";

// One start of the game on a clock set to `wallSeconds`; the store lives across starts.
struct Start {
  // The answer has to be in the settings before Initialize, which may ask for permission at once.
  // Without an answer, a prompt opens the popup and leaves it waiting for a button.
  explicit Start(double wallSeconds,
                 std::optional<NotificationsPermissionAnswer> answer = std::nullopt)
      : runtime(std::make_unique<engine::SimulatedClock>(wallSeconds)) {
    runtime.GetService<LocalServicesSettings>().notificationsPermission = answer;
    testing::AddBuildSettings(runtime);
    controller = runtime.CreateEntity("Notifications")->AddComponent<KelNotificationController>();
    controller->Initialize();
    runtime.RunFrames(2);
  }
  LocalPushService& push() { return runtime.GetService<LocalPushService>(); }
  engine::Runtime runtime;
  KelNotificationController* controller = nullptr;
};

class NotificationTest : public ::testing::Test {
 protected:
  // Gives the stored time of the last refusal as text, empty when no refusal is on record.
  static std::string RefusedAt() {
    return KelPlayerDataManager::GetStringPlayerPref(
        KelNotificationOneSignalAdapter::PermissionRefusedAtKey);
  }
  testing::ScratchPreferences prefs;
  testing::LogCapture log;
};

TEST_F(NotificationTest, AStartWithPermissionGrantedShowsNoPrompt) {
  // Stores the grant before the game starts, so the controller finds permission already given.
  KelPlayerDataManager::SetBooleanPlayerPref(LocalPushService::PlatformPermissionKey, true);
  Start start(kNow);
  EXPECT_EQ(log.Count("OneSignal initialization started."), 1);
  EXPECT_TRUE(start.push().IsInitialized());
  EXPECT_EQ(start.push().PromptCount(), 0);
}

TEST_F(NotificationTest, TheAnswerGivenBeforehandIsRecordedWithoutAPrompt) {
  {
    Start start(kNow, NotificationsPermissionAnswer::Granted);
    EXPECT_EQ(log.Count(kPrompting), 1);
    EXPECT_EQ(start.push().ShownPopup(), nullptr);
    EXPECT_TRUE(start.push().PermissionGranted());
  }
  // This start has no answer prepared, so only the grant stored by the first start can keep the
  // prompt away.
  Start again(kNow + kDay);
  EXPECT_EQ(again.push().PromptCount(), 0) << "granted stays granted";
  EXPECT_TRUE(RefusedAt().empty());
}

// Fault mended: the prompt came at every start while permission was not granted.
TEST_F(NotificationTest, AfterARefusalThePromptWaitsAWeek) {
  { Start(kNow, NotificationsPermissionAnswer::Denied); }
  // Searching from position 0 with rfind tests for a prefix. The fraction of a second after the
  // dot depends on when the refusal was recorded, so it is left out.
  EXPECT_EQ(RefusedAt().rfind("2026-01-01T00:00:00.", 0), 0u) << RefusedAt();
  struct Case {
    double daysLater;
    bool prompted;
  };
  // Days count from kNow, but the refusal is stamped up to a second later. The extra 0.001 day is
  // 86.4 s and covers that, while 6.9 days falls 2.4 hours short of the week.
  for (const Case& c : {Case{1, false}, Case{6.9, false}, Case{7.001, true}}) {
    Start start(kNow + c.daysLater * kDay);
    EXPECT_EQ(start.push().PromptCount(), c.prompted ? 1 : 0) << c.daysLater;
    if (c.prompted) EXPECT_NE(start.push().ShownPopup(), nullptr);
  }
}

TEST_F(NotificationTest, ThePromptInTheWindowIsAnsweredThroughItsButtons) {
  struct Case {
    const char* button;
    bool granted;
  };
  // The refusal has to come first: a grant is stored for good, and no later start would show the
  // popup.
  for (const Case& c : {Case{"Card/DontAllow", false}, Case{"Card/Allow", true}}) {
    // Both cases start at the same moment, so the refusal time left by the first would hold back
    // the second prompt unless it were cleared.
    KelPlayerDataManager::SetStringPlayerPref(
        std::string(KelNotificationOneSignalAdapter::PermissionRefusedAtKey), "");
    Start start(kNow);
    PermissionPopup* popup = start.push().ShownPopup();
    ASSERT_NE(popup, nullptr);
    engine::Entity* button = popup->entity().Find(c.button);
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick.Raise();
    start.runtime.RunFrames(2);
    EXPECT_EQ(start.push().ShownPopup(), nullptr) << "closed";
    EXPECT_EQ(start.push().PermissionGranted(), c.granted);
    // Only a refusal leaves a time behind; after Allow the text stays empty.
    EXPECT_EQ(RefusedAt().empty(), c.granted) << c.button;
  }
}

TEST_F(NotificationTest, TheApplicationIdIsNeverLogged) {
  Start start(kNow, NotificationsPermissionAnswer::Denied);
  EXPECT_EQ(log.Count(testing::TestBuildSettings().notificationAppId), 0);
}

}  // namespace
}  // namespace vantaro
