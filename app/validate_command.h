#pragma once
// `vantaro validate [--assets DIR]`: loads every level template and record, then checks that
// every level of the catalog would load and initialise (level_catalog_check.h); prints one line
// per problem and exits 1 if there was any, else prints the count and exits 0.
//
// A subcommand ends the program from its callback by throwing CLI::RuntimeError(exitCode),
// which CLI11_PARSE turns into main's return value, so the default run only happens when no
// subcommand was given.
#include <CLI/CLI.hpp>

void AddValidateCommand(CLI::App& app);
