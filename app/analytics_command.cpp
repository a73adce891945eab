/*
 * Adds a command that finds the data directory, summarises the analytics files in it and prints
 * the result, with an exit status of 1 when there was nothing to read.
 */
#include "app/analytics_command.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/prefs/data_directory.h"
#include "src/packages/analytics/analytics_file_summary.h"

namespace vantaro::app {

void AddAnalyticsCommand(CLI::App& app) {
  CLI::App* analytics = app.add_subcommand("analytics", "read the local analytics file");
  analytics->require_subcommand(1);
  // Shared with the callback below, because the parser writes to this string and runs the callback
  // after this function has returned.
  auto dataDir = std::make_shared<std::string>();
  CLI::App* summary = analytics->add_subcommand(
      "summary", "counts per event and the level funnel (starts, completions, win rate)");
  summary->add_option("--data-dir", *dataDir,
                      "the data directory (default: $XDG_DATA_HOME/vantaro)");
  summary->callback([dataDir] {
    std::filesystem::path directory;
    try {
      directory =
          dataDir->empty() ? engine::DefaultDataDirectory() : std::filesystem::path(*dataDir);
    } catch (const std::exception& error) {
      fmt::print(stderr, "vantaro analytics: {}\n", error.what());
      throw CLI::RuntimeError(1);
    }
    const AnalyticsFileSummary read = AnalyticsFileSummary::OfDirectory(directory);
    fmt::print("{}", read.Format());
    // Tested after printing, so the summary's own text is still shown before the command fails.
    if (read.files.empty()) throw CLI::RuntimeError(1);
  });
}

}  // namespace vantaro::app
