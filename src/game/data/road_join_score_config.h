#pragma once
// Points for merges that follow each other quickly.
#include <vector>

#include "engine/assets/field_list.h"

namespace vantaro {

struct RoadJoinScoreConfig {
  // Points for the 1st, 2nd, 3rd... merge of a run; the last entry applies from then on.
  std::vector<int> ConsecutiveCarJoinScores;
  // The longest gap between two merges that still continues the run.
  float MaxSecondsToAcceptJoinAsConsecutiveJoin = 0;

  static void Describe(engine::FieldList<RoadJoinScoreConfig>& fields) {
    fields.Add("ConsecutiveCarJoinScores", &RoadJoinScoreConfig::ConsecutiveCarJoinScores)
        .Add("MaxSecondsToAcceptJoinAsConsecutiveJoin",
             &RoadJoinScoreConfig::MaxSecondsToAcceptJoinAsConsecutiveJoin);
  }
};

}  // namespace vantaro
