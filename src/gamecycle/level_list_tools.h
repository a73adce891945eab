#pragma once
// Tools over the level template files, run by hand (`vantaro levels ...`), never during play:
// build the ordered level list from the files, check that a pasted list names only levels that
// exist, print what the build holds. Results go to the engine log.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro::LevelListTools {

// The integer between the last underscore and the first dot after it ("Level_12.json" -> 12;
// "Level_12" -> 12), or none when there is no such integer.
std::optional<int> LevelNumberOf(std::string_view fileName);

// "Level_12.json" -> "Level_12" (the last extension only).
std::string NameWithoutExtension(std::string_view fileName);

// Level names from template file names: all files when prefixes is empty, otherwise the files
// beginning with each prefix in turn (a file matching several prefixes is taken once), then
// sorted, stably, by LevelNumberOf; files without a number keep their order at the end. Empty
// when no file matches.
std::vector<std::string> BuildLevelList(const std::vector<std::string>& folderFiles,
                                        const std::vector<std::string>& prefixes);

// Logs how many names were checked against how many template files, then either success or,
// as an error, every listed name without a template file. Returns those names.
std::vector<std::string> EnsureEveryLevelListedIsInTheBuild(
    std::string_view commaSeparatedLevelNames, const std::vector<std::string>& folderFiles);

// Logs every template file name.
void PrintLevelsListInTheBuild(const std::vector<std::string>& folderFiles);

// The template files (names, not paths) in a level folder, sorted by name; hidden files, folders
// and files of other kinds are skipped. None when the folder cannot be read.
std::optional<std::vector<std::string>> ListLevelTemplateFiles(
    const std::filesystem::path& levelFolder);

}  // namespace vantaro::LevelListTools
