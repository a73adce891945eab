/*
 * Records fatal signals as JSON lines and tells of them on a later start. While the program runs,
 * KeepLogLine puts each log message into a ring of fixed slots; on a signal, OnFatalSignal joins
 * those slots with the build name and the time and appends the result to the file. Both work on
 * one static State, whose path Install fills before it sets the handlers. ReportRecordedCrashes
 * does not use that state: it compares the number of records in the file with a count kept in the
 * player preferences.
 */
#include "src/packages/analytics/crash/crash_reporter.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "src/logger/kel_logger.h"
#include "src/packages/sdk/json_text.h"
#include "src/playerdata/kel_player_data_manager.h"

#ifndef VANTARO_BUILD_ID
// Has to be a string literal, because BuildName joins it to its neighbours at compile time.
#define VANTARO_BUILD_ID "dev"
#endif

namespace vantaro::CrashReporter {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT};
constexpr std::size_t kSlotBytes = 240;
constexpr std::size_t kPathBytes = 1024;

// One kept log line, escaped for JSON and quoted. `length` is 0 while the slot is rewritten,
// so a handler that interrupts the copy leaves the slot out instead of writing half of it.
struct LogSlot {
  std::atomic<std::size_t> length{0};
  char text[kSlotBytes] = {};
};

struct State {
  char path[kPathBytes] = {};
  std::array<LogSlot, kLogLinesKept> slots;
  std::atomic<unsigned> nextSlot{0};
  // Holds six full slots of 240 bytes, 1440 in all, plus 256 for the fixed text, build name, time
  // and commas.
  char record[kSlotBytes * kLogLinesKept + 256] = {};
  alignas(4096) char alternateStack[64 * 1024] = {};
  bool installed = false;
  engine::SubscriptionId logSubscription = 0;
};

// Install calls this before it sets the handlers, so the state already exists when a signal
// arrives.
State& TheState() {
  static State state;
  return state;
}

// Signal-safe appends into the record buffer.
struct Writer {
  char* at;
  char* end;
  void Put(const char* text, std::size_t length) {
    // Bytes past `end` are dropped, so a record that is too long is cut instead of running over
    // the buffer.
    for (std::size_t i = 0; i < length && at < end; ++i) *at++ = text[i];
  }
  void Put(const char* text) { Put(text, std::strlen(text)); }
  void PutNumber(long long value) {
    char digits[24];
    int count = 0;
    const bool negative = value < 0;
    // Negating as unsigned keeps the lowest long long defined, where negating the signed value
    // would overflow.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    do {
      // Digits come out lowest first, so 176 is stored as 6, 7, 1 and written backwards below; the
      // do loop makes 0 print as "0".
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude > 0 && count < 24);
    if (negative) Put("-", 1);
    while (count > 0) Put(&digits[--count], 1);
  }
};

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "signal";
  }
}

void OnFatalSignal(int signal) {
  State& state = TheState();
  // The two bytes held back leave room for the newline, which is stored without a bounds check.
  Writer out{state.record, state.record + sizeof state.record - 2};
  out.Put("{\"crash\":\"");
  out.Put(SignalName(signal));
  out.Put("\",\"build\":\"");
  out.Put(BuildName().data(), BuildName().size());
  out.Put("\",\"t\":");
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  out.PutNumber(static_cast<long long>(now.tv_sec));
  out.Put(",\"last_log\":[");
  const unsigned next = state.nextSlot.load(std::memory_order_relaxed);
  bool first = true;
  for (unsigned i = 0; i < kLogLinesKept; ++i) {
    // Starting at the next slot to be overwritten gives the lines oldest first: with `next` at 2
    // the order is 2, 3, 4, 5, 0, 1. Slots not filled yet have length 0 and drop out.
    LogSlot& slot = state.slots[(next + i) % kLogLinesKept];
    const std::size_t length = slot.length.load(std::memory_order_acquire);
    if (length == 0) continue;
    if (!first) out.Put(",", 1);
    first = false;
    out.Put(slot.text, length);
  }
  out.Put("]}");
  *out.at++ = '\n';
  const int fd = ::open(state.path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) {
    const char* data = state.record;
    std::size_t left = static_cast<std::size_t>(out.at - state.record);
    // write may take only part of the data, so the rest is offered again until it is done or a
    // call fails.
    while (left > 0) {
      const ssize_t written = ::write(fd, data, left);
      if (written <= 0) break;
      data += written;
      left -= static_cast<std::size_t>(written);
    }
    ::close(fd);
  }
  // The handler was reset to the default when it ran: the signal now ends the process.
  ::raise(signal);
}

void KeepLogLine(const engine::LogMessage& message) {
  State& state = TheState();
  std::string escaped;
  std::string_view text = message.message;
  // Cutting at 120 bytes leaves room for escapes: 120 plain characters take 122 bytes with their
  // quotes, while 120 double quotes would take 242 and the line is left out.
  if (text.size() > kSlotBytes / 2) text = text.substr(0, kSlotBytes / 2);
  AppendJsonString(escaped, text);
  if (escaped.size() > kSlotBytes) return;  // escapes that do not fit: leave the line out
  const unsigned index = state.nextSlot.load(std::memory_order_relaxed) % kLogLinesKept;
  LogSlot& slot = state.slots[index];
  slot.length.store(0, std::memory_order_release);
  std::memcpy(slot.text, escaped.data(), escaped.size());
  slot.length.store(escaped.size(), std::memory_order_release);
  state.nextSlot.store(index + 1, std::memory_order_relaxed);
}

}  // namespace

std::string_view BuildName() {
#ifdef NDEBUG
  return "vantaro " VANTARO_BUILD_ID " (release)";
#else
  return "vantaro " VANTARO_BUILD_ID " (debug)";
#endif
}

bool Install(const std::filesystem::path& dataDirectory) {
  State& state = TheState();
  const std::string path = (dataDirectory / kFileName).string();
  if (path.size() + 1 > kPathBytes) {
    KelLogger::Log("Crash reporter not installed: the data directory's path is too long",
                   KelLogger::LogType::Warning);
    return false;
  }
  // Copied with its terminator, since the handler passes this buffer straight to open.
  std::memcpy(state.path, path.c_str(), path.size() + 1);
  // A second Install keeps the first subscription; another one would store each log line twice.
  if (!state.logSubscription) {
    state.logSubscription = engine::Log::Stream().Subscribe(&KeepLogLine);
  }
  stack_t alternate{};
  alternate.ss_sp = state.alternateStack;
  alternate.ss_size = sizeof state.alternateStack;
  sigaltstack(&alternate, nullptr);  // a stack overflow still gets its record
  struct sigaction action {};
  action.sa_handler = &OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND restores the default action on entry, so the raise at the handler's end is fatal;
  // SA_ONSTACK moves the handler to the alternate stack.
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  bool installed = true;
  // sigaction stands before the `&&`, so a failure for one signal does not stop the other from
  // being set.
  for (int signal : kSignals) installed = sigaction(signal, &action, nullptr) == 0 && installed;
  state.installed = installed;
  return installed;
}

void Uninstall() {
  State& state = TheState();
  if (!state.installed) return;
  for (int signal : kSignals) ::signal(signal, SIG_DFL);
  if (state.logSubscription) engine::Log::Stream().UnSubscribe(state.logSubscription);
  state.logSubscription = 0;
  state.installed = false;
}

int ReportRecordedCrashes(const std::filesystem::path& dataDirectory) {
  std::ifstream in(dataDirectory / kFileName);
  if (!in) return 0;
  std::string line;
  std::string last;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    ++count;
    last = line;
  }
  const int reported = KelPlayerDataManager::GetIntPlayerPref(kReportedCountKey, 0);
  // With 5 records in the file and 3 already told of, one warning quotes the last record and the
  // result is 2.
  if (count <= reported) return 0;
  KelLogger::Log(fmt::format("A crash was recorded since the last start ({0} new in {1}): {2}",
                             count - reported, (dataDirectory / kFileName).string(), last),
                 KelLogger::LogType::Warning);
  KelPlayerDataManager::SetIntPlayerPref(kReportedCountKey, count);
  return count - reported;
}

}  // namespace vantaro::CrashReporter
