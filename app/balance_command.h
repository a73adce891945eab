#pragma once
// `vantaro balance`: plays every level of the level list (or a range of level numbers) K times
// with the built-in player at each skill asked for, seeds 1..K, each run on a fresh data
// directory starting at that level, and prints the balance table of each skill (level, name,
// kind, win rate, mean merges, mean score, mean game seconds); --csv also writes them as CSV,
// --markdown as a document with the win rates by block of ten levels (docs/balance.md).
//   vantaro balance [--from N] [--to M] [--runs K] [--skill S]... [--csv FILE] [--markdown FILE]
//                   [--jobs J] [--max-seconds T] [--assets DIR]
#include <CLI/CLI.hpp>

namespace vantaro::app {

// Adds the `balance` subcommand. Its work runs while the command line is parsed; it ends by
// throwing CLI::RuntimeError(1) when the runs cannot be made or a file cannot be written.
void AddBalanceCommand(CLI::App& app);

}  // namespace vantaro::app
