/*
 * Evaluates easing curves and maps them to and from their names. A family stores its In curve, and
 * Evaluate derives the Out form from it, and the InOut form too unless the family has its own. The
 * enumeration's order ties it together: it indexes the names and, by division, gives family and
 * form.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// Gives about 0.001 at 0, not 0; Evaluate returns the exact ends itself.
float InExpo(float t) { return std::exp2(10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t; }
float InElastic(float t) {
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
// Four parabolas that meet at 1: since n is d squared, the first reaches n / (d * d) = 1 at t = 1
// / d, and the second starts there at 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Back and Elastic have their own InOut shapes: a larger overshoot and a longer period.
float InOutBack(float t) {
  // Both halves give 0.5 at t = 0.5, whatever s is, so the curve has no jump.
  constexpr float s = kBackOvershoot * 1.525f;
  if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((s + 1) * u + s) + 2) / 2;
}
float InOutElastic(float t) {
  constexpr float c = 2 * kPi / 4.5f;
  // At t = 0.5 the wave is -1 and both branches give 0.5.
  const float wave = std::sin((20 * t - 11.125f) * c);
  if (t < 0.5f) return -std::exp2(20 * t - 10) * wave / 2;
  return std::exp2(-20 * t + 10) * wave / 2 + 1;
}

struct Family {
  float (*in)(float);
  float (*inOut)(float);  // null: the In curve on each half, mirrored on the second
};

// In the order of the Ease enumeration.
constexpr Family kFamilies[] = {
    {InSine, nullptr},         {InQuad, nullptr},   {InCubic, nullptr}, {InQuart, nullptr},
    {InQuint, nullptr},        {InExpo, nullptr},   {InCirc, nullptr},  {InBack, InOutBack},
    {InElastic, InOutElastic}, {InBounce, nullptr},
};

// The order must match that of the forms within each family of Ease, as FormOf casts the remainder
// to it.
enum class Form { In, Out, InOut };

// Every ease but Linear is family * 3 + form, offset by one.
const Family& FamilyOf(Ease ease) { return kFamilies[(static_cast<int>(ease) - 1) / 3]; }
// OutQuad is 5: (5 - 1) / 3 = 1 picks the InQuad family and (5 - 1) % 3 = 1 picks Out. Linear
// would give -1 here, so Evaluate handles it first.
Form FormOf(Ease ease) { return static_cast<Form>((static_cast<int>(ease) - 1) % 3); }

// Indexed by the value of Ease, so a new curve needs its name at the same place.
constexpr std::string_view kNames[kEaseCount] = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const int index = static_cast<int>(ease);
  if (index <= 0 || index >= kEaseCount) return t;  // Linear, or a value not in the set
  const Family& family = FamilyOf(ease);
  switch (FormOf(ease)) {
    case Form::In:
      return family.in(t);
    case Form::Out:
      // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
      return 1 - family.in(1 - t);
    case Form::InOut:
      if (family.inOut) return family.inOut(t);
      // InOutQuad at 0.75 is 1 - InQuad(0.5) / 2 = 0.875.
      return t < 0.5f ? family.in(2 * t) / 2 : 1 - family.in(2 - 2 * t) / 2;
  }
  return t;
}

std::string_view EaseName(Ease ease) {
  const int index = static_cast<int>(ease);
  return index >= 0 && index < kEaseCount ? kNames[index] : std::string_view{};
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::span<const EnumName<Ease>> EnumNames(Ease) {
  // Static, so the returned span stays valid after the call; the Ease parameter only selects the
  // overload.
  static const auto kTable = [] {
    std::array<EnumName<Ease>, kEaseCount> table{};
    for (int i = 0; i < kEaseCount; ++i) table[i] = {kNames[i], static_cast<Ease>(i)};
    return table;
  }();
  return kTable;
}

}  // namespace engine
