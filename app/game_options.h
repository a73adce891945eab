#pragma once
// What a run of the game is asked to do, as read from the command line.
#include <cstdint>
#include <string>

namespace vantaro::app {

struct GameOptions {
  bool headless = false;
  int frames = 0;            // 0: until the game quits
  std::uint64_t seed = 1;
  std::string dataDirectory; // empty: the default data directory
};

}  // namespace vantaro::app
