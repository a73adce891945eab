/*
 * Collects lines in memory and lets a background thread append them to a file of limited size.
 * EndLine marks a line complete, Flush moves the complete lines to _handedOver under the mutex,
 * and WriterLoop takes them from there in batches. The collecting buffer is used without the lock,
 * so lines must not be built and flushed from several threads at once. The descriptor and the file
 * size belong to the writer until the destructor has joined it.
 */
#include "src/packages/sdk/json_lines_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace vantaro {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

JsonLinesFile::~JsonLinesFile() {
  // The order matters: hand over the last complete lines, signal the stop, join the writer, and
  // only then close the descriptor it was using.
  Flush();
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  if (_writer.joinable()) _writer.join();
  if (_fd >= 0) ::close(_fd);
}

std::filesystem::path JsonLinesFile::RotatedPath(const std::filesystem::path& path) {
  std::filesystem::path rotated = path;
  // "events.jsonl" becomes "events.1.jsonl" in the same folder.
  rotated.replace_filename(path.stem().string() + ".1" + path.extension().string());
  return rotated;
}

void JsonLinesFile::EndLine() {
  _collecting += '\n';
  _completeBytes = _collecting.size();
  if (_completeBytes >= kHandOverBytes) Flush();
}

void JsonLinesFile::Flush() {
  // Cuts off a line that was begun but not ended, so the writer gets whole lines only.
  _collecting.resize(_completeBytes);
  if (_collecting.empty()) return;
  {
    std::lock_guard lock(_mutex);
    if (_handedOver.empty()) {
      _handedOver.swap(_collecting);
    } else {
      _handedOver += _collecting;
    }
    if (!_writer.joinable()) _writer = std::thread([this] { WriterLoop(); });
  }
  _collecting.clear();
  _completeBytes = 0;
  _changed.notify_all();
}

void JsonLinesFile::FlushAndWait() {
  Flush();
  std::unique_lock lock(_mutex);
  // An empty _handedOver is not enough, as the writer may have taken the batch and still be
  // writing it.
  _changed.wait(lock, [this] { return _handedOver.empty() && !_writing; });
}

std::optional<std::string> JsonLinesFile::TakeProblem() {
  std::lock_guard lock(_mutex);
  if (!_problem || _problemTaken) return std::nullopt;
  _problemTaken = true;
  return _problem;
}

void JsonLinesFile::NoteProblem(std::string problem) {
  std::lock_guard lock(_mutex);
  // The first problem is kept and later ones are dropped; TakeProblem gives it out once.
  if (!_problem) _problem = std::move(problem);
}

void JsonLinesFile::WriterLoop() {
  std::string batch;
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || !_handedOver.empty(); });
    if (_handedOver.empty()) return;  // stopping with nothing left
    batch.clear();
    batch.swap(_handedOver);
    _writing = true;
    // Disk work runs unlocked, so Flush need not wait for it; new lines gather in _handedOver for
    // the next round.
    lock.unlock();
    WriteBatch(batch);
    lock.lock();
    _writing = false;
    _changed.notify_all();
  }
}

bool JsonLinesFile::OpenFile() {
  if (_fd >= 0) return true;
  std::error_code error;
  std::filesystem::create_directories(_path.parent_path(), error);
  _fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (_fd < 0) {
    NoteProblem(std::string("cannot open ") + _path.string() + ": " + std::strerror(errno));
    return false;
  }
  struct stat info {};
  // An existing file is appended to, so its present size counts towards the limit.
  _fileBytes = ::fstat(_fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
  return true;
}

void JsonLinesFile::Rotate() {
  ::close(_fd);
  _fd = -1;
  std::error_code error;
  // Replaces an earlier file of the rotated name, so at most one old file is kept.
  std::filesystem::rename(_path, RotatedPath(_path), error);
  if (error) NoteProblem("cannot rotate " + _path.string() + ": " + error.message());
}

// Whole lines only: as many as the file has room for, then a new file for the rest. A single
// line longer than the limit gets a file of its own.
void JsonLinesFile::WriteBatch(std::string_view batch) {
  while (!batch.empty()) {
    if (!OpenFile()) return;
    // With a limit of 100 and 70 bytes in the file, room is 30. Three lines of 12 bytes end at 12,
    // 24 and 36, so 24 bytes are written and the third line goes to a new file.
    const std::uintmax_t room = _fileBytes < _maxBytes ? _maxBytes - _fileBytes : 0;
    std::size_t fits = 0;
    for (std::size_t end = batch.find('\n'); end != std::string_view::npos;
         end = batch.find('\n', end + 1)) {
      if (end + 1 > room) break;
      fits = end + 1;
    }
    if (fits == 0 && _fileBytes > 0) {
      Rotate();
      continue;
    }
    if (fits == 0) fits = std::min(batch.size(), batch.find('\n') + 1);
    if (!WriteAll(batch.substr(0, fits))) return;
    batch.remove_prefix(fits);
  }
}

bool JsonLinesFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      NoteProblem(std::string("cannot write ") + _path.string() + ": " + std::strerror(errno));
      return false;
    }
    // A write may take only part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
    _fileBytes += static_cast<std::uintmax_t>(written);
  }
  return true;
}

}  // namespace vantaro
