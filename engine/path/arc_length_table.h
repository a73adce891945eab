#pragma once
// Distance along a path against path units, sampled once.
//
// Each segment is cut into kSamplesPerSegment equal steps of its parameter and the chords
// between the samples are summed. A chord falls short of an arc turning through b radians by
// about b^2 / 24 of its length; with 64 steps a segment bending by a quarter turn (b = 0.025 a
// step) is measured to about 3e-5 of its length. Between two samples the distance is the
// earlier sample's plus the straight line from it, so straight paths are exact everywhere,
// whatever the speed along them, and the two conversions invert each other.
#include <cstdint>
#include <vector>

#include "engine/path/path_shape.h"

namespace engine {

// One reader's place in a table (a cart riding its path): its next lookup starts its search
// where the last one ended, and the distance it asked last is answered again at once. The
// answers are those of a lookup without it, bit for bit; a rebuilt table ignores the cursor.
struct PathCursor {
  std::uint64_t table = 0;  // the table whose answer it holds, 0 none
  int sample = 0;
  float distance = 0;
  float pathUnits = 0;
  // The last orientation asked through it and the world direction and roll it came from: a
  // cart on a straight stretch asks the same one again and again.
  Vec3 orientedDirection{0, 0, 0};
  float orientedRoll = 0;
  Quat orientation{1, 0, 0, 0};
  bool oriented = false;
};

class ArcLengthTable {
 public:
  static constexpr int kSamplesPerSegment = 64;

  ArcLengthTable() = default;
  explicit ArcLengthTable(const PathShape& shape);  // keeps its own copy of the segments

  float Length() const { return _distances.empty() ? 0 : _distances.back(); }
  // pathUnits in [0, segment count], distance in [0, Length()]; values outside are clamped.
  float DistanceAt(float pathUnits) const;
  float PathUnitsAt(float distance) const;
  float PathUnitsAt(float distance, PathCursor& cursor) const;
  // The longest distance between two neighbouring samples. A distance's round trip,
  // DistanceAt(PathUnitsAt(d)), lands in d's sample interval or a neighbour, so within two of
  // these of d: a caller may compare d itself where that is far enough from what it asks.
  float LongestInterval() const { return _longestInterval; }

 private:
  int IntervalCount() const { return static_cast<int>(_distances.size()) - 1; }
  // Where sample interval `index` lies: its segment and the segment parameter at its start.
  struct Interval {
    int segment;
    float startT;
  };
  static Interval IntervalAt(int index);
  // The last sample at or before d (d within [0, Length()]), looked for from `hint` first.
  int LastSampleAtOrBefore(float d, int hint) const;
  float PathUnitsInInterval(int index, float d) const;

  std::vector<BezierSegment> _segments;
  std::vector<Vec3> _points;      // every sample, the start of the path first
  std::vector<float> _distances;  // distance at every sample, 0 first
  std::uint64_t _serial = 0;      // unique to each table built, for cursors
  float _longestInterval = 0;
};

}  // namespace engine
