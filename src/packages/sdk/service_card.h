#pragma once
// The look the platform's own prompts share in this build (rating, notification permission):
// a root canvas above the game's screens holding one rounded white card near the top of the
// screen, with a title (up to two lines), a line of text and room for buttons below them.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Button;
class Entity;
class Runtime;
}  // namespace engine

namespace vantaro::ServiceCard {

// Card coordinates are canvas units from the card's centre; the card is 900 × 420.
inline constexpr engine::Vec2 kCardSize{900, 420};

// The card's root (the canvas entity, in the persistent scene) and the card itself.
struct Parts {
  engine::Entity* root = nullptr;
  engine::Entity* card = nullptr;
};
Parts Build(engine::Runtime& runtime, const char* name, const std::string& title,
            const std::string& message);

// A flat text button on the card.
engine::Button* AddTextButton(engine::Runtime& runtime, engine::Entity& card, const char* name,
                              engine::Vec2 position, engine::Vec2 size, const std::string& label,
                              std::function<void()> clicked);
// A star glyph button on the card.
engine::Button* AddStarButton(engine::Runtime& runtime, engine::Entity& card, const char* name,
                              engine::Vec2 position, std::function<void()> clicked);

}  // namespace vantaro::ServiceCard
