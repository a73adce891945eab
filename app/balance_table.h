#pragma once
// The balance table: for each level, how the built-in player fared over its runs (win rate,
// mean merges, mean score, mean road coins picked up, mean game seconds), as aligned text, CSV
// or a Markdown table. The kinds of level (default, bonus, challenge) are also summed apart:
// their rules differ, so their win rates say different things.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "src/game/autoplay/level_watcher.h"

namespace vantaro::app {

struct BalanceRow {
  int levelNumber = 0;
  std::string name;
  std::string kind;
  int runs = 0;  // runs that reached the level's end
  int wins = 0;
  int unfinished = 0;  // runs that gave no outcome (stalled or failed to run)
  double merges = 0;   // sums until Finish divides them
  double score = 0;
  double roadCoins = 0;
  double gameSeconds = 0;

  double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0; }
};

// Wins over every run started, unfinished ones counted as not won.
struct WinCount {
  int wins = 0;
  int started = 0;

  double Rate() const { return started > 0 ? static_cast<double>(wins) / started : 0; }
};

class BalanceTable {
 public:
  void Add(const autoplay::LevelOutcome& outcome);
  // A run of the level that gave no outcome.
  void AddUnfinished(int levelNumber);

  // Rows by level number, means taken over the finished runs.
  std::vector<BalanceRow> Rows() const;

  // The levels from `first` to `last` together.
  WinCount Wins(int first, int last) const;
  // Each kind of level played, in the order Default, Bonus, Challenge, then any other.
  std::vector<std::pair<std::string, WinCount>> WinsByKind() const;

  std::string ToText() const;
  std::string ToCsv() const;
  std::string ToMarkdown() const;

 private:
  std::map<int, BalanceRow> _rows;
};

}  // namespace vantaro::app
