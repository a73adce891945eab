#pragma once
// How carefully the built-in player plays, from its skill: 1 is a careful player who waits for
// a clear gap and presses at once, 0 a careless one who reacts late, misjudges gaps and forgets
// that its own finger is slow. The values between are interpolated from the two ends.
namespace vantaro::autoplay {

struct AutoplayCare {
  float reactionSeconds = 0;  // mean delay from seeing a gap to pressing
  float gapMargin = 0;        // clearance wanted around its car, world units
  float misjudgement = 0;     // how far the margin may fall short on one car, world units
  float speedMisread = 0;     // relative error of its reading of traffic speeds
  float anticipation = 0;     // 1: judges the gap for when it will have pressed; 0: for now
  float lookSeconds = 0;      // looking at a new screen before tapping it
  float patienceSeconds = 0;  // waiting at one car before it starts settling for less
};

// Skill is clamped to [0, 1].
AutoplayCare CareForSkill(float skill);

}  // namespace vantaro::autoplay
