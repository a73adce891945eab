#pragma once
// Tweens: values animated over time, advanced by the runtime's TweenManager in the frame's
// tween phase (after Update and the timed sequences, before LateUpdate).
//
//   Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//       .SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//   Sequence::Create().Append(a).Join(b).AppendInterval(0.2f).AppendCallback(done);
//
// A tween starts advancing in the frame after the one it was made in, reads its start value
// when its delay is over, and is dropped once it ends (completed, killed, or its target is
// destroyed). Defaults: ease OutQuad (Linear for sequences), one loop, scaled time.
//
// The handles are weak: they never keep a tween alive, and every call on one that has ended
// does nothing. A tween placed in a sequence belongs to it: it is timed and ended by its
// sequence, and calls that would time or end it on its own are refused with a warning.
// Transform helpers (move, scale, rotate) are in transform_tweens.h.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/value_tween.h"

namespace engine {

namespace tween_detail {
// Registers a new top-level tween with the current runtime's manager; null without a runtime.
std::weak_ptr<TweenCore> Adopt(std::shared_ptr<TweenCore> core);
// The tween behind a handle while it is alive, else null.
TweenCore* Live(const std::weak_ptr<TweenCore>& handle);
// The same, but null with a warning naming `what` for a tween nested in a sequence: `what`
// would time or end it on its own, and its sequence does that.
TweenCore* LiveTopLevel(const std::weak_ptr<TweenCore>& handle, const char* what);
void SetLoops(TweenCore& core, int loops, LoopType type);
}  // namespace tween_detail

// The controls every handle shares; the setters return the handle for chaining.
template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease) {
    if (auto* c = Live()) c->ease = ease;
    return self();
  }
  Self& SetDelay(float seconds) {
    if (auto* c = tween_detail::LiveTopLevel(_core, "SetDelay"))
      c->delay = seconds > 0 ? seconds : 0;
    return self();
  }
  // loops: how many plays; -1 plays forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (auto* c = tween_detail::LiveTopLevel(_core, "SetLoops"))
      tween_detail::SetLoops(*c, loops, type);
    return self();
  }
  // The end value is an offset from the value at the start.
  Self& SetRelative(bool relative = true) {
    if (auto* c = Live()) c->relative = relative;
    return self();
  }
  // Real time: the tween ignores the time scale (slow motion, pause by time scale 0).
  Self& SetUnscaledTime(bool unscaled = true) {
    if (auto* c = Live()) c->unscaledTime = unscaled;
    return self();
  }
  // Held weakly: once the object is destroyed the tween ends without any callback.
  Self& SetTarget(Object* target) {
    if (auto* c = Live()) {
      c->target = Ref<Object>(target);
      c->hasTarget = target != nullptr;
    }
    return self();
  }
  Self& OnStart(std::function<void()> callback) {
    if (auto* c = Live()) c->onStart = std::move(callback);
    return self();
  }
  Self& OnUpdate(std::function<void()> callback) {
    if (auto* c = Live()) c->onUpdate = std::move(callback);
    return self();
  }
  Self& OnComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onComplete = std::move(callback);
    return self();
  }

  // Ends it where it is; OnComplete runs only when `complete` (it then jumps to its end first).
  void Kill(bool complete = false) {
    if (auto* c = tween_detail::LiveTopLevel(_core, "Kill")) {
      if (complete) c->Complete();
      c->ended = true;
    }
  }
  // Jumps to the end, firing what that crosses; one looping forever ends its current loop.
  void Complete() {
    if (auto* c = tween_detail::LiveTopLevel(_core, "Complete")) c->Complete();
  }
  void Pause() {
    if (auto* c = tween_detail::LiveTopLevel(_core, "Pause")) c->paused = true;
  }
  void Play() {
    if (auto* c = tween_detail::LiveTopLevel(_core, "Play")) c->paused = false;
  }

  // Not yet ended (it may be waiting on its delay or paused).
  bool IsActive() const { return Live() != nullptr; }
  // Active and not paused (nested parts: while their sequence plays).
  bool IsPlaying() const {
    const TweenCore* c = Live();
    if (!c) return false;
    while (c->parent) c = c->parent;
    return !c->paused;
  }
  explicit operator bool() const { return IsActive(); }
  // Forgets the tween (it goes on playing).
  void Reset() { _core.reset(); }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}
  TweenCore* Live() const { return tween_detail::Live(_core); }
  Self& self() { return static_cast<Self&>(*this); }

  std::weak_ptr<TweenCore> _core;
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;

  // Animates a value from what the getter reads at the start to `end`.
  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, T end,
                  float duration) {
    return Tween(tween_detail::Adopt(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration)));
  }
  // The same on a target object: the tween dies with it and KillAll(target) finds it.
  template <class T>
  static Tween To(Object* target, std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, T end,
                  float duration) {
    return To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(target);
  }
  // A value from `from` to `to` handed to `setter` on every update (counters, texts).
  template <class T>
  static Tween Value(T from, T to, float duration,
                     std::type_identity_t<std::function<void(const T&)>> setter) {
    return To<T>([from] { return from; }, std::move(setter), to, duration);
  }

 private:
  friend class Sequence;
  explicit Tween(std::weak_ptr<TweenCore> core) : TweenControls(std::move(core)) {}
};

class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // Parts can be added until the sequence starts playing or is put in another sequence; a
  // tween that already started cannot be added (it goes on alone, with a warning). A part
  // looping forever plays once.
  Sequence& Append(const Tween& tween);            // at the current end
  Sequence& Join(const Tween& tween);              // with the last part added
  Sequence& Insert(float at, const Tween& tween);  // at a time, in seconds
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  // The whole length: delay and every loop.
  float Duration() const;
  // A handle to this sequence as a part of another sequence.
  operator Tween() const { return Tween(_core); }  // NOLINT: a sequence is a tween

 private:
  explicit Sequence(std::weak_ptr<TweenCore> core) : TweenControls(std::move(core)) {}
  Sequence& Place(double at, const Tween& tween, const char* what);
};

}  // namespace engine
