#pragma once
// The visual template of the player's selected car, as the car records name it: what the lots'
// cars and the road's traffic show. Empty (with the reason logged for a missing record) when no
// car is selected or the records are not loaded.
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

namespace vantaro {

engine::Asset<engine::Template> SelectedCarVisual();

}  // namespace vantaro
