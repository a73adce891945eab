#pragma once
// The vantaro built beside this benchmark program, run in a window as its own process, its log
// read as it comes. For the measurements a player would make: how soon the menu answers, how
// much memory a long session keeps. It needs a display (DISPLAY, e.g. Xvfb).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vantaro::bench {

inline std::filesystem::path GameBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app" / "vantaro";
}

class WindowedGame {
 public:
  explicit WindowedGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), GameBinary().string());
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    int log[2];
    if (pipe2(log, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, log[1], 2);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    _log = log[0];
  }
  ~WindowedGame() {
    if (_pid > 0) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    if (_log >= 0) close(_log);
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  bool Started() const { return _pid > 0; }
  pid_t Pid() const { return _pid; }

  // Reads the log until a line holding `text` has come (that line, or empty after `limit`
  // or when the game ended).
  std::string WaitForLine(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
      if (const std::string line = FindLine(text); !line.empty()) return line;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return {};
    }
  }
  // What came of the log so far, without waiting.
  const std::string& Log() {
    while (ReadSome(0)) {
    }
    return _text;
  }

  // Resident memory now, from the kernel's account of the process; 0 when it is gone.
  long ResidentKilobytes() const { return StatusField("VmRSS:"); }

  // The process's own memory now (pages no other process shares), from /proc/PID/smaps, apart
  // from what is mapped from the files of the GL driver (its code and data, which a hardware
  // driver would not have in this process): the heap, the driver's allocations, our own code.
  struct PrivateMemory {
    long kilobytes = 0;            // all private pages, but the driver's files
    long heapKilobytes = 0;        // of them, anonymous mappings and the heap
    long driverFileKilobytes = 0;  // left out: private pages of the driver's files
  };
  PrivateMemory PrivateKilobytes() const {
    std::ifstream smaps("/proc/" + std::to_string(_pid) + "/smaps");
    PrivateMemory memory;
    std::string line, mapping;
    while (std::getline(smaps, line)) {
      if (IsMappingHeader(line)) {
        // "start-end perms offset device inode   path": the path, or [heap], or nothing.
        const std::size_t path = line.find_first_of("/[");
        mapping = path == std::string::npos ? std::string() : line.substr(path);
        continue;
      }
      if (!line.starts_with("Private_Clean:") && !line.starts_with("Private_Dirty:")) continue;
      const long kilobytes = std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
      if (IsDriverFile(mapping)) {
        memory.driverFileKilobytes += kilobytes;
        continue;
      }
      memory.kilobytes += kilobytes;
      if (mapping.empty() || mapping.starts_with("[heap]")) memory.heapKilobytes += kilobytes;
    }
    return memory;
  }
  long PeakResidentKilobytes() const { return StatusField("VmHWM:"); }

 private:
  std::string FindLine(const std::string& text) const {
    const std::size_t at = _text.find(text);
    if (at == std::string::npos) return {};
    const std::size_t start = _text.rfind('\n', at);
    const std::size_t end = _text.find('\n', at);
    if (end == std::string::npos) return {};  // not whole yet
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return _text.substr(from, end - from);
  }
  // False when nothing came within the wait or the log has ended.
  bool ReadSome(int waitMilliseconds) {
    if (_log < 0) return false;
    pollfd ready{_log, POLLIN, 0};
    if (poll(&ready, 1, waitMilliseconds) <= 0) return false;
    char buffer[4096];
    const ssize_t got = read(_log, buffer, sizeof buffer);
    if (got <= 0) {
      close(_log);
      _log = -1;
      return false;
    }
    _text.append(buffer, static_cast<std::size_t>(got));
    return true;
  }
  // "55c0...-55c1... r--p ...": the first token is an address range.
  static bool IsMappingHeader(const std::string& line) {
    const std::size_t end = line.find(' ');
    if (end == std::string::npos || line.find('-') > end) return false;
    for (std::size_t i = 0; i < end; ++i) {
      if (line[i] != '-' && !std::isxdigit(static_cast<unsigned char>(line[i]))) return false;
    }
    return true;
  }
  // The GL driver's own files: Mesa's DRI or gallium drivers, LLVM (the software rasteriser's
  // compiler) and the GL dispatch libraries.
  static bool IsDriverFile(const std::string& path) {
    for (const char* part : {"/dri/", "libLLVM", "libgallium", "libGLX_mesa", "libglapi",
                             "libGLdispatch", "libGLX.so", "libGL.so", "libEGL"}) {
      if (path.find(part) != std::string::npos) return true;
    }
    return false;
  }
  long StatusField(const std::string& name) const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
      if (key == name && status >> value) return value;
      status.ignore(1 << 12, '\n');
    }
    return 0;
  }

  pid_t _pid = -1;
  int _log = -1;
  std::string _text;
};

}  // namespace vantaro::bench
