#pragma once
// An append-only file of JSON lines that the frame never waits for. Lines collect in memory;
// Flush hands what has collected to a writer thread, which appends it with one write, so the
// file only ever holds whole lines, also when the process is killed (what had not been handed
// over is lost, never half-written). When the file would pass its size limit it is renamed to
// "<stem>.1<extension>", replacing the one before, and a new file begins.
//
//   JsonLinesFile file(dataDirectory / "analytics.jsonl");
//   file.BeginLine() += R"({"name":"LevelTaskEvent"})";
//   file.EndLine();
//   file.Flush();        // at a level's end; the destructor flushes and waits for the disk
//
// Append from one thread only (the main thread).
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vantaro {

class JsonLinesFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 10 * 1024 * 1024;
  // Collected lines are handed over by themselves past this much, between flushes.
  static constexpr std::size_t kHandOverBytes = 64 * 1024;

  explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  // The text of a new line is appended to the returned string (no newline), then EndLine. A
  // line begun and never ended is dropped, never written.
  std::string& BeginLine() {
    _collecting.resize(_completeBytes);
    return _collecting;
  }
  void EndLine();

  void Flush();
  // Bytes gathered and not yet handed to the writer.
  std::size_t PendingBytes() const { return _completeBytes; }
  // Flush, then wait until the writer has written everything handed over.
  void FlushAndWait();

  // The first problem the writer met (the file cannot be opened or written), once: the
  // writer thread cannot log, so the owner asks and logs it on the main thread.
  std::optional<std::string> TakeProblem();

  const std::filesystem::path& Path() const { return _path; }
  static std::filesystem::path RotatedPath(const std::filesystem::path& path);

 private:
  void WriterLoop();
  void WriteBatch(std::string_view batch);
  bool WriteAll(std::string_view bytes);
  bool OpenFile();
  void Rotate();
  void NoteProblem(std::string problem);

  const std::filesystem::path _path;
  const std::uintmax_t _maxBytes;
  std::string _collecting;         // main thread only
  std::size_t _completeBytes = 0;  // of _collecting: the whole lines

  std::mutex _mutex;
  std::condition_variable _changed;
  std::string _handedOver;              // guarded
  bool _writing = false;                // guarded: the writer holds a batch
  bool _stopping = false;               // guarded
  std::optional<std::string> _problem;  // guarded
  bool _problemTaken = false;           // guarded
  std::thread _writer;                  // started with the first hand-over

  // Writer thread only.
  int _fd = -1;
  std::uintmax_t _fileBytes = 0;
};

}  // namespace vantaro
