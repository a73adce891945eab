#pragma once
// A display for the window tests: the one named by DISPLAY, or else a private Xvfb server
// started for this test process (when Xvfb is installed) and stopped when the process ends.
#include <string>

namespace engine::test_support {

// True when a window can be opened; otherwise `why` says what is missing.
bool EnsureDisplay(std::string& why);

// Keeps every library loaded so far from being unloaded. The GL driver is unloaded when the
// last window closes, and the leak checker then cannot follow the memory it kept; pinned, its
// allocations stay reachable as they really are.
void PinLoadedLibraries();

}  // namespace engine::test_support
