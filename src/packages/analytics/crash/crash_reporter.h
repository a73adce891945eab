#pragma once
// The crash reporter: on SIGSEGV or SIGABRT it appends one JSON line to "crashes.jsonl" in
// the data directory, then lets the process die of the signal as it would have:
//
//   {"crash":"SIGSEGV","build":"vantaro dev (debug)","t":1767225600,"last_log":["…","…"]}
//
// The handler only copies bytes prepared beforehand into a static buffer and calls write(2):
// nothing in it allocates, locks or formats. The last log lines are copied, escaped, into
// fixed slots as they are written. The next start tells in the log that a crash was recorded.
//
//   CrashReporter::Install(dataDirectory);        // once, early in the run
//   CrashReporter::ReportRecordedCrashes(dataDirectory);  // with the preference store open
#include <filesystem>
#include <string_view>

namespace vantaro::CrashReporter {

inline constexpr std::string_view kFileName = "crashes.jsonl";
// The store's count of crash records already told about.
inline constexpr std::string_view kReportedCountKey = "kel_crash_records_reported";
inline constexpr int kLogLinesKept = 6;

// Installs the handlers (again: replaces the file and keeps the log lines). False when the
// path does not fit the handler's buffer or a handler could not be installed.
bool Install(const std::filesystem::path& dataDirectory);
void Uninstall();

// Logs a warning for each crash recorded since the last start that told of one; returns how
// many were new.
int ReportRecordedCrashes(const std::filesystem::path& dataDirectory);

// The build the records name.
std::string_view BuildName();

}  // namespace vantaro::CrashReporter
