#pragma once
// Whether every level the game can be asked to play would load and initialise: what
// `vantaro validate` adds to its check of the files one by one. For each layout of the level
// catalog the game's config names: a template is named, loads, has a level behaviour on its
// root; each of the layout's level records is in range and its car counts fit the template's
// lots. Then every name of the level lists (the designer's and the built-in remote order)
// names a level of the catalog.
//
// The templates are built dormant, under an inactive holder in a runtime of the check's own:
// nothing wakes, so no service, store or window is needed.
#include <vector>

#include "engine/assets/asset_error.h"

namespace vantaro {

// One problem a level, each naming the file (and the layout or level) to fix.
std::vector<engine::AssetError> CheckLevelCatalog();

}  // namespace vantaro
