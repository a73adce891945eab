/*
 * Gathers run outcomes into one row per level and formats them as text, CSV or Markdown. Add and
 * AddUnfinished keep plain sums in a map ordered by level number; Rows turns copies of them into
 * means for the three formats. Two win rates exist side by side: a level's row divides by its
 * finished runs, while WinCount, used for level ranges and kinds, divides by the runs started.
 */
#include "app/balance_table.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantaro::app {
namespace {

// A level whose runs all stayed unfinished has a count of 0 and gets a mean of 0, not a division
// by zero.
double Mean(double sum, int count) { return count > 0 ? sum / count : 0; }

// A CSV field, quoted when it must be.
std::string Field(const std::string& text) {
  // Text with a comma, quote or line break is put in quotes, and a quote inside it is doubled: a"b
  // becomes "a""b".
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// A Markdown table cell: a '|' would end it.
std::string Cell(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

// Where a kind comes in the summaries.
int KindRank(const std::string& kind) {
  // An unlisted kind ranks 3, after the three named here. The loop bound has to follow the length
  // of this list.
  constexpr const char* kOrder[] = {"Default", "Bonus", "Challenge"};
  for (int i = 0; i < 3; ++i) {
    if (kind == kOrder[i]) return i;
  }
  return 3;
}

std::string WinPercent(const WinCount& count) {
  return fmt::format("{:.0f} %", 100 * count.Rate());
}

}  // namespace

std::vector<std::pair<std::string, WinCount>> BalanceTable::WinsByKind() const {
  std::vector<std::pair<std::string, WinCount>> kinds;
  for (const auto& [number, row] : _rows) {
    // Only Add sets the kind, so a level with nothing but unfinished runs would otherwise open a
    // nameless group.
    if (row.kind.empty() && row.runs == 0) continue;  // never finished: its kind is not known
    auto at = std::find_if(kinds.begin(), kinds.end(),
                           [&](const auto& k) { return k.first == row.kind; });
    if (at == kinds.end()) at = kinds.insert(kinds.end(), {row.kind, {}});
    at->second.wins += row.wins;
    // Unfinished runs count as started. With 6 wins in 10 finished runs and 2 unfinished ones, the
    // level's row shows 60 % but this count gives 6 / 12 = 50 %.
    at->second.started += row.runs + row.unfinished;
  }
  // The sort is stable, so kinds outside the ranking stay in the order in which their first levels
  // appear.
  std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
    return KindRank(a.first) < KindRank(b.first);
  });
  return kinds;
}

// The first outcome of a level creates its row. The figures stay sums, as Rows does the dividing;
// name and kind are taken from the latest outcome.
void BalanceTable::Add(const autoplay::LevelOutcome& outcome) {
  BalanceRow& row = _rows[outcome.levelNumber];
  row.levelNumber = outcome.levelNumber;
  row.name = outcome.levelName;
  row.kind = outcome.levelType;
  ++row.runs;
  if (outcome.success) ++row.wins;
  row.merges += outcome.merges;
  row.score += outcome.score;
  row.roadCoins += outcome.roadCoins;
  row.gameSeconds += outcome.gameSeconds;
}

// Leaves `runs` alone, which keeps the run out of the means and out of the row's win rate.
void BalanceTable::AddUnfinished(int levelNumber) {
  BalanceRow& row = _rows[levelNumber];
  row.levelNumber = levelNumber;
  ++row.unfinished;
}

// Divides in a copy, so the stored sums stay intact: the table can be formatted several times, or
// get more outcomes in between.
std::vector<BalanceRow> BalanceTable::Rows() const {
  std::vector<BalanceRow> rows;
  for (const auto& [number, sums] : _rows) {
    BalanceRow row = sums;
    row.merges = Mean(sums.merges, sums.runs);
    row.score = Mean(sums.score, sums.runs);
    row.roadCoins = Mean(sums.roadCoins, sums.runs);
    row.gameSeconds = Mean(sums.gameSeconds, sums.runs);
    rows.push_back(row);
  }
  return rows;
}

std::string BalanceTable::ToText() const {
  const std::vector<BalanceRow> rows = Rows();
  // Starts at 4, the length of the heading "name", so that short level names do not push the
  // heading out of line.
  std::size_t nameWidth = 4;
  for (const BalanceRow& row : rows) nameWidth = std::max(nameWidth, row.name.size());
  std::string out = fmt::format("{:>5}  {:<{}}  {:<9}  {:>4}  {:>8}  {:>6}  {:>7}  {:>5}  {:>7}\n",
                                "level", "name", nameWidth, "kind", "runs", "win rate", "merges",
                                "score", "coins", "seconds");
  int runs = 0, wins = 0, unfinished = 0;
  for (const BalanceRow& row : rows) {
    out += fmt::format(
        "{:>5}  {:<{}}  {:<9}  {:>4}  {:>6.0f} %  {:>6.1f}  {:>7.1f}  {:>5.1f}  {:>7.1f}",
        row.levelNumber, row.name, nameWidth, row.kind, row.runs, 100 * row.WinRate(), row.merges,
        row.score, row.roadCoins, row.gameSeconds);
    if (row.unfinished > 0) out += fmt::format("  ({} unfinished)", row.unfinished);
    out += '\n';
    runs += row.runs;
    wins += row.wins;
    unfinished += row.unfinished;
  }
  // This total covers finished runs and names the unfinished ones apart, while the lines per kind
  // below count them among their runs. The two percentages can therefore differ for the same
  // games.
  out += fmt::format("all: {} runs, {} won ({:.0f} %){}\n", runs, wins,
                     runs > 0 ? 100.0 * wins / runs : 0.0,
                     unfinished > 0 ? fmt::format(", {} unfinished", unfinished) : "");
  for (const auto& [kind, count] : WinsByKind()) {
    out += fmt::format("  {}: {} runs, {} won ({})\n", kind, count.started, count.wins,
                       WinPercent(count));
  }
  return out;
}

WinCount BalanceTable::Wins(int first, int last) const {
  WinCount count;
  // Both ends are included. Levels in the range that have no row add nothing, so a range without
  // any gives a count of 0 started.
  for (auto it = _rows.lower_bound(first); it != _rows.end() && it->first <= last; ++it) {
    count.wins += it->second.wins;
    count.started += it->second.runs + it->second.unfinished;
  }
  return count;
}

std::string BalanceTable::ToMarkdown() const {
  std::string out =
      "| level | name | kind | runs | win rate | merges | score | road coins | seconds |\n"
      "|---:|---|---|---:|---:|---:|---:|---:|---:|\n";
  for (const BalanceRow& row : Rows()) {
    out += fmt::format("| {} | {} | {} | {}{} | {:.0f} % | {:.1f} | {:.1f} | {:.1f} | {:.1f} |\n",
                       row.levelNumber, Cell(row.name), Cell(row.kind), row.runs,
                       row.unfinished > 0 ? fmt::format(" ({} unfinished)", row.unfinished) : "",
                       100 * row.WinRate(), row.merges, row.score, row.roadCoins, row.gameSeconds);
  }
  // As in the text form, `runs` here means runs started, whereas the table above has the
  // unfinished ones in brackets.
  out += "\n| kind | runs | won | win rate |\n|---|---:|---:|---:|\n";
  for (const auto& [kind, count] : WinsByKind()) {
    out += fmt::format("| {} | {} | {} | {} |\n", Cell(kind), count.started, count.wins,
                       WinPercent(count));
  }
  return out;
}

std::string BalanceTable::ToCsv() const {
  std::string out =
      "level,name,kind,runs,wins,unfinished,win_rate,mean_merges,mean_score,mean_road_coins,mean_game_seconds\n";
  for (const BalanceRow& row : Rows()) {
    // The win rate is a fraction from 0 to 1 over the finished runs, and the unfinished ones have
    // a column of their own.
    out += fmt::format("{},{},{},{},{},{},{:.4f},{:.3f},{:.3f},{:.3f},{:.3f}\n", row.levelNumber,
                       Field(row.name), Field(row.kind), row.runs, row.wins, row.unfinished,
                       row.WinRate(), row.merges, row.score, row.roadCoins, row.gameSeconds);
  }
  return out;
}

}  // namespace vantaro::app
