#pragma once
// `vantaro balance`: plays every level of the level list (or a range of level numbers) K times
// with the built-in player, seeds 1..K, each run on a fresh data directory starting at that
// level, and prints the balance table (level, name, kind, win rate, mean merges, mean score,
// mean game seconds); --csv also writes it as CSV.
//   vantaro balance [--from N] [--to M] [--runs K] [--skill S] [--csv FILE] [--jobs J]
//                   [--max-seconds T] [--assets DIR]
#include <CLI/CLI.hpp>

namespace vantaro::app {

// Adds the `balance` subcommand. Its work runs while the command line is parsed; it ends by
// throwing CLI::RuntimeError(1) when the runs cannot be made or the CSV cannot be written.
void AddBalanceCommand(CLI::App& app);

}  // namespace vantaro::app
