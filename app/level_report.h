#pragma once
// The run report: one JSON object a line for each completed level, in the order they were
// completed, then one summary line. Each line is written and flushed as its level completes,
// so a run that is killed keeps every line it reached.
//
//   {"level_number":3,"level_name":"...","layout":"...","template":"...","level_type":"Default",
//    "success":true,"reason":"","merges":6,"score":180,"coins_earned":21,"coins_total":63,"rank":35100,
//    "ads_shown":1,"coins_from_ads":0,"road_coins":2,"road_keys":1,"road_combo_items":0,
//    "cars_unlocked":["Taxi_01"],"lot_car":"RoundyCar_01","missions_claimed":1,"game_seconds":41.25}
//   {"summary":true,"levels":20,"wins":18,"losses":2,"merges":...,"score":...,
//    "coins_earned":...,"coins_total":...,"rank":...,"ads_shown":...,"coins_from_ads":...,
//    "road_coins":...,"road_keys":...,"road_combo_items":...,"cars_unlocked":...,
//    "missions_claimed":...,"game_seconds":...}
// coins_from_ads is the part of coins_earned rewarded ads paid. cars_unlocked: the cars the player
// got during the level (chest, shop, progress-car offer), in the summary how many; lot_car: the
// selected car the level's lots were given when it loaded.
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/game/autoplay/level_watcher.h"

namespace vantaro::app {

struct RunSummary {
  int levels = 0;
  int wins = 0;
  int merges = 0;
  int score = 0;
  int coinsEarned = 0;
  int coinsTotal = 0;  // held after the last level
  int rank = 0;        // the leaderboard rank after the last level
  int adsShown = 0;
  int coinsFromAds = 0;
  int roadCoins = 0;
  int roadKeys = 0;
  int roadComboItems = 0;
  int carsUnlocked = 0;
  int missionsClaimed = 0;
  double gameSeconds = 0;

  void Add(const autoplay::LevelOutcome& level);
};

std::string LevelReportLine(const autoplay::LevelOutcome& level);
std::string SummaryLine(const RunSummary& summary);
// A level line read back; none for a summary line or a line that is not a level report.
std::optional<autoplay::LevelOutcome> ParseLevelReportLine(std::string_view line);

class LevelReportFile {
 public:
  // None, with `error` set, when the file cannot be written.
  static std::unique_ptr<LevelReportFile> Open(const std::string& path, std::string& error);

  void Write(const autoplay::LevelOutcome& level);
  void WriteSummary();
  const RunSummary& Summary() const { return _summary; }

 private:
  explicit LevelReportFile(std::ofstream out) : _out(std::move(out)) {}
  void WriteLine(const std::string& line);

  std::ofstream _out;
  RunSummary _summary;
};

}  // namespace vantaro::app
