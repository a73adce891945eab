#pragma once
// A display for the window tests: the one named by DISPLAY, or else a private Xvfb server
// started for this test process (when Xvfb is installed) and stopped when the process ends.
#include <memory>
#include <string>

#include <sys/types.h>

namespace engine::test_support {

// True when a window can be opened; otherwise `why` says what is missing.
bool EnsureDisplay(std::string& why);

// Keeps every library loaded so far from being unloaded. The GL driver is unloaded when the
// last window closes, and the leak checker then cannot follow the memory it kept; pinned, its
// allocations stay reachable as they really are.
void PinLoadedLibraries();

// An Xvfb server of its own with one screen of the given size, for a program started with its
// Display() as DISPLAY; stopped when it goes.
class SmallDisplay {
 public:
  // Null when Xvfb is missing or does not start (`why` says which).
  static std::unique_ptr<SmallDisplay> Start(int width, int height, std::string& why);
  ~SmallDisplay();
  SmallDisplay(const SmallDisplay&) = delete;
  SmallDisplay& operator=(const SmallDisplay&) = delete;
  const std::string& Display() const { return _display; }

 private:
  SmallDisplay() = default;
  pid_t _pid = -1;
  std::string _display;
};

}  // namespace engine::test_support
