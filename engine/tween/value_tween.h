#pragma once
// A tween of one value read through a getter and written through a setter. The value types
// and how each one blends, offsets and repeats are listed here.
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine {

// How a value type blends (t may leave [0, 1] with overshooting eases), takes a relative end
// and repeats for incremental loops. Vectors and floats are plain arithmetic.
template <class T>
struct TweenValue {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Offset(const T& start, const T& by) { return start + by; }
  // Where the n-th loop of an incremental tween from `start` to `end` begins.
  static T Repeat(const T& start, const T& end, std::int64_t n) {
    return start + (end - start) * static_cast<float>(n);
  }
};

// Integers blend as reals and round to the nearest (halves away from zero).
template <>
struct TweenValue<int> {
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
  }
  static int Offset(int start, int by) { return start + by; }
  static int Repeat(int start, int end, std::int64_t n) {
    return static_cast<int>(start + (static_cast<std::int64_t>(end) - start) * n);
  }
};

template <>
struct TweenValue<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) { return engine::Lerp(a, b, t); }
  static Color Offset(const Color& s, const Color& by) {
    return {s.r + by.r, s.g + by.g, s.b + by.b, s.a + by.a};
  }
  static Color Repeat(const Color& s, const Color& e, std::int64_t n) {
    const float k = static_cast<float>(n);
    return {s.r + (e.r - s.r) * k, s.g + (e.g - s.g) * k, s.b + (e.b - s.b) * k,
            s.a + (e.a - s.a) * k};
  }
};

// Rotations blend along the shortest arc; a relative end turns the start by it (in its own
// frame); repeating turns on by the same rotation.
template <>
struct TweenValue<Quat> {
  static Quat Lerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }
  static Quat Offset(const Quat& start, const Quat& by) { return glm::normalize(start * by); }
  static Quat Repeat(const Quat& start, const Quat& end, std::int64_t n) {
    Quat step = glm::normalize(glm::inverse(start) * end);
    if (step.w < 0) step = -step;  // the short way round, as Lerp goes
    const float angle = glm::angle(step);
    if (n == 0 || angle < 1e-6f) return start;
    return glm::normalize(start * glm::angleAxis(angle * static_cast<float>(n), glm::axis(step)));
  }
};

template <class T>
inline constexpr bool kIsTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> ||
    std::is_same_v<T, Color>;

template <class T>
class ValueTween final : public TweenCore {
  static_assert(kIsTweenable<T>, "tweens animate float, int, Vec2, Vec3, Vec4, Quat or Color");

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, float seconds)
      : _getter(std::move(getter)), _setter(std::move(setter)), _endArgument(end) {
    duration = seconds > 0 ? seconds : 0;
  }

 protected:
  void Initialize() override {
    _start = _getter ? _getter() : T{};
    _end = relative ? TweenValue<T>::Offset(_start, _endArgument) : _endArgument;
  }
  void Apply(std::int64_t loop, float eased, bool /*forward*/) override {
    if (!_setter) return;
    if (loopType == LoopType::Incremental && loop > 0) {
      _setter(TweenValue<T>::Lerp(TweenValue<T>::Repeat(_start, _end, loop),
                                  TweenValue<T>::Repeat(_start, _end, loop + 1), eased));
    } else {
      _setter(TweenValue<T>::Lerp(_start, _end, eased));
    }
  }

 private:
  Getter _getter;
  Setter _setter;
  T _endArgument;
  T _start{};
  T _end{};
};

}  // namespace engine
