#pragma once
// What the leaderboard popup shows: the player (entry 0) and 63 rivals to draw rows from, and
// the score and rank before and after the latest won level.
#include <array>
#include <functional>
#include <string>

#include "src/identity/country_data.h"
#include "src/ui_frames/kel_frame_parameter_base.h"

namespace vantaro {

struct LeaderboardEntry {
  LeaderboardEntry() = default;
  LeaderboardEntry(std::string name, CountryFlag flag)
      : PlayerFlag(std::move(flag)), PlayerName(std::move(name)) {}
  CountryFlag PlayerFlag;
  std::string PlayerName;
};

inline constexpr int kLeaderboardEntryCount = 64;

class KelLeaderboardPopupParameters : public KelFrameParameterBase {
 public:
  static constexpr const char* kFrameKey = "KelLeaderboardPopup";
  std::string FrameKey() const override { return kFrameKey; }

  std::array<LeaderboardEntry, kLeaderboardEntryCount> LeaderboardEntries;
  int OldScore = 0;
  int NewScore = 0;
  int OldRank = 0;
  int NewRank = 0;
  std::function<void()> DoAfterLeaderboardPopupClosed;
};

}  // namespace vantaro
