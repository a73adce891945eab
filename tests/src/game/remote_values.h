/*
 * Writes the given text to a temporary file, puts a controller, its adapter and the local service
 * on a new entity, then ticks the runtime until the values have arrived. The object's lifetime is
 * that of the file, so a test keeps it in scope while it needs the values.
 */
#pragma once
// Remote values in force for one test: the remote components on the local stand-in, whose
// server file holds the given key -> text object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/kel_remote_config_service_adapter.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro::testing {

class RemoteValues {
 public:
  RemoteValues(engine::Runtime& runtime, std::string_view json) {
    // Null outside a running test, so this object can be made only from a test body or its
    // fixture.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("vantaro_lot_remote_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name) c = (c == '/') ? '_' : c;  // parameterised tests
    _file = std::filesystem::temp_directory_path() / (name + ".json");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // service is made.
    std::ofstream(_file, std::ios::binary) << json;
    engine::Entity* entity = runtime.CreateEntity("Remote");
    auto* remote = entity->AddComponent<KelRemoteConfigController>();
    LocalRemoteConfigOptions options;
    options.serverFile = _file.string();
    options.latencySeconds = 0;
    remote->SetAdapter(
        std::make_unique<KelRemoteConfigServiceAdapter>(std::make_unique<LocalRemoteConfigService>(
            options, runtime.GetService<MainThreadDispatcher>())));
    auto* access = entity->AddComponent<RemoteDataAccessController>();
    access->Initialize();
    // The bound of 300 ticks ends the wait if the values never arrive; the check below then
    // reports it.
    for (int frame = 0; frame < 300 && !remote->Initialized(); ++frame) runtime.Tick();
    EXPECT_EQ(remote->CurrentState(), KelRemoteConfigControllerState::UsingRemoteValues);
  }
  ~RemoteValues() { std::filesystem::remove(_file); }
  RemoteValues(const RemoteValues&) = delete;
  RemoteValues& operator=(const RemoteValues&) = delete;

 private:
  std::filesystem::path _file;
};

}  // namespace vantaro::testing
