#pragma once
// A runtime with an analytics controller (not yet initialised) over the local back end, which
// keeps its lines in memory; the preference store is a scratch one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/analytics/analytics_lines.h"
#include "tests/src/packages/log_capture.h"
#include "tests/src/packages/test_build_settings.h"

namespace vantaro::testing {

class AnalyticsFixture : public ::testing::Test {
 protected:
  AnalyticsFixture() {
    AddBuildSettings(runtime);
    analytics = runtime.CreateEntity("Analytics")->AddComponent<KelAnalyticsController>();
  }

  std::vector<nlohmann::ordered_json> Lines() { return AnalyticsLines(runtime); }
  std::vector<std::string> Names() { return AnalyticsEventNames(runtime); }

  ScratchPreferences prefs;
  LogCapture log;
  engine::Runtime runtime;
  KelAnalyticsController* analytics = nullptr;
};

}  // namespace vantaro::testing
