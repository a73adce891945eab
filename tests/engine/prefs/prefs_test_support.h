/*
 * Ties a temporary directory and a log subscription to object lifetime, so a test that ends early
 * still releases both, and adds whole-file byte reading and writing.
 */
#pragma once
// Shared by the preference tests: a directory that cleans up after itself, and a record of the
// errors logged while a test runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

class ScratchDirectory {
 public:
  ScratchDirectory() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, and the path is taken
    // only after the call.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantaro-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
  }
  ~ScratchDirectory() {
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

class LoggedErrors {
 public:
  LoggedErrors() {
    // The callback captures this, so the object must stay at one address; hence no copying, and
    // the destructor unsubscribes before the vector is destroyed.
    _subscription = Log::Stream().Subscribe([this](const LogMessage& message) {
      if (message.kind == LogKind::Error) _messages.push_back(message.message);
    });
  }
  ~LoggedErrors() { Log::Stream().UnSubscribe(_subscription); }
  LoggedErrors(const LoggedErrors&) = delete;
  LoggedErrors& operator=(const LoggedErrors&) = delete;
  const std::vector<std::string>& Messages() const { return _messages; }

 private:
  std::vector<std::string> _messages;
  SubscriptionId _subscription{};
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // returning.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine::testing
