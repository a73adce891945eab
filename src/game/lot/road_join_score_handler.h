#pragma once
// Scores the merges of one lot: merges that follow each other within the time limit count as a
// run, and the n-th merge of a run earns the n-th entry of the points table (the last entry
// from then on). Challenge levels count the runs but earn no points.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "src/game/data/road_join_score_config.h"

namespace vantaro {

class RoadJoinScoreHandler {
 public:
  // What the HUD shows: (points of this merge, new total, where the car merged).
  static inline engine::Event<int, int, engine::Vec3> ScoreEarned;
  // A new handler starts from 0 (a new lot or level).
  static inline engine::Event<> ScoreReset;

  // The run clock starts now.
  explicit RoadJoinScoreHandler(RoadJoinScoreConfig config);

  void OnCarJoinedRoad(const engine::Vec3& position, bool isChallangeLevel);

  int CurrentJoinScore() const { return _currentJoinScore; }
  int ConsecutiveJoinCounter() const { return _consecutiveJoinCounter; }

 private:
  RoadJoinScoreConfig _config;
  engine::Stopwatch _stopwatch;
  double _lastJoinedCarTime = 0;
  int _consecutiveJoinCounter = 0;
  int _currentJoinScore = 0;
};

}  // namespace vantaro
