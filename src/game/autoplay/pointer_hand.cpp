/*
 * Turns presses, holds and taps into pointer states in screen pixels. A tap is a press with a
 * release time, so Update has to keep running on the same clock to end it.
 */
#include "src/game/autoplay/pointer_hand.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "engine/ui/pointer_input.h"
#include "engine/ui/screen.h"

namespace vantaro::autoplay {
namespace {

// The value a script line gives back for `v`: printed the way scripts print it, read again.
float ThroughScriptText(float v) {
  const std::string text = fmt::format("{:.4f}", v);
  // If the text cannot be read back, the value stays unrounded.
  float back = v;
  std::from_chars(text.data(), text.data() + text.size(), back);
  return back;
}

}  // namespace

engine::Vec2 PointerHand::OnScriptGrid(engine::Vec2 screen) {
  const engine::Vec2 size = engine::Screen::Size();
  const engine::Vec2 viewport = screen / size;
  // On a screen 1000 wide, x = 123.456 becomes 0.1235 and then 123.5.
  return engine::Vec2{ThroughScriptText(viewport.x), ThroughScriptText(viewport.y)} * size;
}

void PointerHand::Press(engine::Vec2 screen, double now) {
  _position = OnScriptGrid(screen);
  _down = true;
  _pressedAt = now;
  // Cancels the release of an earlier tap, which would cut this press short.
  _releaseAt = -1;
  _pointer.SetPointer(true, _position);
}

void PointerHand::Release() {
  _releaseAt = -1;
  if (!_down) return;
  _down = false;
  _pointer.SetPointer(false, _position);
}

void PointerHand::Tap(engine::Vec2 screen, double now) {
  Press(screen, now);
  // Set after Press, which clears it.
  _releaseAt = now + kTapSeconds;
}

void PointerHand::Update(double now) {
  if (_releaseAt >= 0 && now >= _releaseAt) Release();
}

}  // namespace vantaro::autoplay
