/*
 * Validates the assets from the subcommand's callback and prints the problems, then a closing
 * count, to stdout. Both outcomes leave by a throw, which carries the exit code to the parser.
 */
#include "app/validate_command.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/asset_validation.h"

void AddValidateCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("validate", "check every level template and record, one line per problem");
  auto assets = std::make_shared<std::string>();
  command->add_option("--assets", *assets,
                      "the assets folder (default: beside the executable, else in the source tree it was built in)");
  command->callback([assets] {
    // ValidateAssets takes no folder, so the root must be set before it. An empty option leaves
    // the root alone.
    if (!assets->empty()) engine::AssetDatabase::SetRoot(*assets);
    const engine::ValidationReport report = engine::ValidateAssets();
    for (const auto& problem : report.problems) std::printf("%s\n", problem.ToString().c_str());
    if (report.problems.empty()) {
      std::printf("validated %d assets in %s: no problems\n", report.checked,
                  engine::AssetDatabase::Root().string().c_str());
    } else {
      std::printf("%zu %s, %d assets checked\n", report.problems.size(),
                  report.problems.size() == 1 ? "problem" : "problems", report.checked);
    }
    // Pushes the buffered lines out before control leaves through the exception.
    std::fflush(stdout);
    // Success throws too, with code 0, so the callback never returns normally.
    throw CLI::RuntimeError(report.problems.empty() ? 0 : 1);
  });
}
