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
#include <string_view>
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

  // The memory the game itself holds now, from /proc/PID/smaps: every page of its anonymous
  // mappings (the heap, the GL driver's allocations: the rasteriser's textures and compiled
  // shaders) and of shared memory, and every written page of a mapped file (a library's
  // relocated data), whether or not another process maps the same page. Clean pages of mapped
  // files (libraries' code, read-only data) are left out: the kernel can drop them and read them
  // again, and whether smaps calls them private depends on what else runs on the machine. The
  // GL driver's files (Mesa, LLVM) are left out whole: a hardware driver would not map them here.
  struct OwnMemory {
    long kilobytes = 0;                // heap + other anonymous + dirty file pages
    long heapKilobytes = 0;            // [heap]
    long otherAnonymousKilobytes = 0;  // anonymous mappings and shared memory but the heap
    long dirtyFileKilobytes = 0;       // written (or swapped) pages of mapped files
    long cleanFileKilobytes = 0;       // left out: clean pages of mapped files
    long driverFileKilobytes = 0;      // left out: written pages of the GL driver's files
  };
  OwnMemory OwnKilobytes() const {
    std::ifstream smaps("/proc/" + std::to_string(_pid) + "/smaps");
    OwnMemory memory;
    std::string line;
    MappingKind kind = MappingKind::Anonymous;
    while (std::getline(smaps, line)) {
      if (IsMappingHeader(line)) {
        kind = KindOf(line);
        continue;
      }
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::string_view field(line.data(), colon);
      const long kilobytes = std::strtol(line.c_str() + colon + 1, nullptr, 10);
      const bool dirty = field == "Private_Dirty" || field == "Shared_Dirty" || field == "Swap";
      const bool clean = field == "Private_Clean" || field == "Shared_Clean";
      if (!dirty && !clean) continue;
      switch (kind) {
        case MappingKind::Heap:
          memory.heapKilobytes += kilobytes;
          break;
        case MappingKind::Anonymous:
          memory.otherAnonymousKilobytes += kilobytes;
          break;
        case MappingKind::File:
          (dirty ? memory.dirtyFileKilobytes : memory.cleanFileKilobytes) += kilobytes;
          break;
        case MappingKind::DriverFile:
          (dirty ? memory.driverFileKilobytes : memory.cleanFileKilobytes) += kilobytes;
          break;
      }
    }
    memory.kilobytes =
        memory.heapKilobytes + memory.otherAnonymousKilobytes + memory.dirtyFileKilobytes;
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
  enum class MappingKind { Heap, Anonymous, File, DriverFile };
  // From a mapping's header, "start-end perms offset device inode   path": no path (or
  // [stack], [anon:...]) is anonymous; shared memory (System V, POSIX, memfd) has a name but
  // no file to read its pages back from.
  static MappingKind KindOf(const std::string& header) {
    const std::size_t at = header.find_first_of("/[");
    if (at == std::string::npos) return MappingKind::Anonymous;
    const std::string_view path(header.data() + at, header.size() - at);
    if (path.starts_with("[heap]")) return MappingKind::Heap;
    if (path.starts_with("[")) return MappingKind::Anonymous;
    for (const char* shared : {"/SYSV", "/dev/shm/", "/memfd:", "/dev/zero"}) {
      if (path.starts_with(shared)) return MappingKind::Anonymous;
    }
    return IsDriverFile(path) ? MappingKind::DriverFile : MappingKind::File;
  }
  // The GL driver's own files: Mesa's DRI or gallium drivers, LLVM (the software rasteriser's
  // compiler) and the GL dispatch libraries.
  static bool IsDriverFile(std::string_view path) {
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
