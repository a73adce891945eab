#include "engine/path/arc_length_table.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kStep = 1.0f / ArcLengthTable::kSamplesPerSegment;
// Newton steps to place a distance inside its interval; one or two usually suffice.
constexpr int kMaxInversionSteps = 8;
// Accept a distance this close, as a share of the interval's length.
constexpr float kInversionTolerance = 1e-4f;

std::uint64_t NextTableSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

}  // namespace

ArcLengthTable::ArcLengthTable(const PathShape& shape) {
  const int count = shape.SegmentCount();
  if (count == 0) return;
  _serial = NextTableSerial();
  const size_t samples = static_cast<size_t>(count) * kSamplesPerSegment + 1;
  _segments.reserve(count);
  _points.reserve(samples);
  _distances.reserve(samples);
  for (int s = 0; s < count; ++s) _segments.push_back(shape.Segment(s));

  _points.push_back(_segments[0].p0);
  _distances.push_back(0);
  double total = 0;  // summed in double so long paths keep their last digits
  for (const BezierSegment& segment : _segments) {
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      const Vec3 point = segment.Point(static_cast<float>(i) * kStep);
      total += glm::length(point - _points.back());
      _points.push_back(point);
      _distances.push_back(static_cast<float>(total));
    }
  }
  for (std::size_t i = 1; i < _distances.size(); ++i) {
    _longestInterval = std::max(_longestInterval, _distances[i] - _distances[i - 1]);
  }
}

ArcLengthTable::Interval ArcLengthTable::IntervalAt(int index) {
  return {index / kSamplesPerSegment, static_cast<float>(index % kSamplesPerSegment) * kStep};
}

float ArcLengthTable::DistanceAt(float pathUnits) const {
  if (IntervalCount() <= 0) return 0;
  const float u = std::clamp(pathUnits, 0.0f, static_cast<float>(_segments.size()));
  const int index = std::min(static_cast<int>(u * kSamplesPerSegment), IntervalCount() - 1);
  const Interval in = IntervalAt(index);
  const float t = std::clamp(u - static_cast<float>(in.segment), in.startT, in.startT + kStep);
  const float along = glm::length(_segments[in.segment].Point(t) - _points[index]);
  return std::min(_distances[index] + along, _distances[index + 1]);
}

int ArcLengthTable::LastSampleAtOrBefore(float d, int hint) const {
  const int last = static_cast<int>(_distances.size()) - 1;
  const auto isIt = [&](int i) {
    return i >= 0 && i <= last && _distances[i] <= d && (i == last || _distances[i + 1] > d);
  };
  // A rider moves less than a sample interval a step: where it was, or the next one.
  if (isIt(hint)) return hint;
  if (isIt(hint + 1)) return hint + 1;
  const auto after = std::upper_bound(_distances.begin(), _distances.end(), d);
  return static_cast<int>(after - _distances.begin()) - 1;
}

float ArcLengthTable::PathUnitsAt(float distance) const {
  if (IntervalCount() <= 0) return 0;
  const float d = std::clamp(distance, 0.0f, Length());
  return PathUnitsInInterval(LastSampleAtOrBefore(d, -1), d);
}

float ArcLengthTable::PathUnitsAt(float distance, PathCursor& cursor) const {
  if (IntervalCount() <= 0) return 0;
  const float d = std::clamp(distance, 0.0f, Length());
  if (cursor.table == _serial) {
    if (d == cursor.distance) return cursor.pathUnits;
  } else {
    cursor = {_serial, 0, 0, 0};
  }
  cursor.sample = LastSampleAtOrBefore(d, cursor.sample);
  cursor.distance = d;
  cursor.pathUnits = PathUnitsInInterval(cursor.sample, d);
  return cursor.pathUnits;
}

// `sample` is the last sample at or before d; the interval it starts holds d.
float ArcLengthTable::PathUnitsInInterval(int sample, float d) const {
  const int index = std::clamp(sample, 0, IntervalCount() - 1);
  const Interval in = IntervalAt(index);
  const float span = _distances[index + 1] - _distances[index];
  const float wanted = d - _distances[index];
  if (!(span > 0)) return static_cast<float>(in.segment) + in.startT;

  // Solve |point(t) - sample| = wanted on the interval: Newton from the linear guess, kept
  // inside a shrinking bracket so a flat spot cannot throw it out.
  const BezierSegment& segment = _segments[in.segment];
  float low = in.startT, high = in.startT + kStep;
  float t = low + kStep * std::clamp(wanted / span, 0.0f, 1.0f);
  for (int step = 0; step < kMaxInversionSteps; ++step) {
    const float error = glm::length(segment.Point(t) - _points[index]) - wanted;
    if (std::abs(error) <= kInversionTolerance * span) break;
    (error < 0 ? low : high) = t;
    const float speed = glm::length(segment.Derivative(t));
    const float newton = speed > 0 ? t - error / speed : low;
    t = (newton > low && newton < high) ? newton : 0.5f * (low + high);
  }
  return static_cast<float>(in.segment) + t;
}

}  // namespace engine
