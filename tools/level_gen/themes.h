#pragma once
// The look of each theme: its ground, road edge and prop colours and the kind of trees it grows.
// The key is the one the theme catalog's scenery names use ("env_<key>_<environment>").
#include <span>
#include <string>

#include "engine/core/math.h"

namespace vantaro::level_gen {

enum class TreeStyle { Round, Pine, Cactus };

struct ThemeLook {
  const char* key;
  engine::Color ground;
  engine::Color kerb;
  engine::Color foliage;
  engine::Color foliageTip;  // pine snow, round highlights, cactus flowers
  engine::Color trunk;
  engine::Color wallA;
  engine::Color wallB;
  engine::Color roof;
  TreeStyle trees;
  double treeShare;  // how much of the free ground grows trees rather than stays open
  int buildingRows;  // rows of buildings behind the road
};

std::span<const ThemeLook> Themes();

}  // namespace vantaro::level_gen
