/*
 * Turns the outcomes of completed levels into lines of JSON and back, and keeps the running totals
 * of a run. LevelReportFile ties the parts together: each level written is first added to its
 * RunSummary and then put out as a line, and the closing summary line is made from those same
 * totals. The parser reads level lines back, including older ones that lack the newer fields.
 */
#include "app/level_report.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace vantaro::app {
namespace {

using Json = nlohmann::ordered_json;

// Milliseconds are plenty, and keep the lines short.
double Rounded(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

// Counts and amounts add up, but coinsTotal and rank are states rather than gains, so the latest
// level replaces them. Levels therefore have to be added in the order they were completed: after
// levels ending with 40 and then 63 coins the total is 63, not 103.
void RunSummary::Add(const autoplay::LevelOutcome& level) {
  ++levels;
  if (level.success) ++wins;
  merges += level.merges;
  score += level.score;
  coinsEarned += level.coinsEarned;
  coinsTotal = level.coinsTotal;
  rank = level.rank;
  adsShown += level.adsShown;
  coinsFromAds += level.coinsFromAds;
  roadCoins += level.roadCoins;
  roadKeys += level.roadKeys;
  roadComboItems += level.roadComboItems;
  // The outcome lists the cars by name; the summary keeps how many, so a name that appears in two
  // levels counts twice.
  carsUnlocked += static_cast<int>(level.carsUnlocked.size());
  missionsClaimed += level.missionsClaimed;
  gameSeconds += level.gameSeconds;
}

std::string LevelReportLine(const autoplay::LevelOutcome& level) {
  // ordered_json keeps keys in the order they are inserted, so the order of these assignments is
  // the order of the fields in the line. A key renamed here must be renamed in
  // ParseLevelReportLine too.
  Json line;
  line["level_number"] = level.levelNumber;
  line["level_name"] = level.levelName;
  line["layout"] = level.layout;
  line["template"] = level.templateName;
  line["level_type"] = level.levelType;
  line["success"] = level.success;
  line["reason"] = level.reason;
  line["merges"] = level.merges;
  line["score"] = level.score;
  line["coins_earned"] = level.coinsEarned;
  line["coins_total"] = level.coinsTotal;
  line["rank"] = level.rank;
  line["ads_shown"] = level.adsShown;
  line["coins_from_ads"] = level.coinsFromAds;
  line["road_coins"] = level.roadCoins;
  line["road_keys"] = level.roadKeys;
  line["road_combo_items"] = level.roadComboItems;
  line["cars_unlocked"] = level.carsUnlocked;
  line["lot_car"] = level.lotCar;
  line["missions_claimed"] = level.missionsClaimed;
  // Rounding touches the written copy alone: 41.2496 is written as 41.25, while RunSummary goes on
  // adding the unrounded seconds, so the rounding errors of single lines do not pile up in the
  // total.
  line["game_seconds"] = Rounded(level.gameSeconds);
  return line.dump();
}

std::string SummaryLine(const RunSummary& summary) {
  Json line;
  line["summary"] = true;
  line["levels"] = summary.levels;
  line["wins"] = summary.wins;
  // Losses are derived, not counted: 20 levels with 18 wins give 2.
  line["losses"] = summary.levels - summary.wins;
  line["merges"] = summary.merges;
  line["score"] = summary.score;
  line["coins_earned"] = summary.coinsEarned;
  line["coins_total"] = summary.coinsTotal;
  line["rank"] = summary.rank;
  line["ads_shown"] = summary.adsShown;
  line["coins_from_ads"] = summary.coinsFromAds;
  line["road_coins"] = summary.roadCoins;
  line["road_keys"] = summary.roadKeys;
  line["road_combo_items"] = summary.roadComboItems;
  line["cars_unlocked"] = summary.carsUnlocked;
  line["missions_claimed"] = summary.missionsClaimed;
  line["game_seconds"] = Rounded(summary.gameSeconds);
  return line.dump();
}

std::optional<autoplay::LevelOutcome> ParseLevelReportLine(std::string_view line) {
  // With exceptions off, text that is not JSON gives a discarded value, which is not an object and
  // so falls out at the next test.
  const Json json = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  // A summary line is a valid object too; the missing level_number is what tells it apart.
  if (!json.is_object() || !json.contains("level_number")) return std::nullopt;
  // at() throws on a missing key and get() on a wrong type. value() supplies its default for a
  // missing key, but still throws when the key is there with a type that does not convert. In each
  // case the whole line is rejected, so no half-filled outcome gets out.
  try {
    autoplay::LevelOutcome level;
    level.levelNumber = json.at("level_number").get<int>();
    level.levelName = json.at("level_name").get<std::string>();
    level.layout = json.at("layout").get<std::string>();
    level.templateName = json.at("template").get<std::string>();
    level.levelType = json.at("level_type").get<std::string>();
    level.success = json.at("success").get<bool>();
    level.reason = json.at("reason").get<std::string>();
    level.merges = json.at("merges").get<int>();
    level.score = json.at("score").get<int>();
    level.coinsEarned = json.at("coins_earned").get<int>();
    level.coinsTotal = json.at("coins_total").get<int>();
    // Reports written before the leaderboard have no rank.
    level.rank = json.value("rank", 0);
    // Reports written before ads were counted read as none shown.
    level.adsShown = json.value("ads_shown", 0);
    level.coinsFromAds = json.value("coins_from_ads", 0);
    // Reports written before pickups rode the road have none.
    level.roadCoins = json.value("road_coins", 0);
    level.roadKeys = json.value("road_keys", 0);
    level.roadComboItems = json.value("road_combo_items", 0);
    level.carsUnlocked = json.value("cars_unlocked", std::vector<std::string>{});
    level.lotCar = json.value("lot_car", std::string());
    // Reports written before missions have none claimed.
    level.missionsClaimed = json.value("missions_claimed", 0);
    level.gameSeconds = json.at("game_seconds").get<double>();
    return level;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::unique_ptr<LevelReportFile> LevelReportFile::Open(const std::string& path,
                                                       std::string& error) {
  // Opening with trunc empties an earlier report at this path at once, even if no level is
  // completed afterwards.
  std::ofstream out(path, std::ios::trunc);
  if (!out) {
    error = "cannot write the report file " + path;
    return nullptr;
  }
  // The constructor is private, which std::make_unique cannot reach, so the object is made with
  // new.
  return std::unique_ptr<LevelReportFile>(new LevelReportFile(std::move(out)));
}

void LevelReportFile::Write(const autoplay::LevelOutcome& level) {
  _summary.Add(level);
  WriteLine(LevelReportLine(level));
}

// Each call appends a line with the totals so far; PlaySession::Finish sees to it that this
// happens once a run.
void LevelReportFile::WriteSummary() { WriteLine(SummaryLine(_summary)); }

void LevelReportFile::WriteLine(const std::string& line) {
  _out << line << '\n';
  _out.flush();  // a killed run keeps what it reached
}

}  // namespace vantaro::app
