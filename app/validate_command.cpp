/*
 * Registers a subcommand that gathers the problems of three checks into one report, prints it to
 * stdout and turns the result into the exit code. All of this happens in the callback, while the
 * command line is parsed.
 */
#include "app/validate_command.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/option_checks.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/asset_validation.h"
#include "engine/core/escaped_text.h"
#include "src/game/level/level_catalog_check.h"
#include "src/localization/keyword_coverage.h"

void AddValidateCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "validate",
      "check every level template and record and the texts' translations, one line per problem");
  // Parsing fills this string after the function has returned; the callback's copy of the shared
  // pointer keeps it alive until then.
  auto assets = std::make_shared<std::string>();
  command
      ->add_option(
          "--assets", *assets,
          "the assets folder (default: beside the executable, else in the source tree it was built in)")
      ->check(vantaro::app::NonEmptyCheck());
  command->callback([assets] {
    // Done before the checks so they run with the chosen root; without --assets the database's own
    // root stands.
    if (!assets->empty()) engine::AssetDatabase::SetRoot(*assets);
    engine::ValidationReport report = engine::ValidateAssets();
    // Files that load one by one may still make levels that cannot be played.
    for (engine::AssetError& problem : vantaro::CheckLevelCatalog()) {
      // Only the problem list grows here: `checked` stays the count from ValidateAssets.
      report.problems.push_back(std::move(problem));
    }
    // Every text's keyword in every language.
    for (engine::AssetError& problem : vantaro::CheckShippedKeywords()) {
      report.problems.push_back(std::move(problem));
    }
    for (const auto& problem : report.problems) {
      std::printf("%s\n", engine::EscapedText(problem.ToString()).c_str());
    }
    if (report.problems.empty()) {
      std::printf("validated %d assets in %s: no problems\n", report.checked,
                  engine::AssetDatabase::Root().string().c_str());
    } else {
      std::printf("%zu %s, %d assets checked\n", report.problems.size(),
                  report.problems.size() == 1 ? "problem" : "problems", report.checked);
    }
    std::fflush(stdout);
    // Thrown for success too, since a normal return would let the caller go on to its default run.
    throw CLI::RuntimeError(report.problems.empty() ? 0 : 1);
  });
}
