#pragma once
// The engine log: every message goes to a stream others can subscribe to (the in-game console
// reads it), and those at the console's level or above to stderr. Debug lines (what the services
// and the machinery say about themselves) are off the console unless it is asked for them.
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogKind { Debug = -1, Info = 0, Warning = 1, Error = 2 };

struct LogMessage {
  LogKind kind = LogKind::Info;
  std::string message;
  std::string stackTrace;  // filled for warnings and errors
};

class Log {
 public:
  static void Debug(std::string_view message) { Write(LogKind::Debug, message); }
  static void Info(std::string_view message) { Write(LogKind::Info, message); }
  static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
  static void Error(std::string_view message) { Write(LogKind::Error, message); }
  static void Write(LogKind kind, std::string_view message);

  // Every message, as it is written.
  static Event<const LogMessage&>& Stream();

  // What reaches stderr (the stream always gets everything): Info and above by default;
  // Debug for a verbose run, Warning or Error to quiet it.
  static void SetMinimumConsoleKind(LogKind kind);
  static LogKind MinimumConsoleKind();
  static int ErrorCount();  // errors written since start, for tests and reports
};

}  // namespace engine
