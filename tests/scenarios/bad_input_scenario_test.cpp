// The real game given one bad input at a time: a broken level template or record, a remote
// value outside its range, a stored value out of range or of the wrong kind, a command line it
// cannot honour, a flood of presses. Each run ends with a clear answer (the levels asked for,
// or a clear error and exit status) and the store as it was, or repaired.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/scenarios/game_process.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using Outcome = testing::GameProcessOutcome;
using Json = nlohmann::json;

// Far more frames than a good run of the levels asked for takes: a run that waits for ever
// instead of playing stops here, and the test sees too few levels.
constexpr const char* kFrameBound = "30000";

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class BadInputScenarioTest : public ::testing::Test {
 protected:
  std::string DataDir() const { return (scratch.Path() / "data").string(); }
  fs::path Assets() const { return scratch.Path() / "assets"; }

  Outcome Run(std::vector<std::string> arguments) {
    return testing::RunGameProcess(std::move(arguments), scratch.Path());
  }
  // Autoplays `levels` levels headless on the scratch data (and assets, once copied).
  Outcome Play(int levels, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {
        "--headless", "--autoplay", "--levels",  std::to_string(levels), "--seed",
        "1",          "--frames",   kFrameBound, "--data-dir",           DataDir()};
    if (fs::exists(Assets())) arguments.insert(arguments.end(), {"--assets", Assets().string()});
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Run(std::move(arguments));
  }
  Outcome Validate() { return Run({"validate", "--assets", Assets().string()}); }
  Outcome Prefs(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "prefs");
    arguments.insert(arguments.end(), {"--data-dir", DataDir()});
    return Run(std::move(arguments));
  }
  std::string StoredLevel() {
    const Outcome get = Prefs({"get", "currentLevel"});
    return get.exitCode == 0 ? get.out.substr(0, get.out.find('\n')) : "(none)";
  }

  // A copy of the shipped assets to break.
  void CopyAssets() {
    fs::copy(fs::path(VANTARO_SOURCE_DIR) / "assets", Assets(), fs::copy_options::recursive);
  }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((Assets() / file).parent_path());
    std::ofstream(Assets() / file, std::ios::binary | std::ios::trunc) << text;
  }
  std::string Read(const std::string& file) {
    std::ifstream in(Assets() / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Changes the record of the first level ("tutorial_uniqueanddefault").
  void EditFirstLevelRecord(const std::function<void(Json&)>& edit) {
    Json catalog = Json::parse(Read("Records/VantaroLevelData.json"));
    edit(catalog["_levelData"][0][1]["Levels"][0]);
    Write("Records/VantaroLevelData.json", catalog.dump(2));
  }

  engine::testing::ScratchDirectory scratch;
};

// The template of the first five levels, broken each way: they are skipped, saying so, and the
// run plays the levels asked for from the next one that loads; validate names the template.
TEST_F(BadInputScenarioTest, ABrokenLevelTemplateIsSkippedAndValidateNamesIt) {
  const std::string kFile = "Levels/default_one_lot.json";
  const struct {
    const char* what;
    std::function<void()> breakIt;
  } cases[] = {
      {"missing", [&] { fs::remove(Assets() / kFile); }},
      {"empty", [&] { Write(kFile, ""); }},
      {"truncated",
       [&] {
         const std::string whole = Read(kFile);
         Write(kFile, whole.substr(0, whole.size() / 2));
       }},
      {"garbage", [&] { Write(kFile, std::string("\x00\xff\x13garbage", 10)); }},
      {"wrong kind", [&] { Write(kFile, R"({"components": 5})"); }},
      {"includes itself",
       [&] { Write(kFile, R"({"children": [{"template": "Levels/default_one_lot"}]})"); }},
      {"includes itself through another",
       [&] {
         Write(kFile, R"({"children": [{"template": "Templates/Loop"}]})");
         Write("Templates/Loop.json", R"({"children": [{"template": "Levels/default_one_lot"}]})");
       }},
      {"nests too deep",
       [&] { Write(kFile, R"({"children": [{"template": "Templates/Deep/D1"}]})"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Assets());
    fs::remove_all(DataDir());
    CopyAssets();
    for (int i = 1; i <= 40; ++i) {  // the chain, for the case that uses it
      Write("Templates/Deep/D" + std::to_string(i) + ".json",
            i < 40 ? R"({"children": [{"template": "Templates/Deep/D)" + std::to_string(i + 1) +
                         R"("}]})"
                   : "{}");
    }
    c.breakIt();

    const Outcome played = Play(2);
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("levels completed: 2"), std::string::npos) << played.out;
    EXPECT_NE(played.err.find("warning: Level 1 ('tutorial_uniqueanddefault') is skipped"),
              std::string::npos)
        << played.err;
    EXPECT_NE(played.err.find("is played in place of level 1"), std::string::npos) << played.err;

    const Outcome validated = Validate();
    EXPECT_EQ(validated.exitCode, 1) << validated.out;
    EXPECT_NE(validated.out.find("default_one_lot"), std::string::npos) << validated.out;
  }
}

// A record the game cannot run with: the level is skipped, and validate names the record.
TEST_F(BadInputScenarioTest, AnOutOfRangeLevelRecordIsSkippedAndValidateNamesIt) {
  const struct {
    const char* field;
    Json value;
    const char* problem;
  } cases[] = {
      {"TrafficFlowSpeed", -1, "TrafficFlowSpeed -1"},
      {"TrafficFlowSpeed", 0, "TrafficFlowSpeed 0"},
      {"TrafficFlowSpeed", 1e30, "TrafficFlowSpeed 1e+30"},
      {"MaxMovementSpeed", 0, "MaxMovementSpeed 0"},
      {"MaxMovementSpeed", -3, "MaxMovementSpeed -3"},
      {"CoinSpawnProbability", 2, "CoinSpawnProbability 2"},
      {"CarCount", Json::array(), "CarCount is empty"},
      {"CarCount", Json::array({0}), "lot 0 asks for 0 cars"},
      {"CarCount", Json::array({-2}), "lot 0 asks for -2 cars"},
      {"CarCount", Json::array({99}), "lot 0 asks for 99 cars"},
      {"CarCount", Json::array({3, 3}), "2 car counts for 1 lots"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value.dump());
    fs::remove_all(Assets());
    fs::remove_all(DataDir());
    CopyAssets();
    EditFirstLevelRecord([&](Json& record) { record[c.field] = c.value; });

    const Outcome played = Play(2);
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("levels completed: 2"), std::string::npos) << played.out;
    EXPECT_NE(played.err.find("Level 1 ('tutorial_uniqueanddefault') is skipped"),
              std::string::npos)
        << played.err;
    EXPECT_NE(played.err.find(c.problem), std::string::npos) << played.err;

    const Outcome validated = Validate();
    EXPECT_EQ(validated.exitCode, 1) << validated.out;
    EXPECT_NE(validated.out.find("'tutorial_uniqueanddefault'"), std::string::npos)
        << validated.out;
    EXPECT_NE(validated.out.find(c.problem), std::string::npos) << validated.out;
  }
}

// With no level that loads, a headless run stops at once with a clear error and its own exit
// status, and the player's level number is as it was.
TEST_F(BadInputScenarioTest, WithNoLevelThatLoadsAHeadlessRunExitsWithAnError) {
  CopyAssets();
  for (const auto& entry : fs::directory_iterator(Assets() / "Levels"))
    Write("Levels/" + entry.path().filename().string(), "{");
  ASSERT_EQ(Prefs({"set", "currentLevel", "4", "--kind", "int"}).exitCode, 0);
  const Outcome played = Play(3);
  EXPECT_EQ(played.exitCode, 3) << played.err;
  EXPECT_NE(played.err.find("vantaro: no level can be played: no level from level 4 on can be "
                            "played; the first: level 4 ('newuniquelevel_155'): level template "
                            "'Levels/default_one_lot' could not be loaded"),
            std::string::npos)
      << played.err;
  EXPECT_EQ(played.out.find("frames: " + std::string(kFrameBound)), std::string::npos)
      << "it stopped at once";
  EXPECT_EQ(StoredLevel(), "4");
}

// A remote value outside its key's range is refused once, with a warning naming it, and the run
// plays exactly as it would on the built-in default.
TEST_F(BadInputScenarioTest, ARemoteValueOutsideItsRangePlaysAsTheDefault) {
  const Outcome baseline = Play(3, {"--report", (scratch.Path() / "baseline.jsonl").string()});
  ASSERT_EQ(baseline.exitCode, 0) << baseline.err;
  std::ifstream baselineReport(scratch.Path() / "baseline.jsonl");
  const std::string expected(std::istreambuf_iterator<char>(baselineReport), {});
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"input_type", "Swipe"},
      {"combo_type", "7"},
      {"empty_space_distribution_type", "0"},
      {"empty_space_distribution_type", "9"},
      {"leaderboard_type", "5"},
      {"unique_level_speeds", "-4.5"},
      {"lot_car_speed_multiplier_during_combo", "0"},
      {"environment_change_levels", "8"},
      {"combo_item_spawn_chance_in_single_space", "250"},
      {"combo_cooldown_time", "-1"},
      {"level_order", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    fs::remove_all(DataDir());
    const fs::path server = scratch.Path() / "remote.json";
    std::ofstream(server, std::ios::trunc) << Json{{c.key, c.value}}.dump();
    const fs::path report = scratch.Path() / "report.jsonl";
    const Outcome played =
        Play(3, {"--remote-config", server.string(), "--report", report.string()});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(CountOf(played.err, "of key \"" + std::string(c.key) + "\" refused"), 1)
        << played.err;
    EXPECT_NE(played.err.find("Remote value \"" + std::string(c.value) + "\""), std::string::npos);
    std::ifstream in(report);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
  }
}

// A stored level number out of range or of the wrong kind: the run plays a level it can (and
// says so once), stores an int, and keeps an unreadable value aside instead of losing it.
TEST_F(BadInputScenarioTest, AStoredLevelNumberOutOfRangeOrOfTheWrongKindIsRepaired) {
  const struct {
    const char* value;
    const char* kind;
    int plays;
    const char* keptAside;  // null: nothing kept aside
  } cases[] = {
      {"0", "int", 1, nullptr},
      {"-5", "int", 1, nullptr},
      {"2147483647", "int", 1'000'000'000, nullptr},
      {"12", "string", 12, nullptr},
      {"3.5", "float", 3, nullptr},
      {"abc", "string", 1, "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.value);
    fs::remove_all(DataDir());
    ASSERT_EQ(Prefs({"set", "currentLevel", c.value, "--kind", c.kind}).exitCode, 0);
    const Outcome played = Play(1);
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("levels completed: 1"), std::string::npos) << played.out;
    EXPECT_EQ(CountOf(played.err, "Stored 'currentLevel' held"), 1) << played.err;
    EXPECT_NE(played.err.find("loading level " + std::to_string(c.plays) + ":"), std::string::npos)
        << played.err;
    const bool won = played.out.find("(won 1)") != std::string::npos;
    const int next = won ? std::min(c.plays + 1, 1'000'000'000) : c.plays;
    EXPECT_EQ(StoredLevel(), std::to_string(next));
    const Outcome aside = Prefs({"get", "currentLevel.unreadable", "--kind", "string"});
    if (c.keptAside) {
      EXPECT_EQ(aside.out, std::string(c.keptAside) + "\n");
    } else {
      EXPECT_EQ(aside.exitCode, 1) << aside.out;
    }
  }
}

// Values the command line cannot honour are refused before anything runs, in one plain line.
TEST_F(BadInputScenarioTest, TheCommandLineRefusesWhatItCannotHonourInPlainWords) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--autoplay-skill", "nan"}, "--autoplay-skill: expected a number from 0 to 1, got 'nan'"},
      {{"--autoplay-skill", "1.5"}, "--autoplay-skill: expected a number from 0 to 1, got '1.5'"},
      {{"--remote-config-latency", "nan"},
       "--remote-config-latency: expected a number from 0 to 86400, got 'nan'"},
      {{"--ads-latency", "nan"}, "--ads-latency: expected a number from 0 to 86400, got 'nan'"},
      {{"--ads-no-fill-rate", "nan"},
       "--ads-no-fill-rate: expected a number from 0 to 1, got 'nan'"},
      {{"--levels", "0"}, "--levels: expected a whole number ≥ 1, got '0'"},
      {{"--levels", "99999999999"}, "--levels: expected a whole number ≥ 1, got '99999999999'"},
      {{"--frames", "-1"}, "--frames: expected a whole number ≥ 0, got '-1'"},
      {{"--seed", "-1"},
       "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
      {{"--seed", "18446744073709551616"},
       "--seed: expected a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
      {{"--seed", ""}, "--seed: expected a whole number from 0 to 18446744073709551615, got ''"},
      {{"--data-dir", ""}, "--data-dir: expected a file or folder name, got an empty one"},
      {{"--report", ""}, "--report: expected a file or folder name, got an empty one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    std::vector<std::string> arguments = {"--headless", "--data-dir", DataDir()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome run = Run(arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message) << run.err;
    EXPECT_EQ(run.err.find("loading level"), std::string::npos) << "nothing ran";
  }
  EXPECT_FALSE(fs::exists(DataDir())) << "no store was made";
}

// Half a million presses at one instant cost nothing: the run plays on, saying once what it
// dropped.
TEST_F(BadInputScenarioTest, AFloodOfPressesIsDroppedWithOneLine) {
  const fs::path script = scratch.Path() / "flood.txt";
  {
    std::ofstream out(script);
    for (int i = 0; i < 250000; ++i) out << "0.5 down\n0.5 up\n";
  }
  const Outcome run =
      Run({"--headless", "--frames", "120", "--input", script.string(), "--data-dir", DataDir()});
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
  EXPECT_NE(run.out.find("frames: 120"), std::string::npos);
  EXPECT_EQ(CountOf(run.err, "dropped"), 1) << run.err.substr(0, 2000);
}

// A build folder outside the source tree (here: the game binary linked into a scratch folder)
// still finds the assets of the tree it was built from.
TEST_F(BadInputScenarioTest, ABinaryOutsideTheSourceTreeFindsItsAssets) {
  const fs::path elsewhere = scratch.Path() / "bin" / "vantaro";
  fs::create_directories(elsewhere.parent_path());
  std::error_code error;
  fs::create_hard_link(VANTARO_BINARY, elsewhere, error);
  if (error) GTEST_SKIP() << "cannot link the binary into " << elsewhere << ": " << error.message();
  const Outcome run = testing::RunGameProcessAt(elsewhere, {"validate"}, scratch.Path());
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("no problems"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find((fs::path(VANTARO_SOURCE_DIR) / "assets").string()), std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace vantaro
