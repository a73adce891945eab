/*
 * Keeps a lot's merge total by timing each merge against the one before it and looking up its
 * points by position in the run.
 */
#include "src/game/lot/road_join_score_handler.h"

#include <algorithm>

#include "src/game/feedback/sound_controller.h"
#include "src/logger/kel_logger.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {

RoadJoinScoreHandler::RoadJoinScoreHandler(RoadJoinScoreConfig config)
    : _config(std::move(config)) {
  _stopwatch.Start();
  ScoreReset.Raise();
}

// With a table of 10, 20, 30, a run of four merges earns 10, 20, 30, 30. The window restarts at
// each merge, so a run can last indefinitely.
void RoadJoinScoreHandler::OnCarJoinedRoad(const engine::Vec3& position, bool isChallangeLevel) {
  const double now = _stopwatch.ElapsedSeconds();
  if (now - _lastJoinedCarTime <= _config.MaxSecondsToAcceptJoinAsConsecutiveJoin) {
    ++_consecutiveJoinCounter;
  } else {
    if (SoundController* sound = SoundController::Instance()) sound->ResetCarJoinSounds();
    _consecutiveJoinCounter = 1;
  }
  _lastJoinedCarTime = now;
  if (isChallangeLevel) return;
  const std::vector<int>& scores = _config.ConsecutiveCarJoinScores;
  // An empty table would make the index below -1.
  if (scores.empty()) {
    KelLogger::Log("RoadJoinScoreHandler: the merge points table is empty; the merge earns nothing",
                   KelLogger::LogType::Error);
    return;
  }
  const int count = static_cast<int>(scores.size());
  const int points = scores[static_cast<size_t>(std::min(_consecutiveJoinCounter, count) - 1)];
  _currentJoinScore = SaturatingAdd(_currentJoinScore, points);
  ScoreEarned.Raise(points, _currentJoinScore, position);
}

}  // namespace vantaro
