/*
 * Tallies the local analytics log into event counts, session ids and a per-level funnel, then lays
 * them out as a plain text report. OfDirectory walks the rotated file and then the current one and
 * hands each non-empty line to AddLine, which either updates the tallies or records the line in
 * `skipped`. Format only reads those tallies. It also depends on `files`, which OfDirectory alone
 * fills here: without an entry there it reports no file, whatever AddLine has counted.
 */
#include "src/packages/analytics/analytics_file_summary.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "src/packages/analytics/analytics_vocabulary.h"
#include "src/packages/analytics/sdk/local_analytics_service.h"
#include "src/packages/sdk/json_lines_file.h"

namespace vantaro {

namespace V = AnalyticsVocabulary;

AnalyticsFileSummary AnalyticsFileSummary::OfDirectory(const std::filesystem::path& dataDirectory) {
  AnalyticsFileSummary summary;
  const std::filesystem::path current = dataDirectory / LocalAnalyticsService::kFileName;
  for (const std::filesystem::path& path : {JsonLinesFile::RotatedPath(current), current}) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is passed over, so a directory with no rotated file still gives
    // a summary.
    if (!in) continue;
    summary.files.push_back(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      // Empty lines are counted too, so a skipped line is named by its real position in its file.
      ++number;
      if (!line.empty()) summary.AddLine(line, path.filename().string(), number);
    }
  }
  return summary;
}

bool AnalyticsFileSummary::AddLine(std::string_view line, std::string_view file, int lineNumber) {
  // With exceptions off, broken text gives a discarded value that is not an object, so it is
  // skipped like valid JSON of another kind.
  const nlohmann::json event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
  const auto name = event.is_object() ? event.find("name") : event.end();
  if (!event.is_object() || name == event.end() || !name->is_string()) {
    skipped.push_back({std::string(file), lineNumber});
    return false;
  }
  // From here the line counts as an event: missing or odd `params` only keep it out of the funnel.
  ++events;
  ++eventCounts[name->get<std::string>()];
  if (const auto session = event.find("session"); session != event.end() && session->is_string()) {
    sessions.insert(session->get<std::string>());
  }
  if (*name != V::LevelTaskEvent) return true;
  const auto params = event.find("params");
  if (params == event.end() || !params->is_object()) return true;
  const auto index = params->find(V::LevelTaskIndex);
  const auto status = params->find(V::LevelTaskStatus);
  if (index == params->end() || !index->is_number_integer() || status == params->end()) {
    return true;
  }
  // Creates a zeroed row on first sight of a level, even if the status is neither of the two
  // below.
  LevelFunnel& level = levels[index->get<int>()];
  if (*status == V::StartStatus) {
    ++level.starts;
  } else if (*status == V::CompleteStatus) {
    ++level.completions;
    const auto outcome = params->find(V::LevelTaskOutcome);
    // Counted only inside a completion, so wins cannot exceed completions.
    if (outcome != params->end() && *outcome == V::Successful) ++level.wins;
  }
  return true;
}

std::string AnalyticsFileSummary::Format() const {
  std::string out;
  auto line = [&out](std::string text) {
    out += text;
    out += '\n';
  };
  if (files.empty()) {
    line("no analytics file");
    return out;
  }
  for (const std::filesystem::path& file : files) line(fmt::format("file: {0}", file.string()));
  line(fmt::format("events: {0} in {1} session{2}", events, sessions.size(),
                   sessions.size() == 1 ? "" : "s"));
  std::size_t width = 5;
  for (const auto& [name, count] : eventCounts) width = std::max(width, name.size());
  line("");
  line(fmt::format("{0:<{1}}  count", "event", width));
  for (const auto& [name, count] : eventCounts)
    line(fmt::format("{0:<{1}}  {2:>5}", name, width, count));
  line("");
  line("level funnel");
  line("level  starts  completions  wins  win rate");
  for (const auto& [number, level] : levels) {
    // 3 wins in 4 completions give "75%"; a level with no completion shows "-" instead of dividing
    // by zero.
    const std::string rate = level.completions > 0
                                 ? fmt::format("{0:.0f}%", 100.0 * level.wins / level.completions)
                                 : std::string("-");
    line(fmt::format("{0:>5}  {1:>6}  {2:>11}  {3:>4}  {4:>8}", number, level.starts,
                     level.completions, level.wins, rate));
  }
  if (!skipped.empty()) {
    line("");
    line(fmt::format(
        "skipped {0} line{1} that {2} not a whole event (a run stopped while "
        "writing it):",
        skipped.size(), skipped.size() == 1 ? "" : "s", skipped.size() == 1 ? "is" : "are"));
    for (const SkippedLine& skip : skipped) {
      line(fmt::format("  {0} line {1}", skip.file, skip.lineNumber));
    }
  }
  return out;
}

}  // namespace vantaro
