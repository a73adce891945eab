/*
 * Passes game messages to the engine log at the level that fits their LogType, Basic becoming
 * Info. While the shared switch is off, every message is dropped, errors included.
 */
#include "src/logger/kel_logger.h"

#include "engine/core/log.h"

namespace vantaro {

bool KelLogger::_isLoggerActive = true;

void KelLogger::Log(std::string_view message, LogType logType) {
  if (!_isLoggerActive) return;
  switch (logType) {
    case LogType::Debug:
      engine::Log::Debug(message);
      break;
    case LogType::Basic:
      engine::Log::Info(message);
      break;
    case LogType::Warning:
      engine::Log::Warning(message);
      break;
    case LogType::Error:
      engine::Log::Error(message);
      break;
  }
}

}  // namespace vantaro
