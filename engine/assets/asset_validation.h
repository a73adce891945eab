#pragma once
// Loads every asset of every kind that names its folders (templates under Levels/ and
// Templates/, records under Records/, and whatever other kinds register) and collects each
// one that fails. What `vantaro validate` runs.
#include <vector>

#include "engine/assets/asset_error.h"

namespace engine {

struct ValidationReport {
  int checked = 0;                   // assets tried
  std::vector<AssetError> problems;  // one per asset that failed, in name order
};

// Everything under AssetDatabase::Root(); a missing folder is itself a problem.
ValidationReport ValidateAssets();

}  // namespace engine
