/*
 * Turns the layouts JSON into LayoutSpec values, all or nothing. ParseLayout and its helpers
 * report a problem by throwing; ParseLayouts catches it, adds the template's name to the message
 * and returns an empty list, dropping the layouts already read.
 */
#include "tools/level_gen/layout_description.h"

#include <map>
#include <stdexcept>

namespace vantaro::level_gen {
namespace {

const std::map<std::string, RoadShape> kRoadShapes = {
    {"Straight", RoadShape::Straight}, {"Dip", RoadShape::Dip}, {"Loop", RoadShape::Loop}};
// The sign is used in arithmetic: MakeLot multiplies the turn radius by it to find `viewX`.
const std::map<std::string, int> kQueueSides = {{"Left", -1}, {"Right", 1}};

// A missing field is named in the error. A value of the wrong type throws from the JSON library
// instead, and ParseLayouts catches that too.
template <class T>
T Field(const engine::Json& object, const char* name) {
  if (!object.contains(name)) throw std::invalid_argument(std::string("no \"") + name + "\"");
  return object.at(name).get<T>();
}

template <class T>
T Named(const std::map<std::string, T>& names, const std::string& name, const char* what) {
  auto it = names.find(name);
  if (it == names.end())
    throw std::invalid_argument(std::string(what) + " \"" + name + "\" is unknown");
  return it->second;
}

LayoutSpec ParseLayout(const engine::Json& json) {
  LayoutSpec layout;
  layout.templateName = Field<std::string>(json, "template");
  layout.layoutName = Field<std::string>(json, "layout");
  layout.environment = Field<std::string>(json, "environment");
  layout.levelType = Field<std::string>(json, "levelType");
  // The challenge fields are required for this type and not read for the others.
  if (layout.levelType == "Challenge") {
    layout.challenge = Field<std::string>(json, "challenge");
    layout.challengeTime = Field<double>(json, "challengeTime");
  }
  layout.road = Named(kRoadShapes, Field<std::string>(json, "road"), "road");
  layout.sideRoad = Field<bool>(json, "sideRoad");
  layout.bicycleLane = Field<bool>(json, "bicycleLane");
  for (const engine::Json& lot : Field<engine::Json>(json, "lots")) {
    layout.lots.push_back({Field<int>(lot, "slots"), Field<double>(lot, "exitX"),
                           Named(kQueueSides, Field<std::string>(lot, "queueSide"), "queueSide")});
  }
  if (layout.lots.empty()) throw std::invalid_argument("no lot");
  if (json.contains("pickupRoads")) {
    for (const engine::Json& road : Field<engine::Json>(json, "pickupRoads")) {
      const std::string name = road.get<std::string>();
      // Needs `road` and `sideRoad` to be parsed already. "SideRoad" passes only if the layout has
      // one; "Road" passes here but is refused below on a loop.
      if (name != "Road" && (name != "SideRoad" || !layout.sideRoad)) {
        throw std::invalid_argument("pickupRoads names no road of the layout: \"" + name + "\"");
      }
      if (name == "Road" && layout.road == RoadShape::Loop) {
        throw std::invalid_argument(
            "a closed road is filled once from its pattern; it takes no pickupRoads");
      }
      layout.pickupRoads.push_back(name);
    }
  }
  if (json.contains("gapDistribution")) layout.gapDistribution = json.at("gapDistribution");
  return layout;
}

}  // namespace

// `error` is written only on failure, so an empty "layouts" list returns no layouts and leaves it
// as it was.
std::vector<LayoutSpec> ParseLayouts(const engine::Json& json, std::string& error) {
  std::vector<LayoutSpec> layouts;
  if (!json.contains("layouts") || !json.at("layouts").is_array()) {
    error = "layouts: expected a \"layouts\" list";
    return {};
  }
  for (const engine::Json& entry : json.at("layouts")) {
    try {
      layouts.push_back(ParseLayout(entry));
    } catch (const std::exception& e) {
      // dump() is used because the template may itself be of the wrong type, and it can print any
      // value.
      error = "layout " +
              (entry.contains("template") ? entry.at("template").dump() : std::string("?")) + ": " +
              e.what();
      return {};
    }
  }
  return layouts;
}

}  // namespace vantaro::level_gen
