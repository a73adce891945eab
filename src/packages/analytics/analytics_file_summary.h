#pragma once
// Reads the local analytics files back: how many of each event, and the level funnel (starts,
// completions and wins per level, from "LevelTaskEvent"). The rotated file is read before the
// current one. A line that is not a whole event (the last line of a run stopped while writing,
// or a disk that filled up) is skipped and named.
//
//   AnalyticsFileSummary summary = AnalyticsFileSummary::OfDirectory(dataDirectory);
//   std::cout << summary.Format();
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

struct AnalyticsFileSummary {
  struct LevelFunnel {
    int starts = 0;
    int completions = 0;
    int wins = 0;
    bool operator==(const LevelFunnel&) const = default;
  };
  struct SkippedLine {
    std::string file;
    int lineNumber = 0;
  };

  std::vector<std::filesystem::path> files;  // read, in order
  int events = 0;
  std::map<std::string, int> eventCounts;
  std::map<int, LevelFunnel> levels;
  std::set<std::string> sessions;
  std::vector<SkippedLine> skipped;

  static AnalyticsFileSummary OfDirectory(const std::filesystem::path& dataDirectory);
  // One line of a file; false (and the line counted as skipped) when it is not a whole event.
  bool AddLine(std::string_view line, std::string_view file, int lineNumber);
  std::string Format() const;
};

}  // namespace vantaro
