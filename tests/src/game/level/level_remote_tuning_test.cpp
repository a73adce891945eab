// What remote tuning changes in a level: lot car counts (only those the lots can hold) and the
// mission popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/kel_remote_config_service_adapter.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "tests/src/game/level/level_test_rig.h"

namespace vantaro {
namespace {

class LevelRemoteTuningTest : public testing::LevelTest {
 protected:
  ~LevelRemoteTuningTest() override { std::filesystem::remove(_serverFile); }

  // Remote tuning served from a file holding these values.
  void ServeRemote(const std::string& json) {
    // The running test's name is part of the file name, so tests run side by side do not share a
    // file.
    _serverFile = std::filesystem::temp_directory_path() /
                  (std::string("vantaro_level_remote_") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    // The unnamed stream closes at the end of this statement, so the values are on disk before the
    // service is built.
    std::ofstream(_serverFile) << json;
    engine::Entity* entity = runtime.CreateEntity("Remote");
    auto* remote = entity->AddComponent<KelRemoteConfigController>();
    LocalRemoteConfigOptions options;
    options.serverFile = _serverFile.string();
    remote->SetAdapter(
        std::make_unique<KelRemoteConfigServiceAdapter>(std::make_unique<LocalRemoteConfigService>(
            options, runtime.GetService<MainThreadDispatcher>())));
    entity->AddComponent<RemoteDataAccessController>()->Initialize();
    // Runs frames until the controller is ready, so a level loaded afterwards meets the served
    // values.
    ASSERT_TRUE(RunUntil([remote] { return remote->Initialized(); }, 5));
  }

 private:
  std::filesystem::path _serverFile;
};

TEST_F(LevelRemoteTuningTest, AnOverrideTheLotsCannotHoldIsIgnoredWithAWarning) {
  // The j delimiter is needed because the values contain a closing bracket followed by a quote,
  // which would end a plain raw string.
  ServeRemote(R"j({"override_car_count": "(fits,2,5)/(too_many,2,9)/(one_short,4)"})j");
  AddLot(6);
  AddLot(6, 6, 6);
  struct Case {
    const char* levelName;
    const char* lot1Cars;
    bool warned;
  };
  // Both lots have 6 slots and the record asks for 3 cars in each. The entry for fits gives lot1
  // its second number, 5. too_many asks lot1 for 9 and one_short has one number for two lots, so
  // both keep the record's 3. not_named has no entry, hence no warning.
  const Case cases[] = {
      {"fits", "lot1.Initialize(5)", false},
      {"too_many", "lot1.Initialize(3)", true},
      {"one_short", "lot1.Initialize(3)", true},
      {"not_named", "lot1.Initialize(3)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelName);
    // Warnings pile up over the cases, so each case compares with the count before its own load.
    const size_t warningsBefore = logged.Texts(engine::LogKind::Warning).size();
    LevelData record = testing::LevelRecord({3, 3});
    record.LevelName = c.levelName;
    Load(record, 2);
    EXPECT_TRUE(level->isInitialized());
    EXPECT_TRUE(log.Has(c.lot1Cars));
    const auto warnings = logged.Texts(engine::LogKind::Warning);
    ASSERT_EQ(warnings.size(), warningsBefore + (c.warned ? 1 : 0));
    if (c.warned) {
      EXPECT_NE(warnings.back().find(c.levelName), std::string::npos);
    }
    cycle->DisposeLevel();
    Frames(1);
    // Cleared last, so calls logged while the level is disposed of do not pass for the next
    // case's.
    log.Clear();
  }
}

TEST_F(LevelRemoteTuningTest, WithMissionsOnEveryFourthLevelShowsTheMissionPopupOncePerRun) {
  ServeRemote(R"({"mission_system_type": "1"})");
  screens->hasMissionPopup = true;
  struct Play {
    int levelNumber;
    bool popup;
  };
  // 7 is not a multiple of 4. The first 8 shows the popup, its replay does not, and 12 shows it
  // again, so what is remembered is tied to the level number.
  const Play plays[] = {{7, false}, {8, true}, {8, false}, {12, true}};
  for (const Play& play : plays) {
    SCOPED_TRACE(play.levelNumber);
    SetLevelNumber(play.levelNumber);
    Load(testing::LevelRecord({2}));
    EXPECT_EQ(log.Has("open MissionPopup"), play.popup);
    EXPECT_TRUE(log.Has("lot0.StartCars")) << "the level plays on behind the popup";
    cycle->DisposeLevel();
    Frames(1);
    log.Clear();
  }
}

}  // namespace
}  // namespace vantaro
