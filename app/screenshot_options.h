#pragma once
// The command-line option that saves what the window drew:
//   --screenshot FILE.png   after the last frame (see --frames), write it to FILE.png
// It needs a window, so it cannot go with --headless (register that flag first).
#include <CLI/CLI.hpp>

#include <string>

namespace vantaro::app {

void AddScreenshotOptions(CLI::App& app, std::string& screenshotFile);

}  // namespace vantaro::app
