#pragma once
// Every icon at once, each over its car's name, drawn by the UI's own images from the sprites
// just written: what a screen of the game finds under those names.
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/platform/window.h"

namespace car_icons {

struct SheetEntry {
  std::string carName;
  std::string sprite;
};

// Resizes the window to the sheet, draws it and writes it to the PNG. False (logged) when the
// file cannot be written.
bool WriteContactSheet(engine::Runtime& runtime, engine::Window& window,
                       const std::vector<SheetEntry>& entries, const std::string& png);

}  // namespace car_icons
