/*
 * Marks the SDK as started on the first call and logs it; later calls return at once, and a
 * missing key brings a warning without stopping the start.
 */
#include "src/packages/analytics/sdk/local_game_analytics_sdk.h"

#include "src/logger/kel_logger.h"

namespace vantaro {

void LocalGameAnalyticsSdk::Initialize(std::string_view gameKey, std::string_view secretKey) {
  if (_started) return;
  _started = true;
  if (gameKey.empty() || secretKey.empty()) {
    KelLogger::Log("GameAnalytics started without its game key or secret key",
                   KelLogger::LogType::Warning);
  }
  KelLogger::Log("GameAnalytics started", KelLogger::LogType::Debug);
}

}  // namespace vantaro
