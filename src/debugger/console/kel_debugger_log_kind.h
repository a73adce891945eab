#pragma once
// The kinds of message the console's log tab tells apart. Exceptions and assertions count as
// errors; the engine's debug and info lines are plain log lines.
#include <cstddef>

#include "engine/core/log.h"

namespace vantaro {

enum class KelDebuggerLogKind { Log = 0, Warning = 1, Error = 2 };
inline constexpr std::size_t kKelDebuggerLogKindCount = 3;

// What a message arrives as.
enum class KelDebuggerMessageKind { Log, Warning, Error, Exception, Assert };

constexpr KelDebuggerLogKind ShownKindOf(KelDebuggerMessageKind kind) {
  switch (kind) {
    case KelDebuggerMessageKind::Log:
      return KelDebuggerLogKind::Log;
    case KelDebuggerMessageKind::Warning:
      return KelDebuggerLogKind::Warning;
    case KelDebuggerMessageKind::Error:
    case KelDebuggerMessageKind::Exception:
    case KelDebuggerMessageKind::Assert:
      return KelDebuggerLogKind::Error;
  }
  return KelDebuggerLogKind::Log;
}

constexpr KelDebuggerMessageKind MessageKindOf(engine::LogKind kind) {
  switch (kind) {
    case engine::LogKind::Warning:
      return KelDebuggerMessageKind::Warning;
    case engine::LogKind::Error:
      return KelDebuggerMessageKind::Error;
    case engine::LogKind::Debug:
    case engine::LogKind::Info:
      return KelDebuggerMessageKind::Log;
  }
  return KelDebuggerMessageKind::Log;
}

}  // namespace vantaro
