#pragma once
// `vantaro debug list|get|set|run NAME [VALUE]`: the game's debug options from the command line.
// Except `list`, it starts the game headless on the data directory's progress until its level
// runs, reaches the option there (as the debug window would), and prints the outcome to stdout.
// Exit codes: 0 done; 1 the game could not start, the store cannot be written or the action
// refused (said on stderr); 2 no such option, or a value not of its kind.
#include <CLI/CLI.hpp>
#include <string>

namespace vantaro::app {

// Without a --data-dir of its own it uses `globalDataDir` (the one given before `debug`).
void AddDebugCommand(CLI::App& app, const std::string& globalDataDir);

}  // namespace vantaro::app
