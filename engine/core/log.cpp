/*
 * Sends each message down two paths: to stderr if its kind reaches the console minimum, and always
 * to the subscribers of the stream, before Write returns. The minimum and the error count are
 * shared by the whole process.
 */
#include "engine/core/log.h"

#include <execinfo.h>

#include <cstdio>

namespace engine {
namespace {

LogKind g_minimumConsoleKind = LogKind::Info;
int g_errorCount = 0;

std::string CaptureStackTrace() {
  void* frames[32];
  const int count = backtrace(frames, 32);
  char** symbols = backtrace_symbols(frames, count);
  std::string trace;
  if (!symbols) return trace;
  for (int i = 2; i < count; ++i) {  // skip the log's own frames
    trace += symbols[i];
    trace += '\n';
  }
  // One free is enough: backtrace_symbols returns the pointers and their strings in a single
  // allocation.
  std::free(symbols);
  return trace;
}

}  // namespace

Event<const LogMessage&>& Log::Stream() {
  static Event<const LogMessage&> stream;
  return stream;
}

void Log::Write(LogKind kind, std::string_view message) {
  if (kind == LogKind::Error) ++g_errorCount;
  if (static_cast<int>(kind) >= static_cast<int>(g_minimumConsoleKind)) {
    // Indexed by kind + 1, since Debug is -1: Debug takes entry 0, Error entry 3.
    static constexpr const char* kPrefix[] = {"", "", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(kind) + 1],
                 static_cast<int>(message.size()), message.data());
  }
  LogMessage entry{kind, std::string(message), {}};
  if (kind == LogKind::Warning || kind == LogKind::Error) entry.stackTrace = CaptureStackTrace();
  Stream().Raise(entry);
}

void Log::SetMinimumConsoleKind(LogKind kind) { g_minimumConsoleKind = kind; }
LogKind Log::MinimumConsoleKind() { return g_minimumConsoleKind; }
int Log::ErrorCount() { return g_errorCount; }

}  // namespace engine
