/*
 * Blends two fixed profiles, one for each end of the skill range, field by field into the care for
 * a given skill.
 */
#include "src/game/autoplay/autoplay_care.h"

#include <algorithm>

namespace vantaro::autoplay {
namespace {

constexpr AutoplayCare kCareless{
    .reactionSeconds = 0.45f,
    .gapMargin = 0.1f,
    .misjudgement = 1.6f,
    .speedMisread = 0.35f,
    .anticipation = 0,
    .lookSeconds = 0.9f,
    .patienceSeconds = 6,
};
constexpr AutoplayCare kCareful{
    .reactionSeconds = 0.06f,
    .gapMargin = 0.45f,
    .misjudgement = 0,
    .speedMisread = 0,
    .anticipation = 1,
    .lookSeconds = 0.3f,
    .patienceSeconds = 25,
};

float Mix(float careless, float careful, float skill) {
  return careless + (careful - careless) * skill;
}

}  // namespace

AutoplayCare CareForSkill(float skill) {
  // Mix does not limit its input: a skill of 2 would give a reaction of -0.33 seconds.
  const float s = std::clamp(skill, 0.0f, 1.0f);
  // A field added to AutoplayCare needs its line here too, or it keeps its default of 0.
  return {
      .reactionSeconds = Mix(kCareless.reactionSeconds, kCareful.reactionSeconds, s),
      .gapMargin = Mix(kCareless.gapMargin, kCareful.gapMargin, s),
      .misjudgement = Mix(kCareless.misjudgement, kCareful.misjudgement, s),
      .speedMisread = Mix(kCareless.speedMisread, kCareful.speedMisread, s),
      .anticipation = Mix(kCareless.anticipation, kCareful.anticipation, s),
      .lookSeconds = Mix(kCareless.lookSeconds, kCareful.lookSeconds, s),
      .patienceSeconds = Mix(kCareless.patienceSeconds, kCareful.patienceSeconds, s),
  };
}

}  // namespace vantaro::autoplay
