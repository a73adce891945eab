/*
 * Runs the validation on small asset folders with known faults, first by a direct call and then
 * through the game binary's `validate` command. The direct tests look at the report's count and
 * problems; the command test looks at the printed text and the exit code. `TempAssets` sets the
 * root just for this process, so the command has to be given the folder by `--assets`.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/assets/asset_validation.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace engine::testing {
namespace {

// Writes two sound assets, two broken ones and a text file. One broken level lies in a nested
// folder, so it is found just when the walk goes down into subfolders.
void WriteMixedAssets(const TempAssets& assets) {
  assets.Write("Templates/Car.json", R"({"children": [{"name": "Body"}]})");
  assets.Write("Levels/Good.json",
               R"({"children": [{"name": "Car", "template": "Templates/Car"}]})");
  assets.Write("Levels/Nested/Bad.json",
               R"({"components": [{"type": "AssetsLot", "cars": ["Gone"]}]})");
  assets.Write("Levels/notes.txt", "not an asset");
  assets.Write("Records/Stray.json", R"({"type": "NoSuchRecord"})");
}

TEST(AssetValidationTest, ReportsEveryBrokenAssetOnce) {
  TempAssets assets;
  WriteMixedAssets(assets);
  const ValidationReport report = ValidateAssets();
  // The four JSON files count as checked, broken or not; notes.txt is passed over.
  EXPECT_EQ(report.checked, 4);
  ASSERT_EQ(report.problems.size(), 2u);
  // The file gives its root no name, so the message calls the entity "Bad" after the file.
  EXPECT_EQ(
      report.problems[0].ToString(),
      "Levels/Nested/Bad.json: entity \"Bad\": field \"AssetsLot.cars[0]\": no entity at path \"Gone\"");
  EXPECT_EQ(report.problems[1].ToString(),
            "Records/Stray.json: field \"type\": unknown record type \"NoSuchRecord\"");
}

TEST(AssetValidationTest, MissingFolderIsAProblem) {
  TempAssets assets;
  // A root that is not there must be reported, or a mistyped folder would pass as having no
  // problems.
  AssetDatabase::SetRoot(assets.Root() / "nowhere");
  EXPECT_EQ(ValidateAssets().problems.size(), 1u);
}

// The command as a designer runs it, on the game binary.
std::string RunGame(const std::string& arguments, int& exitCode) {
  // The shell splits this text on spaces and sends stderr into the same pipe, so `output` holds
  // both streams.
  const std::string command = std::string(VANTARO_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // The output is read to its end before `pclose` waits for the game. A pipe that did not open, or
  // a game ended by a signal, gives -1 as the exit code.
  const int status = pipe ? pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

TEST(AssetValidationTest, CommandPrintsOneLinePerProblemAndFailsTheExitCode) {
  TempAssets assets;
  assets.Write("Templates/Car.json", R"({"children": [{"name": "Body"}]})");
  assets.Write("Levels/Good.json",
               R"({"children": [{"name": "Car", "template": "Templates/Car"}]})");
  int exitCode = -1;
  std::string output = RunGame("validate --assets " + assets.Root().string(), exitCode);
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_NE(output.find("validated 2 assets"), std::string::npos) << output;
  EXPECT_EQ(output.find("frames:"), std::string::npos)
      << "the game must not run after a subcommand";

  assets.Write("Levels/Bad.json", R"({"layer": 99})");
  assets.Write("Levels/Worse.json", R"({"components": [{"type": "NoSuchComponent"}]})");
  output = RunGame("validate --assets " + assets.Root().string(), exitCode);
  EXPECT_EQ(exitCode, 1) << output;
  // The whole output is compared, so the "validated" line must be missing when there are problems.
  // The two sound assets from the first run are still there, which makes 4 checked.
  EXPECT_EQ(
      output,
      "Levels/Bad.json: entity \"Bad\": field \"layer\": 99 is out of range (0..31)\n"
      "Levels/Worse.json: entity \"Worse\": field \"components[0].type\": unknown component type "
      "\"NoSuchComponent\"\n"
      "2 problems, 4 assets checked\n");
}

}  // namespace
}  // namespace engine::testing
