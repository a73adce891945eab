/*
 * Sends lines to a JsonLinesFile or to a list in memory; the constructor decides once, and the
 * other members branch on `_file`. After a flush the file's problem is logged here, on the
 * caller's thread.
 */
#include "src/packages/sdk/json_lines_sink.h"

#include <fmt/format.h>

#include <random>

#include "src/logger/kel_logger.h"

namespace vantaro {

JsonLinesSink::JsonLinesSink(const std::filesystem::path& directory, std::string_view fileName) {
  if (!directory.empty()) _file = std::make_unique<JsonLinesFile>(directory / fileName);
}

std::string& JsonLinesSink::BeginLine() {
  if (_file) return _file->BeginLine();
  _line.clear();
  return _line;
}

void JsonLinesSink::EndLine() {
  if (_file) {
    _file->EndLine();
    return;
  }
  // At 20000 lines the oldest 10000 go in one erase, so the remaining lines are shifted once per
  // 10000 appends, not on each one.
  if (_memory.size() >= kMaxMemoryLines) {
    _memory.erase(_memory.begin(), _memory.begin() + kMaxMemoryLines / 2);
  }
  _memory.push_back(_line);
}

void JsonLinesSink::Flush() {
  if (!_file) return;
  _file->Flush();
  LogFileProblem();
}

void JsonLinesSink::FlushAndWait() {
  if (!_file) return;
  _file->FlushAndWait();
  LogFileProblem();
}

void JsonLinesSink::LogFileProblem() {
  if (std::optional<std::string> problem = _file->TakeProblem()) {
    KelLogger::Log(fmt::format("Local service file: {0}; its lines are lost", *problem),
                   KelLogger::LogType::Error);
  }
}

std::string NewSessionId() {
  std::random_device entropy;
  // The first draw fills the upper 32 bits, the second the lower.
  const std::uint64_t id = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
  return fmt::format("{:016x}", id);
}

}  // namespace vantaro
