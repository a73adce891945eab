#pragma once
// What the local analytics back end of a test's runtime has written (kept in memory when the
// run has no data directory), read back as JSON.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "src/packages/analytics/sdk/local_analytics_service.h"

namespace vantaro::testing {

inline std::vector<nlohmann::ordered_json> AnalyticsLines(engine::Runtime& runtime) {
  std::vector<nlohmann::ordered_json> lines;
  for (const std::string& line : runtime.GetService<LocalAnalyticsService>().MemoryLines()) {
    lines.push_back(nlohmann::ordered_json::parse(line));
  }
  return lines;
}

inline std::vector<std::string> AnalyticsEventNames(engine::Runtime& runtime) {
  std::vector<std::string> names;
  for (const nlohmann::ordered_json& line : AnalyticsLines(runtime))
    names.push_back(line.at("name"));
  return names;
}

}  // namespace vantaro::testing
