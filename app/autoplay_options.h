#pragma once
// The command-line options of a played run beyond the game itself:
//   --autoplay               the built-in player plays (headless or in the window)
//   --autoplay-skill S       its care, 0 (careless) to 1 (careful); default 1
//   --autoplay-rewarded      it also watches rewarded ads where a person would
//   --levels N               stop after N completed levels (won or lost)
//   --report FILE            one JSON line per completed level, then a summary line
//   --record FILE            every pointer press and release, as a pointer script
#include <CLI/CLI.hpp>

#include <string>

namespace vantaro::app {

struct AutoplayOptions {
  bool autoplay = false;
  float skill = 1;
  bool rewarded = false;
  int levels = 0;  // 0: no limit (the option itself takes 1 or more)
  std::string reportFile;
  std::string recordFile;
};

void AddAutoplayOptions(CLI::App& app, AutoplayOptions& options);

}  // namespace vantaro::app
