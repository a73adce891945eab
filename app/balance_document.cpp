/*
 * Assembles the Markdown document as one string: an introduction with the command that remakes it,
 * a summary of win rates with one column per skill, then the full table of each skill. The summary
 * rows are drawn from BalanceTable::Wins over different level ranges, so unfinished runs weigh as
 * losses in them.
 */
#include "app/balance_document.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantaro::app {
namespace {

constexpr int kBlock = 10;          // levels a summary row covers
constexpr int kOpeningLevels = 10;  // the gentle start, left out of the "past the opening" row

// A range in which no run was started shows a dash, since "0.0 %" would read as every run lost.
std::string Percent(const WinCount& count) {
  return count.started > 0 ? fmt::format("{:.1f} %", 100 * count.Rate()) : "–";
}

std::string SummaryRow(const std::string& levels, const std::vector<SkillTable>& tables, int first,
                       int last) {
  std::string row = fmt::format("| {} |", levels);
  for (const SkillTable& t : tables)
    row += fmt::format(" {} |", Percent(t.table->Wins(first, last)));
  return row + "\n";
}

}  // namespace

std::string BalanceDocument(const std::vector<SkillTable>& tables, int from, int to, int runs,
                            const std::string& command) {
  std::string out = "# Balance\n\n";
  out += fmt::format(
      "How the built-in player fares on levels {0} to {1} of the default level order: each level "
      "is played {2} times (seeds 1 to {2}), each run from a fresh player record, at every skill "
      "below (1 is a careful player who waits for a clear gap, lower skills react late and "
      "misjudge gaps). A win rate counts a run that did not finish as lost. The levels get "
      "harder by the difficulty curve of the level tool (tools/level_gen/difficulty.json). "
      "Remade from the project root with a release build (`scripts/balance.sh` builds it and "
      "runs the command for levels 1 to 115 at skills 1 and 0.3) by\n\n"
      "```\n{3}\n```\n\n",
      from, to, runs, command);

  out += "## Summary\n\n| levels |";
  // The header, the rule under it and SummaryRow walk the same tables in the same order, which
  // keeps the columns lined up.
  for (const SkillTable& t : tables) out += fmt::format(" skill {} |", t.skill);
  out += "\n|---|";
  for (size_t i = 0; i < tables.size(); ++i) out += "---:|";
  out += "\n";
  out += SummaryRow(fmt::format("all, {}–{}", from, to), tables, from, to);
  // Shown only when the range spans the opening's end. From level 11 on, the row would repeat the
  // one above it.
  if (from <= kOpeningLevels && to > kOpeningLevels) {
    out += SummaryRow(fmt::format("past the opening, {}–{}", kOpeningLevels + 1, to), tables,
                      kOpeningLevels + 1, to);
  }
  // Blocks start at 1, 11, 21 and so on, wherever the range starts, and are clipped to it. For
  // levels 15 to 32, `first` starts at 14 / 10 * 10 + 1 = 11 and the rows are 15–20, 21–30 and
  // 31–32.
  for (int first = (from - 1) / kBlock * kBlock + 1; first <= to; first += kBlock) {
    const int a = std::max(first, from), b = std::min(first + kBlock - 1, to);
    out += SummaryRow(fmt::format("{}–{}", a, b), tables, a, b);
  }

  for (const SkillTable& t : tables) {
    out += fmt::format("\n## Skill {}\n\n", t.skill);
    out += t.table->ToMarkdown();
  }
  return out;
}

}  // namespace vantaro::app
