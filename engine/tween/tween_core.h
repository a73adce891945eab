#pragma once
// The timeline every tween and sequence shares: a delay, then `loops` plays of `duration`
// seconds, each eased, with callbacks at the start, on every update and at the end. Its state
// at any moment depends only on its play head, so a sequence can drive its parts by seeking.
// The handles in tween.h are the public face of this; game code rarely touches it directly.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // odd loops play backwards, eased in reverse
  Incremental,  // every loop continues from where the last one ended
};

class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // Settings. Timing ones (duration, delay, loops) must not change once nested in a sequence.
  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool relative = false;      // the end value is an offset from the start value
  bool unscaledTime = false;  // advances by real time, ignoring the time scale
  bool hasTarget = false;
  Ref<Object> target;  // once it is destroyed, the tween ends silently
  std::function<void()> onStart, onUpdate, onComplete;

  // State the manager and the owning sequence read.
  bool paused = false;
  bool ended = false;           // completed, killed, or its target is gone
  TweenCore* parent = nullptr;  // the sequence that owns it, if nested
  std::int64_t createdFrame = 0;

  bool LoopsForever() const { return loops < 0; }
  // Delay plus every loop; infinite when looping forever.
  double Span() const;
  double Position() const { return _position; }
  bool HasStarted() const { return _started; }
  bool TargetGone() const { return hasTarget && !target.Alive(); }
  // False once it or a sequence holding it has ended or lost its target.
  bool Alive() const;

  // Moves the play head to `position` seconds from the beginning (delay included) and applies
  // the state there. Forward moves fire the callbacks they cross; backward ones only set values.
  void Seek(double position, bool forward = true);
  void Advance(double seconds) { Seek(_position + seconds); }
  // Jumps to the end and fires what that crosses; a tween looping forever ends its current loop.
  void Complete();

 protected:
  // First start (after the delay): read the start values.
  virtual void Initialize() {}
  // Shows loop `loop` at eased progress `eased`; `forward` says whether parts may fire callbacks.
  virtual void Apply(std::int64_t loop, float eased, bool forward) = 0;
  // The play head moved forward from one loop into another.
  virtual void OnLoopsCrossed(std::int64_t /*from*/, std::int64_t /*to*/) {}
  // Back to the state before its first start; callbacks fire again (sequences rewind their parts).
  virtual void Rearm();

  // Shows `progress` of a loop, reversed in the backward loops of a yoyo.
  void ApplyLoop(std::int64_t loop, double progress, bool forward);
  bool IsBackwardLoop(std::int64_t loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1;
  }
  bool IsInitialized() const { return _initialized; }
  // Runs a callback; false when the callback ended this tween or a sequence holding it.
  bool Fire(const std::function<void()>& callback);

  friend class SequenceCore;

 private:
  double _position = 0;
  std::int64_t _loop = -1;  // the loop shown last
  bool _initialized = false;
  bool _started = false;
  bool _completed = false;
};

}  // namespace engine
