#pragma once
// `vantaro analytics summary [--data-dir DIR]`: counts per event and the level funnel of the
// local analytics file. Ends by throwing CLI::RuntimeError(1) when the data directory cannot
// be found or holds no analytics file.
#include <CLI/CLI.hpp>

namespace vantaro::app {

void AddAnalyticsCommand(CLI::App& app);

}  // namespace vantaro::app
