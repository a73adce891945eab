#pragma once
// A run with the two remote components on the local stand-in, whose server file and failure
// mode each test chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/kel_remote_config_service_adapter.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "tests/engine/core/run_until.h"
#include "tests/src/packages/analytics/analytics_lines.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro::testing {

class RemoteConfigFixture : public ::testing::Test {
 protected:
  // A server file with the given JSON text, removed with the fixture.
  std::string WriteServerFile(std::string_view json) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _serverFile =
        std::filesystem::temp_directory_path() /
        (std::string("vantaro_remote_") + info->test_suite_name() + "_" + info->name() + ".json");
    std::ofstream(_serverFile, std::ios::binary) << json;
    return _serverFile.string();
  }
  ~RemoteConfigFixture() override {
    if (!_serverFile.empty()) std::filesystem::remove(_serverFile);
  }

  // The remote components on one entity, the stand-in reachable through `server`.
  void MakeRemoteComponents(LocalRemoteConfigOptions options = {}) {
    engine::Entity* entity = runtime.CreateEntity("Remote");
    remote = entity->AddComponent<KelRemoteConfigController>();
    auto service = std::make_unique<LocalRemoteConfigService>(
        std::move(options), runtime.GetService<MainThreadDispatcher>());
    server = service.get();
    remote->SetAdapter(std::make_unique<KelRemoteConfigServiceAdapter>(std::move(service)));
    access = entity->AddComponent<RemoteDataAccessController>();
    access->RemoteValuesUpdated.Subscribe([this] { ++remoteValuesUpdated; });
  }

  // An initialised analytics controller, whose events AnalyticsEvents() reads back.
  void ConnectAnalytics() {
    runtime.CreateEntity("Analytics")->AddComponent<KelAnalyticsController>()->Initialize();
  }
  std::vector<std::string> AnalyticsEvents() { return AnalyticsEventNames(runtime); }

  // Frames until the condition holds or the seconds of game time have passed; true if it held.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    return engine::testing::RunUntil(runtime, condition, seconds);
  }
  void RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
  }

  LogCapture log;
  engine::Runtime runtime;
  KelRemoteConfigController* remote = nullptr;
  RemoteDataAccessController* access = nullptr;
  LocalRemoteConfigService* server = nullptr;
  int remoteValuesUpdated = 0;

 private:
  std::filesystem::path _serverFile;
};

}  // namespace vantaro::testing
