#pragma once
// Alternating runs of filled slots (cars, cyclists) and empty slots, each run's length drawn
// from its own distribution, handed out one slot at a time:
//
//   SlotRuns runs(carDistribution, emptySpaceDistribution, SlotRuns::Turn::Filled);
//   SlotRuns::Slot slot = runs.Next();  // draws a run length whenever a run is used up
//
// A run of 0 slots is passed over. When a whole cycle (one filled and one empty run) comes out
// at 0 slots, one empty filler slot is handed out instead, so a road that walks its slots one
// by one always moves on rather than drawing for ever.
#include <functional>

#include "src/game/data/level_data.h"

namespace vantaro {

class SlotRuns {
 public:
  enum class Turn { Filled, Empty };

  struct Slot {
    Turn turn = Turn::Empty;
    int index = 0;  // within its run
    int runLength = 1;
    bool filler = false;  // stands for a cycle of empty runs; belongs to no drawn gap

    bool IsFilled() const { return turn == Turn::Filled; }
    bool IsFirstOfRun() const { return index == 0; }
    bool IsLastOfRun() const { return index == runLength - 1; }
  };

  // A uniform draw in [0, 1]; the engine's generator unless a test hands in its own.
  using Draw = std::function<float()>;

  // The distributions are copied; both must be non-empty (an empty one throws when drawn).
  SlotRuns(DistributionVector filled, DistributionVector empty, Turn firstTurn, Draw draw = {});

  // True when the next slot starts a new run (nothing of the current run is left).
  bool AtRunStart() const { return _index >= _runLength; }
  Slot Next();

  // Empty runs drawn so far, those of 0 slots included.
  int EmptyRunsDrawn() const { return _emptyRunsDrawn; }

 private:
  DistributionVector _filled;
  DistributionVector _empty;
  Draw _draw;
  Turn _turn;
  bool _started = false;
  int _index = 0;
  int _runLength = 0;
  int _emptyRunsDrawn = 0;
};

}  // namespace vantaro
