#include "engine/tween/sequence_core.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kSequenceTimeEpsilon = 1e-6;
}  // namespace

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
  if (!tween || tween.get() == this || tween->parent || tween->ended || tween->HasStarted() ||
      tween->Position() > 0) {
    return false;
  }
  if (tween->LoopsForever()) tween->loops = 1;  // a part must end for the sequence to go on
  tween->parent = this;
  at = std::max(0.0, at);
  ExtendTo(at + tween->Span());
  Place(Part{at, std::move(tween), {}, false});
  return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(0.0, at);
  ExtendTo(at);
  Place(Part{at, nullptr, std::move(callback), false});
}

void SequenceCore::ExtendTo(double end) {
  if (end > duration) duration = static_cast<float>(end);
}

void SequenceCore::Place(Part part) {
  _lastStart = part.at;
  // After every part that starts at the same time or earlier: equal starts keep their order.
  auto it = std::upper_bound(_parts.begin(), _parts.end(), part.at,
                             [](double at, const Part& p) { return at < p.at; });
  _parts.insert(it, std::move(part));
}

void SequenceCore::Apply(std::int64_t /*loop*/, float eased, bool forward) {
  const double local = static_cast<double>(eased) * duration;
  if (!forward) {
    for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
      if (it->tween) it->tween->Seek(local - it->at, false);
    }
    return;
  }
  for (Part& part : _parts) {
    if (part.tween) {
      part.tween->Seek(local - part.at);
    } else if (!part.fired && local >= part.at - kSequenceTimeEpsilon) {
      part.fired = true;
      if (part.callback) part.callback();
    }
    if (!Alive()) return;
  }
}

void SequenceCore::OnLoopsCrossed(std::int64_t from, std::int64_t to) {
  ApplyLoop(from, 1, true);  // what is left of the loop it leaves; loops skipped over do not play
  if (!Alive()) return;
  if (!IsBackwardLoop(to)) Rewind();
}

void SequenceCore::Rewind() {
  for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
    if (it->tween && it->tween->IsInitialized()) it->tween->ApplyLoop(0, 0, false);
  }
  RearmParts();
}

void SequenceCore::RearmParts() {
  for (Part& part : _parts) {
    part.fired = false;
    if (part.tween) part.tween->Rearm();
  }
}

void SequenceCore::Rearm() {
  TweenCore::Rearm();
  RearmParts();
}

}  // namespace engine
