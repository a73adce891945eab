/*
 * Defines the stages a review adapter passes through and their names for log lines.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace vantaro {

enum class InAppReviewAdapterStatus : std::int32_t {
  NotInitialized = 0,
  Initialized = 1,
  InAppReviewIsBeingRequested = 2,
  InAppReviewReady = 3,
};

inline std::string_view InAppReviewAdapterStatusName(InAppReviewAdapterStatus status) {
  // Indexed by the enum's value, so the order must follow the enumerators: 2 gives
  // "InAppReviewIsBeingRequested".
  static constexpr std::string_view kNames[] = {"NotInitialized", "Initialized",
                                                "InAppReviewIsBeingRequested", "InAppReviewReady"};
  return kNames[static_cast<int>(status)];
}

}  // namespace vantaro
