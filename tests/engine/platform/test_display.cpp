#include "tests/engine/platform/test_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/display.h"
#include "engine/sdl/loaded_libraries.h"

namespace engine::test_support {
namespace {

constexpr int kXvfbStartMilliseconds = 10000;

// The Xvfb server this process started, stopped at exit.
struct PrivateServer {
  pid_t pid = -1;
  ~PrivateServer() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
};
PrivateServer g_server;

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string paths = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= paths.size()) {
    const std::size_t end = std::min(paths.find(':', start), paths.size());
    const std::string candidate = paths.substr(start, end - start) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts Xvfb with one screen of `screen` ("WxHxDepth") on a display number of its own choosing
// (it writes it to a pipe); the server's pid and ":N" on success.
bool SpawnXvfb(const char* screen, pid_t& serverPid, std::string& display, std::string& why) {
  int fds[2];
  if (pipe(fds) != 0) {
    why = "cannot make a pipe for Xvfb";
    return false;
  }
  const std::string displayFd = std::to_string(fds[1]);
  const pid_t pid = fork();
  if (pid == 0) {
    // The server goes with this process, even when a test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    // -noreset: by default the server resets when its last client leaves, and a window opened
    // during the reset fails to connect.
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen, "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    why = "cannot start Xvfb";
    return false;
  }
  serverPid = pid;

  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  while (poll(&wait, 1, kXvfbStartMilliseconds) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    why = "Xvfb did not report a display";
    return false;
  }
  display = ":" + number;
  return true;
}

bool StartXvfb(std::string& why) {
  std::string display;
  if (!SpawnXvfb("1280x1024x24", g_server.pid, display, why)) return false;
  setenv("DISPLAY", display.c_str(), 1);
  return true;
}

}  // namespace

bool EnsureDisplay(std::string& why) {
  static bool tried = false;
  static bool ready = false;
  static std::string reason;
  if (!tried) {
    tried = true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool named = (display && *display) || (wayland && *wayland);
    if (!named && !OnPath("Xvfb")) {
      reason = "no display: DISPLAY is not set and Xvfb is not installed";
    } else if (!named && !StartXvfb(reason)) {
      // reason says why
    } else if (std::string sdl; !HasDisplay(&sdl)) {
      reason = "SDL cannot open a window on the display DISPLAY names: " + sdl;
    } else {
      ready = true;
    }
  }
  why = reason;
  return ready;
}

void PinLoadedLibraries() { engine::PinLoadedLibraries(); }

std::unique_ptr<SmallDisplay> SmallDisplay::Start(int width, int height, std::string& why) {
  if (!OnPath("Xvfb")) {
    why = "Xvfb is not installed";
    return nullptr;
  }
  auto server = std::unique_ptr<SmallDisplay>(new SmallDisplay());
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  if (!SpawnXvfb(screen.c_str(), server->_pid, server->_display, why)) {
    if (server->_pid > 0) kill(server->_pid, SIGTERM);
    server->_pid = -1;
    return nullptr;
  }
  return server;
}

SmallDisplay::~SmallDisplay() {
  if (_pid <= 0) return;
  kill(_pid, SIGTERM);
  waitpid(_pid, nullptr, 0);
}

}  // namespace engine::test_support
