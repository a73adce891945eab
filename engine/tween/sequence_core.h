#pragma once
// A timeline of tweens and callbacks placed at times; it owns its parts and drives them by
// seeking. Parts are kept in order of their start, so a later part that animates the same
// value wins, and a part skipped over in one frame still ends before the next one reads its
// start value.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Places a tween at `at` seconds; false (nothing placed) when it cannot be nested.
  bool Insert(double at, std::shared_ptr<TweenCore> tween);
  void InsertCallback(double at, std::function<void()> callback);
  // Extends the end, for intervals.
  void ExtendTo(double end);
  // Where the last placed part begins (where a joined one goes).
  double LastStart() const { return _lastStart; }
  // Parts can be added until the sequence starts playing or is itself nested.
  bool IsOpen() const { return !HasStarted() && Position() == 0 && !parent; }

 protected:
  void Apply(std::int64_t loop, float eased, bool forward) override;
  void OnLoopsCrossed(std::int64_t from, std::int64_t to) override;
  void Rearm() override;

 private:
  struct Part {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  void Place(Part part);
  // Every part back to its start values (latest first, so the earliest start wins), re-armed.
  void Rewind();
  void RearmParts();

  std::vector<Part> _parts;
  double _lastStart = 0;
};

}  // namespace engine
