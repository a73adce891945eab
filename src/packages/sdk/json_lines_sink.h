#pragma once
// Where a local back end's JSON lines go: a JsonLinesFile in the data directory, or, in a run
// without one (tests), a list in memory that the run can read back.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/packages/sdk/json_lines_file.h"

namespace vantaro {

class JsonLinesSink {
 public:
  // `fileName` in `directory`; an empty directory keeps the lines in memory.
  JsonLinesSink(const std::filesystem::path& directory, std::string_view fileName);

  std::string& BeginLine();
  void EndLine();
  void Flush();
  void FlushAndWait();

  std::size_t PendingBytes() const { return _file ? _file->PendingBytes() : 0; }
  // Null when the lines stay in memory.
  const JsonLinesFile* File() const { return _file.get(); }
  // The lines kept in memory (none when there is a file), oldest first, without newlines.
  const std::vector<std::string>& MemoryLines() const { return _memory; }

  // Memory keeps at most this many lines: the oldest half goes when it is full.
  static constexpr std::size_t kMaxMemoryLines = 20000;

 private:
  void LogFileProblem();

  std::unique_ptr<JsonLinesFile> _file;
  std::string _line;
  std::vector<std::string> _memory;
};

// A new random session id: 16 hexadecimal digits. Drawn from the system's entropy, never from
// the game's seeded generator, so the game's draws stay as they were.
std::string NewSessionId();

}  // namespace vantaro
