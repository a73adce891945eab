#pragma once
// The multiplier bar of the game over panel: an arrow sweeps from x = 0 to 410 and back, and
// where it is decides the factor of the rewarded payout (10 in the middle, 2 at the ends).
namespace vantaro::MultiplierBar {

inline constexpr float ArrowStartX = 0;
inline constexpr float ArrowEndX = 410;
inline constexpr float ArrowSweepSeconds = 1.5f;

// The factor at an anchored x of the arrow.
int MultiplierAt(float arrowX);

}  // namespace vantaro::MultiplierBar
