#pragma once
// What the built-in player does in front of each screen, by the screen's key: keep out of the
// way, touch the playfield to start, press one of its buttons, or play the level. Buttons are
// named by their entity names, in the order the player prefers them; it never takes a button
// that starts an advertisement.
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Button;
class EventSystem;
}  // namespace engine

namespace vantaro {
class KelUIController;
class KelUIFrameBase;
}  // namespace vantaro

namespace vantaro::autoplay {

enum class ScreenAction { Wait, TouchPlayfield, PressButton, Play };

struct ScreenRule {
  std::string_view frameKey;
  ScreenAction action = ScreenAction::Wait;
  std::span<const std::string_view> buttons;  // PressButton: entity names, preferred first
};

// The rule for a screen; none for a screen the player does not know.
const ScreenRule* RuleFor(std::string_view frameKey);

// The frame in front: the current popup when one is shown, else the current panel.
KelUIFrameBase* FrontFrame(const KelUIController& ui);

// The centre of the first named button under the frame that is shown, can be pressed and is
// what a touch there would reach; none when no such button is on screen.
std::optional<engine::Vec2> ButtonTouchPoint(const KelUIFrameBase& frame,
                                             std::span<const std::string_view> names,
                                             engine::EventSystem& events);

// The centre of the button when it is shown, can be pressed and is what a touch there would
// reach; none otherwise.
std::optional<engine::Vec2> ButtonTouchPoint(engine::Button& button, engine::EventSystem& events);

// A point of the screen that is not over the user interface, near the middle; none when the
// interface covers every point tried.
std::optional<engine::Vec2> PlayfieldTouchPoint(engine::EventSystem& events);

}  // namespace vantaro::autoplay
