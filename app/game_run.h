#pragma once
#include "app/game_options.h"

namespace vantaro::app {

// Runs the game with the given options and returns the process exit code.
int RunGame(const GameOptions& options);

}  // namespace vantaro::app
