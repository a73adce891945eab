#pragma once
// The level template of a layout ("Levels/<template>"): the level behaviour on its root, the
// level camera, the roads with their paths, spawn points and despawners, the bicycle lane, the
// lots with their cameras, exit paths, cars and exit detectors, the road and lot surfaces, and
// the first theme's scenery, which the level swaps for the selected theme's.
#include <string>

#include "engine/assets/json.h"
#include "tools/level_gen/layout_description.h"

namespace vantaro::level_gen {

// The lot car of each priority (its front car has the highest): the cars' own lot car
// template with that priority, since a nested template cannot change its fields.
constexpr int kMostLotCars = 10;
std::string LotCarTemplateName(int priority);
engine::Json MakeLotCarTemplate(const engine::Json& lotCar, int priority);

// Empty with `error` set when the layout cannot be built (a shaped road off its lot).
engine::Json MakeLevelTemplate(const LayoutSpec& layout, std::string& error);

}  // namespace vantaro::level_gen
