#pragma once
// A theme's scenery for one environment kind ("Environments/env_<theme>_<environment>"): the
// ground, the kerbs along the roads of that kind, and trees, lamps and buildings wherever the
// roads and lots leave room. The roads and lots themselves belong to the level templates;
// every layout of an environment kind shares its roads, so the kerbs fit all of them.
#include <span>
#include <string>

#include "engine/assets/json.h"
#include "tools/level_gen/layout_description.h"
#include "tools/level_gen/themes.h"

namespace vantaro::level_gen {

struct EnvironmentKind {
  const char* key;  // the themes' environment key
  RoadShape road;
  bool farLane;
  // Challenge levels play their finale beyond the road at the lot's exit: nothing grows there.
  bool stage = false;
};

std::span<const EnvironmentKind> EnvironmentKinds();
const EnvironmentKind* FindEnvironmentKind(const std::string& key);

std::string EnvironmentTemplateName(const ThemeLook& theme, const EnvironmentKind& kind);
engine::Json MakeEnvironmentTemplate(const ThemeLook& theme, const EnvironmentKind& kind);

}  // namespace vantaro::level_gen
