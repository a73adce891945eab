/*
 * Hands out slots one by one: Next walks the current run by index and, once it is used up,
 * switches turn and asks CountForDraw for a new length.
 */
#include "src/game/road/traffic_slot_runs.h"

#include <utility>

#include "engine/core/random.h"
#include "src/game/road/traffic_distribution.h"

namespace vantaro {

SlotRuns::SlotRuns(DistributionVector filled, DistributionVector empty, Turn firstTurn, Draw draw)
    : _filled(std::move(filled)),
      _empty(std::move(empty)),
      _draw(draw ? std::move(draw) : Draw([] { return engine::GlobalRandom().Value(); })),
      _turn(firstTurn) {}

SlotRuns::Slot SlotRuns::Next() {
  if (!AtRunStart()) return {_turn, _index++, _runLength};
  constexpr int kRunsPerCycle = 2;
  for (int draw = 0; draw < kRunsPerCycle; ++draw) {
    // The first draw keeps firstTurn; each later one flips it.
    if (_started) _turn = _turn == Turn::Filled ? Turn::Empty : Turn::Filled;
    _started = true;
    const bool empty = _turn == Turn::Empty;
    const int length = CountForDraw(empty ? _empty : _filled, _draw());
    if (empty) ++_emptyRunsDrawn;
    if (length > 0) {
      _runLength = length;
      _index = 1;
      return {_turn, 0, length};
    }
  }
  // A run length of 0 keeps AtRunStart true, so the call after a filler draws afresh.
  _runLength = 0;
  _index = 0;
  return {Turn::Empty, 0, 1, /*filler=*/true};
}

}  // namespace vantaro
