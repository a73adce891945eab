#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Frame times are floats summed into doubles; a play head this close to the end is at the end.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

double TweenCore::Span() const {
  if (LoopsForever()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

bool TweenCore::Alive() const {
  for (const TweenCore* t = this; t; t = t->parent) {
    if (t->ended || t->TargetGone()) return false;
  }
  return true;
}

bool TweenCore::Fire(const std::function<void()>& callback) {
  if (callback) callback();
  return Alive();
}

void TweenCore::Seek(double position, bool forward) {
  if (ended || (forward && _completed) || (!forward && !_initialized)) return;
  if (TargetGone()) {
    ended = true;
    return;
  }
  if (position - delay < -kTimeEpsilon) {  // before its start (a sequence seeks below zero)
    _position = std::max(0.0, position);
    if (!forward) ApplyLoop(0, 0, false);  // moved back into the delay: the start values
    return;
  }
  const double span = Span();
  position = std::min(position, span);
  _position = position;
  const double t = std::max(0.0, position - delay);
  if (!_initialized) {
    _initialized = true;
    Initialize();
  }
  if (forward && !_started) {
    _started = true;
    if (!Fire(onStart)) return;
  }

  const bool finished = !LoopsForever() && position >= span - kTimeEpsilon;
  std::int64_t loop = 0;
  double progress = 1;
  if (finished) {
    loop = loops - 1;
  } else if (duration > 0) {
    loop = static_cast<std::int64_t>(std::floor(t / duration));
    if (!LoopsForever()) loop = std::min<std::int64_t>(loop, loops - 1);
    progress = std::min(1.0, t / duration - static_cast<double>(loop));
  }
  const std::int64_t lastLoop = std::max<std::int64_t>(_loop, 0);  // none shown yet: the first
  if (forward && loop != lastLoop) {
    OnLoopsCrossed(lastLoop, loop);
    if (!Alive()) return;
  }
  _loop = loop;
  ApplyLoop(loop, progress, forward);
  if (!forward || !Alive()) return;
  if (!Fire(onUpdate)) return;
  if (finished) {
    _completed = true;
    if (!parent) ended = true;  // a nested one stays until its sequence lets go of it
    Fire(onComplete);
  }
}

void TweenCore::Complete() {
  if (!Alive()) return;
  if (LoopsForever()) loops = static_cast<int>(std::max<std::int64_t>(_loop, 0) + 1);
  Seek(Span());
}

void TweenCore::ApplyLoop(std::int64_t loop, double progress, bool forward) {
  const bool backward = IsBackwardLoop(loop);
  const float eased = Evaluate(ease, static_cast<float>(backward ? 1 - progress : progress));
  Apply(loop, eased, forward && !backward);
}

void TweenCore::Rearm() {
  _position = 0;
  _loop = -1;
  _started = false;
  _completed = false;
}

}  // namespace engine
