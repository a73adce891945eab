#pragma once
// The command-line options that save what the window drew:
//   --screenshot FILE.png             after the last frame (see --frames), write it to FILE.png
//   --screenshot-at SECONDS=FILE.png  the first frame at or after SECONDS of game time (the
//                                     clock pointer scripts run on); may be given again
// They need a window, so they cannot go with --headless (register that flag first).
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro::app {

struct TimedScreenshot {
  double gameSeconds = 0;
  std::string file;

  bool operator==(const TimedScreenshot&) const = default;
};

// "SECONDS=FILE": none when the seconds are not a number >= 0 or the file is missing.
std::optional<TimedScreenshot> ParseTimedScreenshot(std::string_view text);

void AddScreenshotOptions(CLI::App& app, std::string& screenshotFile,
                          std::vector<TimedScreenshot>& timedScreenshots);

}  // namespace vantaro::app
