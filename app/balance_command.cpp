/*
 * Plays a range of levels in child copies of this same executable, several at a time, and
 * tabulates how they went. Balance queues one Run for each skill, level and seed; StartRun spawns
 * it on a folder of its own, and Collect turns the report it leaves there into a row of that
 * skill's BalanceTable. Parent and child exchange nothing but arguments, files and the exit
 * status. Once the queue is empty and the last child has ended, the tables are printed and, if
 * asked for, written as CSV and Markdown.
 */
#include "app/balance_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/balance_document.h"
#include "app/balance_table.h"
#include "app/level_report.h"
#include "app/option_checks.h"
#include "engine/assets/asset_database.h"
#include "engine/prefs/preference_store.h"
#include "src/gamecycle/kel_game_controller.h"

// POSIX leaves this declaration to the program; it is passed on so that the children inherit the
// environment.
extern char** environ;

namespace vantaro::app {
namespace {

namespace fs = std::filesystem;

constexpr int kExitFailed = 1;
constexpr int kFramesPerSecond = 60;  // the game's target frame rate, so the frame cap is time
constexpr const char* kGameSceneFile = "Templates/Game.json";

struct BalanceArguments {
  int from = 1;
  int to = 0;  // 0: the end of the level list
  int runs = 10;
  std::vector<float> skills;  // none given: 1
  std::string csv;
  std::string markdown;
  int jobs = 0;  // 0: one per processor
  double maxSeconds = 600;
  std::string assets;
};

// One game to play. Its folder belongs to it alone and holds the child's data directory,
// report.jsonl and out.txt until Collect deletes it.
struct Run {
  int level = 0;
  int seed = 0;
  size_t skill = 0;  // index into the skills played
  fs::path folder;
};

// Throws instead of ending the process on the spot, so destructors still run and the parser's
// caller gets the exit status.
[[noreturn]] void Exit(const std::string& message) {
  fmt::print(stderr, "vantaro balance: {}\n", message);
  throw CLI::RuntimeError(kExitFailed);
}

// Used by the parent to read the level list. The children get --assets only when it was given
// here.
fs::path AssetsRoot(const BalanceArguments& arguments) {
  return arguments.assets.empty() ? engine::AssetDatabase::Root() : fs::path(arguments.assets);
}

// The length of the level list the game scene gives the level cycle; none when it cannot be read.
std::optional<int> LevelListLength(const fs::path& assets) {
  std::ifstream file(assets / kGameSceneFile);
  const nlohmann::json scene = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
  // A missing file reads as empty text, and with exceptions off both that and malformed JSON parse
  // to a discarded value, which is no object. This one test covers both.
  if (!scene.is_object()) return std::nullopt;
  // Only the direct children of the scene's root are searched, so the controller has to stay at
  // that depth.
  for (const nlohmann::json& child : scene.value("children", nlohmann::json::array())) {
    for (const nlohmann::json& component : child.value("components", nlohmann::json::array())) {
      if (component.value("type", "") == "KelGameController" && component.contains("_levelList")) {
        return static_cast<int>(component["_levelList"].size());
      }
    }
  }
  return std::nullopt;
}

// The child's arguments without the program name, which StartRun puts in front. The time limit is
// passed as frames: the default 600 seconds become 600 * 60 = 36000. One level is played per run,
// so a report holds at most one outcome that matters.
std::vector<std::string> GameArguments(const BalanceArguments& arguments, const Run& run) {
  std::vector<std::string> args = {
      "--headless",
      "--autoplay",
      "--autoplay-skill",
      fmt::format("{}", arguments.skills[run.skill]),
      // The levels are measured, not the ads: an interstitial at a level's end would only
      // stretch its time.
      "--no-ads",
      "--seed",
      std::to_string(run.seed),
      "--levels",
      "1",
      "--frames",
      std::to_string(static_cast<long long>(arguments.maxSeconds * kFramesPerSecond)),
      "--report",
      (run.folder / "report.jsonl").string(),
      "--data-dir",
      (run.folder / "data").string(),
  };
  if (!arguments.assets.empty()) {
    args.push_back("--assets");
    args.push_back(arguments.assets);
  }
  return args;
}

// Starts `vantaro` on a fresh data directory that begins at the run's level; -1 when it could
// not be started.
pid_t StartRun(const fs::path& self, const BalanceArguments& arguments, const Run& run) {
  fs::create_directories(run.folder / "data");
  {
    // The inner scope closes the store before the child starts, as the child opens the same
    // directory and must find the level number already written.
    auto store = engine::PreferenceStore::OpenInDirectory(run.folder / "data",
                                                          engine::PreferenceDurability::CrashSafe);
    store->SetInt(KelGameController::CurrentLevelKey, run.level);
  }
  std::vector<std::string> args = GameArguments(arguments, run);
  args.insert(args.begin(), self.string());
  std::vector<char*> argv;
  // argv points into the strings of `args`, so `args` must not change from here until the spawn;
  // that is why the program name was inserted first.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = (run.folder / "out.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order in the child: stdout is opened on the file, then stderr is made
  // a copy of it. Swapped, stderr would still go to the parent's terminal and garble the progress
  // line.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = -1;
  // posix_spawn returns an error number, 0 for success, and does not search PATH, so argv[0] has
  // to be a real path.
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : child;
}

// The first line that parses as a level outcome wins; other lines are passed over. A report that
// was never written yields none.
std::optional<autoplay::LevelOutcome> ReadOutcome(const Run& run) {
  std::ifstream report(run.folder / "report.jsonl");
  std::string line;
  while (std::getline(report, line)) {
    if (std::optional<autoplay::LevelOutcome> outcome = ParseLevelReportLine(line)) return outcome;
  }
  return std::nullopt;
}

// Books one ended run. The report of a run that failed is not even read, so an outcome written
// before a crash counts as unfinished. The folder goes in either case, which keeps a long batch
// from filling the disk.
void Collect(const Run& run, bool exitedWell, BalanceTable& table) {
  std::optional<autoplay::LevelOutcome> outcome = exitedWell ? ReadOutcome(run) : std::nullopt;
  if (outcome) {
    table.Add(*outcome);
  } else {
    table.AddUnfinished(run.level);
    fmt::print(stderr, "vantaro balance: level {} seed {} gave no outcome{}\n", run.level, run.seed,
               exitedWell ? " in time" : " (the run failed)");
  }
  // With an error code the removal does not throw, so a leftover folder cannot end the whole
  // batch.
  std::error_code ignored;
  fs::remove_all(run.folder, ignored);
}

// One table as it is; several with the skill as their first column.
std::string Csv(const BalanceArguments& arguments, const std::vector<BalanceTable>& tables) {
  if (tables.size() == 1) return tables.front().ToCsv();
  std::string out;
  for (size_t i = 0; i < tables.size(); ++i) {
    std::istringstream lines(tables[i].ToCsv());
    std::string line;
    for (bool header = true; std::getline(lines, line); header = false) {
      // Only the first table's header is kept. Skills 1 and 0.3 give one "skill,level,..." line,
      // then rows starting with "1," and then rows starting with "0.3,".
      if (header && i > 0) continue;
      out += (header ? std::string("skill") : fmt::format("{}", arguments.skills[i])) + "," + line +
             "\n";
    }
  }
  return out;
}

// The command that remakes the same document (what does not change the results left out).
std::string CommandLine(const BalanceArguments& arguments, int to) {
  std::string line = fmt::format("vantaro balance --from {} --to {} --runs {}", arguments.from, to,
                                 arguments.runs);
  for (float skill : arguments.skills) line += fmt::format(" --skill {}", skill);
  // Compared with a fresh BalanceArguments, so the default is written down in one place only.
  if (arguments.maxSeconds != BalanceArguments{}.maxSeconds)
    line += fmt::format(" --max-seconds {}", arguments.maxSeconds);
  return line + " --markdown " + arguments.markdown;
}

// Takes a copy because it fills in the default skill. The level range is checked here and not by
// the parser, since its end may come from the level list.
void Balance(BalanceArguments arguments) {
  if (arguments.skills.empty()) arguments.skills = {1};
  const fs::path assets = AssetsRoot(arguments);
  int to = arguments.to;
  if (to <= 0) {
    const std::optional<int> length = LevelListLength(assets);
    if (!length)
      Exit(fmt::format("cannot read the level list from {}", (assets / kGameSceneFile).string()));
    to = *length;
  }
  if (arguments.from < 1 || to < arguments.from)
    Exit(fmt::format("no levels from {} to {}", arguments.from, to));
  // The running executable itself, so the children are the same build however the command was
  // called.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  // The process id keeps two balance commands running at once out of each other's folders.
  const fs::path scratch = fs::temp_directory_path() / fmt::format("vantaro-balance-{}", getpid());
  // hardware_concurrency may return 0 when it cannot tell. With 0 jobs nothing would start and the
  // loop below would never end.
  const int jobs = arguments.jobs > 0
                       ? arguments.jobs
                       : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

  // Each run's folder name is its skill index, level and seed: the second seed of level 3 at the
  // first skill plays in "0-3-2". Two skills, 115 levels and 10 seeds make 2300 runs.
  std::vector<Run> queue;
  for (size_t skill = 0; skill < arguments.skills.size(); ++skill) {
    for (int level = arguments.from; level <= to; ++level) {
      for (int seed = 1; seed <= arguments.runs; ++seed) {
        queue.push_back(
            {level, seed, skill, scratch / fmt::format("{}-{}-{}", skill, level, seed)});
      }
    }
  }
  std::vector<BalanceTable> tables(arguments.skills.size());
  std::map<pid_t, Run> running;
  std::size_t next = 0, done = 0;
  // Each pass fills the free slots, then waits for one child to end, so at most `jobs` children
  // run at a time.
  while (next < queue.size() || !running.empty()) {
    while (next < queue.size() && static_cast<int>(running.size()) < jobs) {
      const Run& run = queue[next++];
      const pid_t child = StartRun(self, arguments, run);
      // A run that could not be started takes no slot and is counted as unfinished at once.
      if (child < 0) {
        Collect(run, false, tables[run.skill]);
        ++done;
        continue;
      }
      running.emplace(child, run);
    }
    // When the last starts all failed there is no child to wait for.
    if (running.empty()) continue;
    int status = 0;
    const pid_t finished = waitpid(-1, &status, 0);
    auto it = running.find(finished);
    if (it == running.end()) continue;
    // A child ended by a signal has no exit status, so WIFEXITED is tested first and such a run
    // counts as failed.
    Collect(it->second, WIFEXITED(status) && WEXITSTATUS(status) == 0, tables[it->second.skill]);
    running.erase(it);
    fmt::print(stderr, "\r{}/{} runs", ++done, queue.size());
  }
  fmt::print(stderr, "\n");
  std::error_code ignored;
  fs::remove_all(scratch, ignored);

  const bool several = tables.size() > 1;
  for (size_t i = 0; i < tables.size(); ++i) {
    if (several) fmt::print("{}skill {}\n", i > 0 ? "\n" : "", arguments.skills[i]);
    fmt::print("{}", tables[i].ToText());
  }
  // The files come after the printed tables, so a path that cannot be written does not cost the
  // results of a long batch.
  if (!arguments.csv.empty()) {
    std::ofstream csv(arguments.csv, std::ios::trunc);
    // A file that did not open fails here too, because writing to an unopened stream sets its
    // error state.
    if (!(csv << Csv(arguments, tables))) Exit("cannot write " + arguments.csv);
  }
  if (!arguments.markdown.empty()) {
    std::vector<SkillTable> skillTables;
    // These entries point into `tables`, which must stay unchanged until the document is written.
    for (size_t i = 0; i < tables.size(); ++i)
      skillTables.push_back({arguments.skills[i], &tables[i]});
    std::ofstream markdown(arguments.markdown, std::ios::trunc);
    if (!(markdown << BalanceDocument(skillTables, arguments.from, to, arguments.runs,
                                      CommandLine(arguments, to)))) {
      Exit("cannot write " + arguments.markdown);
    }
  }
}

}  // namespace

// The arguments are shared with the callback because the parser fills them in after this function
// has returned.
void AddBalanceCommand(CLI::App& app) {
  CLI::App* balance = app.add_subcommand(
      "balance",
      "play each level several times with the built-in player and tabulate how it fared");
  auto arguments = std::make_shared<BalanceArguments>();
  balance->add_option("--from", arguments->from, "the first level number (default 1)");
  balance->add_option("--to", arguments->to,
                      "the last level number (default: the level list's end)");
  balance
      ->add_option("--runs", arguments->runs, "runs of each level, with seeds 1..runs (default 10)")
      ->check(CLI::PositiveNumber);
  // Each use adds a skill, and each skill gets its own table, in the order given.
  balance
      ->add_option("--skill", arguments->skills,
                   "the built-in player's skill, 0 to 1 (default 1); repeat it to play at several")
      ->check(vantaro::app::NumberCheck(0, 1))
      ->take_all();
  balance
      ->add_option("--csv", arguments->csv,
                   "also write the table as CSV (with a skill column for several skills)")
      ->type_name("FILE");
  balance
      ->add_option(
          "--markdown", arguments->markdown,
          "also write a Markdown document: win rates overall and by ten levels, and the tables")
      ->type_name("FILE");
  balance->add_option("--jobs", arguments->jobs, "runs at a time (default: one per processor)");
  balance
      ->add_option("--max-seconds", arguments->maxSeconds,
                   "game seconds a run may take before it counts as unfinished (default 600)")
      ->check(CLI::PositiveNumber);
  balance->add_option(
      "--assets", arguments->assets,
      "the assets folder (default: beside the executable, else in the source tree)");
  balance->callback([arguments] { Balance(*arguments); });
}

}  // namespace vantaro::app
