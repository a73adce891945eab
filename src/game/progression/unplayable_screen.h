#pragma once
// The screen a window shows when no level of the game can be played: the reason on a plain
// background, above every other screen. Nothing on it can be pressed; closing the window ends
// the run. Made in code, so it shows even when the screens' own templates are what is broken.
#include <string>

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace vantaro {

engine::Entity* ShowUnplayableScreen(engine::Runtime& runtime, const std::string& reason);

}  // namespace vantaro
