#pragma once
// `vantaro levels ...`: the level list tools, over the template files in <assets>/Levels/.
//   vantaro levels build-list [--prefix P]...   print the ordered level list, comma-separated
//   vantaro levels check "a,b,c"                report listed names that have no template
//   vantaro levels list                         report every level template
// Each takes --assets DIR (default: the asset database's folder, as for `vantaro validate`:
// beside the executable, else in the source tree it was built in, else ./assets).
#include <CLI/CLI.hpp>

// Adds the `levels` subcommand. Its work runs while the command line is parsed; it ends by
// throwing CLI::RuntimeError(1) when the level folder cannot be read, build-list finds no file,
// or check finds missing levels.
void AddLevelsCommand(CLI::App& app);
