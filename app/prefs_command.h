#pragma once
// `vantaro prefs ...`: read and change the stored preferences from the command line.
#include <CLI/CLI.hpp>
#include <string>

// Adds the `prefs` subcommand. Its work runs while the command line is parsed; it ends by
// throwing CLI::RuntimeError with the exit code when that is not 0 (2 for a refused value
// or kind, 1 when the key is absent or the store cannot be used). Without a --data-dir of its
// own it uses `globalDataDir` (the --data-dir given before the subcommand), else the default.
void AddPrefsCommand(CLI::App& app, const std::string& globalDataDir);
