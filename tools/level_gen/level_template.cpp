/*
 * Builds the JSON scene of one level from its layout description. MakeLevelTemplate checks the
 * layout first, has the road and lots worked out as geometry, and then hangs the level component,
 * cameras, scenery, roads and lots under one root. The components find each other by path strings
 * such as "Lots/Lot0/Paths/Normal0", so a name given to an entity and the strings that refer to it
 * must change together. The helpers return finished JSON by value, which the caller moves into its
 * parent.
 */
#include "tools/level_gen/level_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/level_gen/challenge_props.h"
#include "tools/level_gen/environment_template.h"
#include "tools/level_gen/layout_geometry.h"
#include "tools/level_gen/scene_json.h"
#include "tools/level_gen/themes.h"

namespace vantaro::level_gen {
namespace {

using M = Measures;

const engine::Color kAsphalt{0.3f, 0.31f, 0.35f};
const engine::Color kLotAsphalt{0.38f, 0.39f, 0.43f};
const engine::Color kPaint{0.97f, 0.97f, 0.95f};
const engine::Color kBicycleLane{0.78f, 0.36f, 0.32f};
const engine::Color kSky{0.55f, 0.78f, 0.95f};
const engine::Color kComboColors[] = {
    {1.0f, 0.25f, 0.6f}, {1.0f, 0.8f, 0.15f}, {0.2f, 0.85f, 1.0f}};
const engine::Color kComboBarColor{1.0f, 0.95f, 0.85f};
const engine::Color kComboBarBack{0.12f, 0.12f, 0.16f};
// Across its road; the roads lie side by side (see the despawner in RoadEntity).
constexpr double kDespawnerWidth = 1.0;

Json Waypoints(const std::vector<engine::PathWaypoint>& waypoints) {
  Json list = Json::array();
  for (const engine::PathWaypoint& w : waypoints) {
    list.push_back({{"position", Vec(w.position)}, {"tangent", Vec(w.tangent)}});
  }
  return list;
}

// A looped road is written with one waypoint fewer than its track has: five points, the fifth
// lying on the first, become four and the "looped" flag. The tangent has to be copied before the
// last point is dropped, or the closing curve would lose its shape.
Json PathComponent(const Track& track, bool looped) {
  std::vector<engine::PathWaypoint> waypoints = track.Waypoints(0);
  if (looped) {
    // The loop closes by itself: its last point is its first, which takes the last one's
    // handle (the curve that comes round to it).
    waypoints.front().tangent = waypoints.back().tangent;
    waypoints.pop_back();
  }
  Json path = {{"type", "SplinePath"}, {"waypoints", Waypoints(waypoints)}};
  if (looped) path["looped"] = true;
  return path;
}

// The box stands on its entity's ground instead of being centred on it: a height of 2 gives a
// centre at 1 and a reach from 0 to 2.
Json TriggerBox(double width, double height, double length) {
  return {{"type", "BoxCollider"},
          {"isTrigger", true},
          {"center", Vec(0, height / 2, 0)},
          {"size", Vec(width, height, length)}};
}

// The traffic of a road: the road's traffic cars and collectables, on its own path between its
// spawn point and its despawner.
Json TrafficComponent(const std::string& road, bool looped, const LayoutSpec& layout) {
  // `road` is both the path's reference and the start of the spawn point's, so it must be the name
  // RoadEntity is given for the same road.
  Json traffic = {{"type", "TrafficController"},
                  {"collectableKeyTemplate", "Templates/Collectables/Key"},
                  {"collectableCoinTemplate", "Templates/Collectables/Coin"},
                  {"_collectableComboItemTemplate", "Templates/Collectables/ComboItem"},
                  {"carTemplates", Json::array({"Templates/Cars/TrafficCar"})},
                  {"trafficPath", road},
                  {"spawnPoint", road + "/SpawnPoint"}};
  // RoadEntity makes no Destroyer for a looped road, so naming one here would refer to an entity
  // that does not exist.
  if (!looped) traffic["destroyer"] = road + "/Destroyer";
  // The layout lists its pickup roads by entity name, "Road" or "SideRoad" as MakeLevelTemplate
  // passes them. The gap distribution is written only for a road on that list, and only if the
  // layout has one.
  if (std::find(layout.pickupRoads.begin(), layout.pickupRoads.end(), road) !=
      layout.pickupRoads.end()) {
    traffic["generateTrafficByDistribution"] = true;
    if (!layout.gapDistribution.is_null())
      traffic["_emptySpaceDistribution"] = layout.gapDistribution;
  }
  return traffic;
}

// Cyclists in runs of one or two, with gaps of two to five cyclists' room.
Json CyclistsComponent(const std::string& lane) {
  // The destroyer is named without a condition, unlike in TrafficComponent, so this fits only a
  // lane that RoadEntity builds as not looped.
  return {{"type", "BicycleTrafficController"},
          {"cyclistTemplates", Json::array({"Templates/Cyclists/Cyclist"})},
          {"cyclistFollowDistance", 0.8},
          {"pathFlowSpeed", 2.5},
          {"emptySpaceDistribution",
           Json::array({Json::array({2, 0}), Json::array({3, 0.45}), Json::array({5, 0.8})})},
          {"bicycleDistribution", Json::array({Json::array({1, 0}), Json::array({2, 0.7})})},
          {"bicyclePath", lane},
          {"spawnPoint", lane + "/SpawnPoint"},
          {"destroyer", lane + "/Destroyer"}};
}

// A road's path with its spawn point at the start and its despawner at the end (none for a
// closed road, whose traffic rides round for ever), and what rides it.
Json RoadEntity(const std::string& name, const Track& track, bool looped, const char* despawner,
                Json riders) {
  Json road = Entity(name);
  AddComponent(road, PathComponent(track, looped));
  AddComponent(road, std::move(riders));
  // Track positions are ground points with two coordinates: their y is the world's z, and the
  // height is written as 0.
  const GroundPose start = track.Start(), end = track.End();
  Json spawn = Entity("SpawnPoint");
  At(spawn, start.position.x, 0, start.position.y);
  Turned(spawn, 0, start.Yaw(), 0);
  AddChild(road, std::move(spawn));
  if (!looped) {
    Json destroyer = Entity("Destroyer");
    At(destroyer, end.position.x, 0, end.position.y);
    Turned(destroyer, 0, end.Yaw(), 0);
    // No wider than its own lane: the roads lie side by side, ending where the next one
    // starts, and a despawner reaching across took that road's cars as they were made.
    AddComponent(destroyer, TriggerBox(kDespawnerWidth, 2, 1));
    AddComponent(destroyer, {{"type", despawner}});
    AddChild(road, std::move(destroyer));
  }
  return road;
}

// The level camera and the lot cameras share this pose. The level camera takes the first lot's
// viewX, so it starts exactly where Lot0's own camera stands.
Json CameraPose(Json entity, double x) {
  At(entity, x, M::kCameraHeight, M::kCameraBack);
  Turned(entity, M::kCameraPitch, 0, 0);
  return entity;
}

Json RoadSurface(const RoadGeometry& road) {
  Shapes surface({{"Road/Asphalt", kAsphalt}, {"Road/Paint", kPaint}});
  // Offsets are measured across the main lane from its centre, with the far lane on the negative
  // side. The near edge is at 0.6; the far edge is at -0.6 for one lane and at -1.8 with a side
  // road.
  const double nearEdge = M::kLaneWidth / 2;
  const double farEdge = road.side ? -M::kLaneWidth * 1.5 : -M::kLaneWidth / 2;
  // One strip along the main track covers both lanes: with a side road its centre is at -0.6 and
  // its width 2.4, without one 0 and 1.2.
  surface.Strip(0, road.main, (nearEdge + farEdge) / 2, nearEdge - farEdge, 0, 0.02, 0.8);
  // The paint is lifted by 0.02, the asphalt's thickness, so it rests on top of it. Lifted less,
  // it would sink into the asphalt.
  surface.Strip(1, road.main, nearEdge - 0.08, 0.06, 0.02, 0.01, 0.8);
  surface.Strip(1, road.main, farEdge + 0.08, 0.06, 0.02, 0.01, 0.8);
  // The dashes run at -0.6, on the border between the two lanes.
  if (road.side) surface.Dashes(1, road.main, -M::kLaneWidth / 2, 0.08, 0.02, 0.7, 1.6);
  Json entity = Entity("RoadSurface");
  AddComponent(entity, surface.Component());
  return entity;
}

Json BicycleRoad(const Track& lane) {
  Shapes surface({{"Road/BicycleLane", kBicycleLane}, {"Road/Paint", kPaint}});
  // The strip's top is at 0.025, just over the 0.02 of the lot's exit lane, which it crosses on
  // the way to the road. With equal tops the two surfaces would lie in one plane there and
  // flicker. The dashes below start at that same 0.025.
  surface.Strip(0, lane, 0, M::kBicycleLaneWidth, 0.005, 0.02, 0.8);
  surface.Dashes(1, lane, 0, 0.06, 0.025, 0.4, 1.2);
  Json entity = Entity("BicycleRoad");
  AddComponent(entity, surface.Component());
  return entity;
}

Json LotSurface(const LotGeometry& lot) {
  Shapes surface({{"Lot/Asphalt", kLotAsphalt}, {"Road/Paint", kPaint}});
  // The pad under the queue, then the exit lane up to the road.
  surface.Strip(0, lot.queue.Part(0, lot.queue.Length()), 0, 1.5, 0, 0.02, 0.6);
  // The exit lane starts at z = -2.3 and runs 2.9 - 0.6 - 0.6 = 1.7 up the screen, so it ends at
  // -0.6, the near edge of the road's asphalt.
  Track exit({lot.join.x, M::kFrontSlotZ + 0.6}, {0, 1});
  exit.Line(-M::kFrontSlotZ - 0.6 - M::kLaneWidth / 2);
  surface.Strip(0, exit, 0, 1.5, 0, 0.02, 1);
  // A line across the queue between each two cars.
  for (size_t i = 0; i < lot.slots.size(); ++i) {
    // Slots are one pitch apart along the queue, so half a pitch more falls midway between two
    // cars: 0.925 behind the front slot, then 2.775. The yaw turns each line with the queue as it
    // bends.
    const GroundPose gap = lot.queue.At((i + 0.5) * M::kSlotPitch);
    surface.Box(1, gap.position.x, 0.02, gap.position.y, 1.3, 0.01, 0.07, gap.Yaw());
  }
  Json entity = Entity("Surface");
  AddComponent(entity, surface.Component());
  return entity;
}

// A lot's combo: the colours its cars and bar cycle through while it runs.
Json ComboComponent(const std::string& joinPath) {
  // `joinPath` must be the path of the entity that gets ComboBar as a child, since both the bar
  // and its fill are looked up below it.
  Json colors = Json::array();
  for (const engine::Color& c : kComboColors) colors.push_back(Rgba(c));
  return {{"type", "CarJoinComboBehaviour"},
          {"fillImage", joinPath + "/ComboBar/Fill"},
          {"comboFillElement", joinPath + "/ComboBar"},
          {"comboColors", colors},
          {"comboBarDefaultColor", Rgba(kComboBarColor)}};
}

// The combo's bar on the ground beside the exit lane, hidden until it holds some fill. Its
// fill grows from the left end: the fill's entity sits there and its box reaches right.
Json ComboBar() {
  constexpr double kLength = 1.4, kWidth = 0.2;
  Json bar = Entity("ComboBar");
  // The position is relative to the RoadJoin entity. The bar's back is 1.48 long, so it reaches
  // from -2.29 to -0.81 and stays just clear of the exit lane, whose edge is at -0.75.
  At(bar, -1.55, 0.03, -M::kStopBelowLane - 0.4);
  bar["active"] = false;
  Shapes back({{"Combo/BarBack", kComboBarBack}});
  back.Box(0, 0, 0, 0, kLength + 0.08, 0.015, kWidth + 0.08);
  AddComponent(bar, back.Component());
  Json fill = Entity("Fill");
  // The fill's origin is at the bar's left end, -0.7, and its box is centred 0.7 to the right of
  // that, so it covers 0 to 1.4 in its own space. Scaling the entity along x then moves only the
  // right end. The height of 0.016 puts it just over the back, whose top is at 0.015.
  At(fill, -kLength / 2, 0.016, 0);
  // The colour is given twice, the second time as the emission, so the fill's material also gets
  // an emissionColor.
  Shapes fillShape({{"Combo/BarFill", kComboBarColor, kComboBarColor}});
  fillShape.Box(0, kLength / 2, 0, 0, kLength, 0.015, kWidth);
  AddComponent(fill, fillShape.Component());
  AddChild(bar, std::move(fill));
  return bar;
}

// On a challenge layout the last slot holds the challenge car, whose way goes on to the goal,
// and the exit has a barrier.
Json LotEntity(const LotGeometry& lot, int index, int slotCount,
               const ChallengeKindLook* challenge) {
  // The references in this lot are full paths from the level's root, so they rely on the parent
  // entity being called "Lots" and on this index being the lot's place among its children.
  const std::string name = fmt::format("Lot{}", index);
  const std::string path = "Lots/" + name;
  Json entity = Entity(name);

  Json controller = {{"type", "ParkingLotController"},
                     {"lotCamera", path + "/Camera"},
                     {"roadJoinDetector", path + "/RoadJoin"}};
  // The three lists run in step: entry i of each belongs to slot i, with 0 at the front.
  Json normal = Json::array(), reverse = Json::array(), cars = Json::array();
  for (int i = 0; i < slotCount; ++i) {
    normal.push_back(fmt::format("{}/Paths/Normal{}", path, i));
    reverse.push_back(fmt::format("{}/Paths/Reverse{}", path, i));
    cars.push_back(fmt::format("{}/Cars/Car{}", path, i));
  }
  controller["_normalLotCarPaths"] = normal;
  controller["_reverseLotCarPaths"] = reverse;
  controller["comboMaterial"] = {{"name", name + "/Combo"}, {"color", Rgba({1.0f, 0.82f, 0.2f})}};
  controller["crashParticleTemplate"] = "Templates/Cars/CrashParticles";
  controller["_allCarsInTheLot"] = cars;
  // Besides the lists, the controller gets a single path of each kind, and these are the front
  // slot's.
  controller["_normalPath"] = path + "/Paths/Normal0";
  controller["_reversePath"] = path + "/Paths/Reverse0";
  controller["WaitingToJoinRoadDetector"] = path + "/WaitingToJoin";
  if (challenge) controller["shack"] = path + "/Shack";
  AddComponent(entity, std::move(controller));

  Json camera = CameraPose(Entity("Camera"), lot.viewX);
  AddComponent(camera, {{"type", "VirtualCamera"}, {"fieldOfView", 60}});
  AddChild(entity, std::move(camera));
  AddChild(entity, LotSurface(lot));

  // On a lot without a challenge this is -1, which no slot index equals, so the comparisons below
  // pick the ordinary paths and car templates, and `challenge` is not dereferenced.
  const int challengeSlot = challenge ? slotCount - 1 : -1;
  // The challenge car's way is made from its distance along the queue: in a lot of six it holds
  // slot 5, at 5 * 1.85 = 9.25. The same way is written as both its Normal and its Reverse path,
  // which keeps the lists full.
  const Track challengeWay =
      challenge ? ChallengeCarPath(lot, challengeSlot * M::kSlotPitch) : Track();
  Json paths = Entity("Paths");
  for (int i = 0; i < slotCount; ++i) {
    Json n = Entity(fmt::format("Normal{}", i));
    AddComponent(n, PathComponent(i == challengeSlot ? challengeWay : lot.normalPaths[i], false));
    AddChild(paths, std::move(n));
  }
  for (int i = 0; i < slotCount; ++i) {
    Json r = Entity(fmt::format("Reverse{}", i));
    AddComponent(r, PathComponent(i == challengeSlot ? challengeWay : lot.reversePaths[i], false));
    AddChild(paths, std::move(r));
  }
  AddChild(entity, std::move(paths));

  Json carsEntity = Entity("Cars");
  for (int i = 0; i < slotCount; ++i) {
    const GroundPose& slot = lot.slots[i];
    // Priorities fall from front to back: in a lot of six, slot 0 takes LotCar_6 and slot 5 takes
    // LotCar_1. On a challenge layout the last slot takes the challenge car's template in place of
    // LotCar_1.
    Json car = {{"name", fmt::format("Car{}", i)},
                {"template", i == challengeSlot ? ChallengeCarTemplateName(*challenge)
                                                : LotCarTemplateName(slotCount - i)},
                {"active", false}};
    At(car, slot.position.x, 0, slot.position.y);
    Turned(car, 0, slot.Yaw(), 0);
    AddChild(carsEntity, std::move(car));
  }
  AddChild(entity, std::move(carsEntity));

  Json join = Entity("RoadJoin");
  At(join, lot.join.x, 0, lot.join.y);
  AddComponent(join, {{"type", "RoadJoinDetector"},
                      {"carJoinIndicator", "Templates/Cars/CarJoinIndicator"},
                      {"carJoinComboBehaviour", path + "/RoadJoin"}});
  AddComponent(join, ComboComponent(path + "/RoadJoin"));
  // The trigger is 4 wide along the road but only one lane deep, so it reaches 0.6 to either side
  // of the lane's centre and does not extend into the far lane.
  AddComponent(join, TriggerBox(4, 1, M::kLaneWidth));
  AddChild(join, ComboBar());
  AddChild(entity, std::move(join));

  Json waiting = Entity("WaitingToJoin");
  // This box covers z from -2.1 to -0.9 and so ends short of the road's edge at -0.6, which keeps
  // it apart from the RoadJoin trigger.
  At(waiting, lot.join.x, 0, -M::kStopBelowLane);
  AddComponent(waiting, TriggerBox(1.2, 1, 1.2));
  AddComponent(waiting, {{"type", "WaitingToJoinRoadDetector"}});
  AddChild(entity, std::move(waiting));
  // Made under the same condition as the controller's "shack" reference above; one without the
  // other would leave a reference to nothing.
  if (challenge) AddChild(entity, ShackEntity(lot, path));
  return entity;
}

}  // namespace

// The name has no extension, as the scenes refer to templates that way; MakeAllFiles adds ".json"
// for the file.
std::string LotCarTemplateName(int priority) {
  return fmt::format("Templates/LotCars/LotCar_{}", priority);
}

// Works on a copy, so one loaded template serves every priority. Only the components on the
// template's root are searched, not those of its children, and one without a type is passed over.
Json MakeLotCarTemplate(const Json& lotCar, int priority) {
  Json car = lotCar;
  for (Json& component : car["components"]) {
    if (component.value("type", "") == "LotCarBehaviour") component["priority"] = priority;
  }
  return car;
}

// The checks come before any building, and each failure returns a null Json, which MakeAllFiles
// takes as the sign to stop. Messages start with the template's name, so the layout at fault can
// be found.
Json MakeLevelTemplate(const LayoutSpec& layout, std::string& error) {
  const EnvironmentKind* environment = FindEnvironmentKind(layout.environment);
  if (!environment) {
    error = layout.templateName + ": no environment kind \"" + layout.environment + "\"";
    return {};
  }
  // The scenery is chosen by the environment's name alone, so its road shape has to agree with the
  // layout's, or the scenery would be set around a different road.
  if (environment->road != layout.road) {
    error = layout.templateName + ": its road is not the one of environment \"" +
            layout.environment + "\"";
    return {};
  }
  const ChallengeKindLook* challenge = nullptr;
  if (layout.levelType == "Challenge") {
    challenge = FindChallengeKind(layout.challenge);
    // One lot is required because the challenge stage below is built from the first lot only. An
    // unknown kind has to stop here too, since `challenge` is the switch for the challenge parts
    // further on.
    if (!challenge || layout.lots.size() != 1 || layout.road != RoadShape::Straight) {
      error = layout.templateName +
              ": a challenge layout is one lot on a straight road, of a known kind";
      return {};
    }
  }
  for (const LotSpec& lot : layout.lots) {
    // The comparison is exact on purpose of the fixed shape: 1.6 in the description reads as the
    // same double as the constant, while 1.61 is refused.
    if (layout.road != RoadShape::Straight && lot.exitX != M::kShapedRoadExitX) {
      error = layout.templateName +
              ": a shaped road meets its lot only at x = " + fmt::format("{}", M::kShapedRoadExitX);
      return {};
    }
    // The upper limit matches the LotCar templates, which are made for priorities 1 to 10 only.
    // The lower one guarantees a slot 0, which the controller's single paths refer to.
    if (lot.slots < 1 || lot.slots > kMostLotCars) {
      error = layout.templateName + fmt::format(": a lot holds 1 to {} cars", kMostLotCars);
      return {};
    }
  }
  const RoadGeometry road = MakeRoad(layout.road, layout.sideRoad, layout.bicycleLane);
  std::vector<LotGeometry> lots;
  for (const LotSpec& lot : layout.lots) lots.push_back(MakeLot(lot));

  // The entity names used as references from here on, such as "Road", "SideRoad", "BicycleLane"
  // and "LevelCamera", must match those of the children added to the root further down.
  Json level = {{"type", "VantaroLevelBehaviour"}};
  Json lotRefs = Json::array();
  for (size_t i = 0; i < lots.size(); ++i) lotRefs.push_back(fmt::format("Lots/Lot{}", i));
  level["trafficController"] = "Road";
  level["parkingLotControllers"] = lotRefs;
  if (road.side) level["sideTrafficControllers"] = Json::array({"SideRoad"});
  if (road.bicycle) level["bicycleTrafficControllers"] = Json::array({"BicycleLane"});
  level["levelCamera"] = "LevelCamera";
  level["bicycleSpeed"] = 4;
  if (layout.bicycleLane) level["_bicycleRoadParent"] = "BicycleRoad";
  level["_layoutType"] = layout.layoutName;
  level["levelType"] = layout.levelType;
  // These two fields depend on the layout naming a challenge, whereas `challenge` is set only when
  // the level type is "Challenge".
  if (!layout.challenge.empty()) {
    level["_challengeLevelType"] = layout.challenge;
    level["_challengeTime"] = Tidy(layout.challengeTime);
  }
  if (challenge) level["_skybox"] = "Sky_Dusk";
  Json root = Json::object();
  // This must stay the first component on the root, because the challenge stage at the end fetches
  // it by index 0.
  AddComponent(root, std::move(level));

  Json camera = CameraPose(Entity("LevelCamera"), lots.front().viewX);
  camera["tag"] = "MainCamera";
  AddComponent(camera, {{"type", "Camera"}, {"fieldOfView", 60}, {"backgroundColor", Rgba(kSky)}});
  AddComponent(camera, {{"type", "CameraBrain"},
                        {"defaultBlend", {{"style", "EaseInOut"}, {"seconds", 1.2}}}});
  AddComponent(camera, {{"type", "FlipCamera"}});
  AddChild(root, std::move(camera));

  Json sun = Entity("Sun");
  Turned(sun, 50, -30, 0);
  AddComponent(sun, {{"type", "Light"}, {"color", Rgba({1.0f, 0.97f, 0.9f})}, {"intensity", 1}});
  AddChild(root, std::move(sun));

  Json environmentParent = Entity("EnvironmentParentObject");
  // The name comes from the same function that MakeAllFiles uses for the scenery files, so the
  // reference and the file agree.
  AddChild(
      environmentParent,
      {{"name", "EnvironmentObjects"},
       {"template", "Environments/" + EnvironmentTemplateName(Themes().front(), *environment)}});
  AddChild(root, std::move(environmentParent));

  AddChild(root, RoadSurface(road));
  // The looped flag goes to both calls: RoadEntity leaves out the despawner and TrafficComponent
  // the reference to it. Different values would break that pairing. The side road and the bicycle
  // lane pass false.
  AddChild(root, RoadEntity("Road", road.main, road.looped, "CarDespawnerBehaviour",
                            TrafficComponent("Road", road.looped, layout)));
  if (road.side) {
    AddChild(root, RoadEntity("SideRoad", *road.side, false, "CarDespawnerBehaviour",
                              TrafficComponent("SideRoad", false, layout)));
  }
  if (road.bicycle) {
    AddChild(root, BicycleRoad(*road.bicycle));
    AddChild(root, RoadEntity("BicycleLane", *road.bicycle, false, "BicycleDespawnerBehaviour",
                              CyclistsComponent("BicycleLane")));
  }

  Json lotsEntity = Entity("Lots");
  // `lots` was filled in the order of layout.lots, so index i means the same lot in both and also
  // gives the name "Lot{i}" used in the references.
  for (size_t i = 0; i < lots.size(); ++i) {
    AddChild(lotsEntity, LotEntity(lots[i], static_cast<int>(i), layout.lots[i].slots, challenge));
  }
  AddChild(root, std::move(lotsEntity));
  // `level` was moved into the root earlier and is empty by now, so the stage is handed the stored
  // component instead.
  if (challenge) AddChallengeStage(root, root["components"][0], layout, lots.front());
  return root;
}

}  // namespace vantaro::level_gen
