#pragma once
// The level's screens, through the UI controller: the pre-level menu, the end screen and the
// HUD's combo gauge of src/game/screens, the chest panel, and the other screens (start panels,
// missions) by their keys once they are in the game. A screen that is not in the game answers
// false, so the level goes on without it.
#include <memory>

#include "src/game/level/level_parts.h"
#include "src/game/lot/combo_gauge.h"

namespace vantaro {

std::shared_ptr<LevelScreens> MakeUiLevelScreens();
// The HUD's combo slots (ComboFillElement) for a lot's combo; nothing happens while the game has
// none.
std::shared_ptr<ComboGauge> MakeHudComboGauge();

}  // namespace vantaro
