/*
 * Adds a `levels` subcommand with three actions over the template files in the assets folder's
 * Levels directory: building the ordered list, checking a given list, and reporting the templates.
 * Each action is a CLI11 callback, so it runs inside the parse, gets the file names through
 * TemplateFilesOrExit and passes them to the level list tools. Failure travels as a thrown
 * CLI::RuntimeError, whose code the parser's caller turns into the exit code.
 */
#include "app/levels_command.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "src/gamecycle/level_list_tools.h"
#include "src/utils/comma_separated_list.h"

namespace {

namespace tools = vantaro::LevelListTools;

constexpr int kExitLevelsFailed = 1;

struct LevelsArguments {
  std::string assets;  // empty: the asset database's folder
  std::vector<std::string> prefixes;
  std::string names;
};

// Throws rather than ending the process, so the stack unwinds normally. The message goes to
// stderr, which keeps it out of a list captured from stdout.
[[noreturn]] void Exit(const std::string& message) {
  fmt::print(stderr, "vantaro levels: {}\n", message);
  throw CLI::RuntimeError(kExitLevelsFailed);
}

std::vector<std::string> TemplateFilesOrExit(const LevelsArguments& arguments) {
  const std::filesystem::path root = arguments.assets.empty()
                                         ? engine::AssetDatabase::Root()
                                         : std::filesystem::path(arguments.assets);
  const std::filesystem::path folder = root / "Levels";
  std::optional<std::vector<std::string>> files = tools::ListLevelTemplateFiles(folder);
  // No value stands for a folder that could not be read. An empty listing is a different case and
  // is passed on to the action.
  if (!files) Exit(fmt::format("cannot read the level folder {}", folder.string()));
  return *files;
}

void BuildList(const LevelsArguments& arguments) {
  const std::vector<std::string> list =
      tools::BuildLevelList(TemplateFilesOrExit(arguments), arguments.prefixes);
  // Reached when the folder has no templates or when no prefix matches; failing here keeps a
  // script from taking an empty line for a level list.
  if (list.empty()) Exit("no level template matches");
  fmt::print("{}\n", vantaro::CommaSeparatedList::Join(list));
}

void Check(const LevelsArguments& arguments) {
  // Anything in the result is a listed name without a template, so one missing name is enough to
  // fail the check.
  if (!tools::EnsureEveryLevelListedIsInTheBuild(arguments.names, TemplateFilesOrExit(arguments))
           .empty()) {
    throw CLI::RuntimeError(kExitLevelsFailed);  // the log has named them
  }
}

void List(const LevelsArguments& arguments) {
  tools::PrintLevelsListInTheBuild(TemplateFilesOrExit(arguments));
}

}  // namespace

void AddLevelsCommand(CLI::App& app) {
  CLI::App* levels = app.add_subcommand("levels", "build and check the level list");
  levels->require_subcommand(1);
  // The options write into this struct and the callbacks read it after this function has returned,
  // so each callback holds a share of it. One struct serves all three actions because exactly one
  // of them runs.
  auto arguments = std::make_shared<LevelsArguments>();
  auto addAssets = [&arguments](CLI::App* command) {
    command->add_option("--assets", arguments->assets,
                        "the assets folder holding Levels/ (default: beside the executable, else "
                        "in the source tree it was built in)");
  };

  CLI::App* build = levels->add_subcommand(
      "build-list", "print the level list, ordered by the number after the last underscore");
  addAssets(build);
  build->add_option("--prefix", arguments->prefixes,
                    "take only files beginning with this (repeatable, in order)");
  build->callback([arguments] { BuildList(*arguments); });

  CLI::App* check =
      levels->add_subcommand("check", "report the listed level names that have no template");
  addAssets(check);
  check->add_option("NAMES", arguments->names, "comma-separated level names")->required();
  check->callback([arguments] { Check(*arguments); });

  CLI::App* list = levels->add_subcommand("list", "report every level template");
  addAssets(list);
  list->callback([arguments] { List(*arguments); });
}
