#pragma once
// The runtime's tweens: advances every top-level tween and sequence in the frame's tween
// phase, by scaled or real time as each asks, and drops the ones that ended. Made on first use
// through runtime.GetService<TweenManager>(); Tween::To and Sequence::Create reach it through
// the current runtime.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_core.h"

namespace engine {

class TweenManager final : public Service {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<TweenCore> tween);
  // Ends every top-level tween and sequence on `target` (parts of a sequence go with their
  // sequence); with `complete` they jump to their end first. Returns how many ended.
  int KillAll(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  // Top-level tweens and sequences that have not ended.
  int ActiveCount() const;

 private:
  void Advance();
  // Only at the end of the frame's pass: a tween ended from a callback may still be on the
  // stack below it (a Complete() that fired OnComplete, which killed it).
  void DropEnded();

  Runtime& _runtime;
  SubscriptionId _hook = 0;
  std::vector<std::shared_ptr<TweenCore>> _tweens;
};

}  // namespace engine
