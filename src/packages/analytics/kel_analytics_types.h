#pragma once
// The analytics controller's and adapters' states, and the back ends it can fan out to.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets/enum_names.h"

namespace vantaro {

enum class KelAnalyticsControllerStatus : std::int32_t { NotInitialized = 0, Initialized = 1 };
enum class KelAnalyticsAdapterState : std::int32_t { NotInitialized = 0, Initialized = 1 };
enum class KelAnalyticsToolType : std::int32_t { GameAnalytics = 0, Firebase = 1 };

inline std::span<const engine::EnumName<KelAnalyticsToolType>> EnumNames(KelAnalyticsToolType) {
  static constexpr engine::EnumName<KelAnalyticsToolType> kNames[] = {
      {"GameAnalytics", KelAnalyticsToolType::GameAnalytics},
      {"Firebase", KelAnalyticsToolType::Firebase},
  };
  return kNames;
}

}  // namespace vantaro
