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

}  // namespace vantaro
