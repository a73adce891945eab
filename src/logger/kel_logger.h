#pragma once
// The game's switchable log. Messages reach the engine log unchanged: no prefix, no time.
#include <string_view>

namespace vantaro {

class KelLogger {
 public:
  // Debug: what the services and the start-up say about themselves; on the console only in a
  // verbose run.
  enum class LogType { Debug = -1, Basic = 0, Warning = 1, Error = 2 };

  static void Log(std::string_view message, LogType logType = LogType::Basic);

  // True from start-up; while false nothing is logged.
  static bool _isLoggerActive;
};

inline void LogDebug(std::string_view message) {
  KelLogger::Log(message, KelLogger::LogType::Debug);
}
inline void LogBasic(std::string_view message) {
  KelLogger::Log(message, KelLogger::LogType::Basic);
}
inline void LogWarning(std::string_view message) {
  KelLogger::Log(message, KelLogger::LogType::Warning);
}
inline void LogError(std::string_view message) {
  KelLogger::Log(message, KelLogger::LogType::Error);
}

}  // namespace vantaro
