#pragma once
// The short description of a layout the level tool builds a level template from, as
// tools/level_gen/layouts.json writes it:
//
//   {"template": "two_lots", "layout": "twin_lots_layout", "environment": "default",
//    "levelType": "Default", "road": "Straight", "sideRoad": true, "bicycleLane": true,
//    "lots": [{"slots": 8, "exitX": -1.8, "queueSide": "Left"}, ...]}
//
// Challenge layouts add "challenge" (the kind) and "challengeTime" (seconds). "pickupRoads"
// names the roads ("Road", "SideRoad") whose traffic comes in runs drawn from the level's
// distributions, so their gaps carry coins, combo items and keys; "gapDistribution" is those
// roads' own gap distribution, which only a bonus level keeps (the others take the level's).
#include <string>
#include <vector>

#include "engine/assets/json.h"

namespace vantaro::level_gen {

enum class RoadShape { Straight, Dip, Loop };

struct LotSpec {
  int slots = 0;
  double exitX = 0;    // where its exit lane meets the road
  int queueSide = -1;  // the queue winds back on this side of the exit lane: -1 left, +1 right
};

struct LayoutSpec {
  std::string templateName;  // the level template, "Levels/<templateName>"
  std::string layoutName;    // the catalog's layout
  std::string environment;   // the themes' scenery kind
  std::string levelType;     // "Default", "Bonus" or "Challenge"
  std::string challenge;     // "Police", "FireTruck" or "Ambulance" (challenge layouts)
  double challengeTime = 0;
  RoadShape road = RoadShape::Straight;
  bool sideRoad = false;
  bool bicycleLane = false;
  std::vector<LotSpec> lots;
  std::vector<std::string> pickupRoads;
  engine::Json gapDistribution;  // null: none
};

// Empty, with `error` naming the layout and the field, when the description is malformed.
std::vector<LayoutSpec> ParseLayouts(const engine::Json& json, std::string& error);

}  // namespace vantaro::level_gen
