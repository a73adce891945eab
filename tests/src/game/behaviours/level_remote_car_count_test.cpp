// Remote lot car counts replace the level's own only when the lots can hold them.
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
#include "tests/src/game/behaviours/level_test_rig.h"

namespace vantaro {
namespace {

// ServeOverrides has to finish before the first Load, because a level settles its car counts while
// it loads and the test reads them from the log straight after.
class LevelRemoteCarCountTest : public testing::LevelTest {
 protected:
  // Runs even when a failed assertion ends the test early, so the temporary file does not outlive
  // the test.
  ~LevelRemoteCarCountTest() override { std::filesystem::remove(_serverFile); }

  // Remote tuning served from a file holding the override text.
  void ServeOverrides(const std::string& overrides) {
    _serverFile = std::filesystem::temp_directory_path() / "vantaro_level_remote_car_counts.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // service is given the path. The override goes in unescaped and must hold no quotes or
    // backslashes.
    std::ofstream(_serverFile) << R"({"override_car_count": ")" << overrides << R"("})";
    engine::Entity* entity = runtime.CreateEntity("Remote");
    auto* remote = entity->AddComponent<KelRemoteConfigController>();
    LocalRemoteConfigOptions options;
    options.serverFile = _serverFile.string();
    remote->SetAdapter(std::make_unique<KelRemoteConfigServiceAdapter>(
        std::make_unique<LocalRemoteConfigService>(options,
                                                   runtime.GetService<MainThreadDispatcher>())));
    entity->AddComponent<RemoteDataAccessController>()->Initialize();
    ASSERT_TRUE(RunUntil([remote] { return remote->Initialized(); }, 5));
  }

 private:
  std::filesystem::path _serverFile;
};

TEST_F(LevelRemoteCarCountTest, AnOverrideTheLotsCannotHoldIsIgnoredWithAWarning) {
  // An entry is a level name, then one count per lot: fits asks for 2 and 5 cars, while one_short
  // gives a single 4 for two lots.
  ServeOverrides("(fits,2,5)/(too_many,2,9)/(one_short,4)");
  AddLot(6);
  // Six slots, paths and reverse paths: 5 cars fit in this lot, 9 do not.
  AddLot(6, 6, 6);
  struct Case {
    const char* levelName;
    const char* lot1Cars;
    bool warned;
  };
  const Case cases[] = {
      {"fits", "lot1.Initialize(5)", false},
      {"too_many", "lot1.Initialize(3)", true},
      {"one_short", "lot1.Initialize(3)", true},
      {"not_named", "lot1.Initialize(3)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelName);
    const size_t warningsBefore = logged.Texts(engine::LogKind::Warning).size();
    // No override uses the count 3, so lot1.Initialize(3) shows that the record's own numbers were
    // kept.
    LevelData record = testing::LevelRecord({3, 3});
    record.LevelName = c.levelName;
    Load(record, 2);
    EXPECT_TRUE(level->isInitialized());
    EXPECT_TRUE(log.Has(c.lot1Cars));
    const auto warnings = logged.Texts(engine::LogKind::Warning);
    ASSERT_EQ(warnings.size(), warningsBefore + (c.warned ? 1 : 0));
    if (c.warned) EXPECT_NE(warnings.back().find(c.levelName), std::string::npos);
    cycle->DisposeLevel();
    Frames(1);
    // Otherwise the Initialize(3) left by too_many would also satisfy one_short.
    log.Clear();
  }
}

}  // namespace
}  // namespace vantaro
