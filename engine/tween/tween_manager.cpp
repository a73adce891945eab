#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager(Runtime& runtime) : _runtime(runtime) {
  _hook = _runtime.Hook(Phase::Tweens).Subscribe([this] { Advance(); });
}

TweenManager::~TweenManager() { _runtime.Hook(Phase::Tweens).UnSubscribe(_hook); }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  tween->createdFrame = _runtime.time().frameCount;
  _tweens.push_back(std::move(tween));
}

void TweenManager::Advance() {
  const TimeState& time = _runtime.time();
  // Tweens made during the pass wait for the next frame, so the count is taken once.
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& tween = *_tweens[i];  // the object stays put if the list grows
    if (tween.ended || tween.parent || tween.paused || tween.createdFrame >= time.frameCount) {
      continue;
    }
    if (tween.TargetGone()) {
      tween.ended = true;
      continue;
    }
    tween.Advance(tween.unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  }
  DropEnded();
}

void TweenManager::DropEnded() {
  // Parts moved into a sequence are owned by it from then on.
  std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& t) { return t->ended || t->parent; });
}

int TweenManager::KillAll(const Object* target, bool complete) {
  int killed = 0;
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& tween = *_tweens[i];
    if (tween.ended || tween.parent) continue;
    if (target && (!tween.hasTarget || tween.target.Get() != target)) continue;
    if (complete) tween.Complete();
    tween.ended = true;
    ++killed;
  }
  return killed;
}

int TweenManager::KillAll(bool complete) { return KillAll(nullptr, complete); }

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                        [](auto& t) { return !t->parent && t->Alive(); }));
}

}  // namespace engine
