/*
 * Builds one scenery template as an entity tree: ground, kerbs and lamps that follow the main lane
 * from MakeRoad, then trees and buildings on a jittered grid. Grid points too close to the road,
 * in the lots or on a challenge stage stay empty. One Scatter, seeded from the template's name,
 * supplies all the randomness, so adding, removing or moving a draw changes everything placed
 * after it.
 */
#include "tools/level_gen/environment_template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "tools/level_gen/layout_geometry.h"
#include "tools/level_gen/scene_json.h"

namespace vantaro::level_gen {
namespace {

using M = Measures;

// The same scatter on every machine: a plain linear congruential generator.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : _state(seed * 2654435761u + 1) {}
  // Unsigned overflow wraps by definition, which the generator relies on. The low 8 bits, the
  // least random ones, are dropped; the other 24 are divided by 2^24, so the result stays below 1.
  double Next() {  // [0, 1)
    _state = _state * 1664525u + 1013904223u;
    return (_state >> 8) / 16777216.0;
  }
  double Between(double a, double b) { return a + (b - a) * Next(); }

 private:
  std::uint32_t _state;
};

// FNV-1a, written out because std::hash may differ between libraries. Reading the bytes as
// unsigned keeps the result independent of the sign of char.
std::uint32_t Seed(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Where the lots of every layout sit, kept free of props.
constexpr double kLotsLeft = -7.5, kLotsRight = 7.5, kLotsBottom = -12.5, kLotsTop = -1.7;
// The ground the camera can see.
constexpr double kLeft = -15, kRight = 15, kBottom = -14, kTop = 24;
// With a jitter of up to 0.8 either way, neighbours in a row stay at least 3 - 1.6 = 1.4 apart.
constexpr double kCell = 3.0;
constexpr double kGroundBeyondTop = 40;

// Measures to the sample points, not to the line between them, so the samples must lie close
// together. With no samples the result is 1e9, which passes as far from any road.
double DistanceTo(const std::vector<GroundPose>& samples, Ground point) {
  double best = 1e9;
  for (const GroundPose& s : samples) best = std::min(best, glm::length(s.position - point));
  return best;
}

// The challenge stage beyond the road (challenge_props.h), where the finale's props stand.
constexpr double kStageLeft = -4.5, kStageRight = 5.5, kStageBottom = 1.5, kStageTop = 8.5;

// A Ground's y is the template's z; the height is not part of it.
bool OnStage(Ground p) {
  return p.x > kStageLeft && p.x < kStageRight && p.y > kStageBottom && p.y < kStageTop;
}

bool InLots(Ground p, double margin) {
  return p.x > kLotsLeft - margin && p.x < kLotsRight + margin && p.y > kLotsBottom - margin &&
         p.y < kLotsTop + margin;
}

// The material numbers follow the order of the `trees` list in MakeEnvironmentTemplate: 0 foliage,
// 1 tip, 2 trunk. Heights are those of a part's underside, so at scale 1 the pine's lower box ends
// at 0.35 + 0.6 = 0.95, where the upper one starts.
void AddTree(Shapes& trees, const ThemeLook& theme, Ground at, double scale, double yaw) {
  const double x = at.x, z = at.y, s = scale;
  switch (theme.trees) {
    case TreeStyle::Round:
      trees.Cylinder(2, x, 0, z, 0.25 * s, 0.6 * s, 6);
      trees.RoundedBox(0, x, 0.45 * s, z, 1.1 * s, 1.0 * s, 1.1 * s, 0.25 * s, yaw);
      break;
    case TreeStyle::Pine:
      trees.Cylinder(2, x, 0, z, 0.2 * s, 0.4 * s, 6);
      trees.Box(0, x, 0.35 * s, z, 1.2 * s, 0.6 * s, 1.2 * s, yaw + 45);
      trees.Box(1, x, 0.95 * s, z, 0.7 * s, 0.55 * s, 0.7 * s, yaw);
      break;
    case TreeStyle::Cactus:
      trees.Cylinder(0, x, 0, z, 0.35 * s, 1.3 * s, 8);
      trees.Box(0, x - 0.35 * s, 0.5 * s, z, 0.15 * s, 0.5 * s, 0.15 * s, yaw);
      trees.Box(0, x + 0.33 * s, 0.75 * s, z, 0.13 * s, 0.4 * s, 0.13 * s, yaw);
      trees.Cylinder(1, x, 1.3 * s, z, 0.2 * s, 0.1 * s, 6);
      break;
  }
}

void AddBuilding(Shapes& buildings, Scatter& scatter, Ground at, double tallest, double yaw) {
  const double width = scatter.Between(2.0, 3.0), depth = scatter.Between(2.0, 2.8);
  const double height = scatter.Between(1.6, tallest);
  const int wall = scatter.Next() < 0.5 ? 0 : 1;
  buildings.Box(wall, at.x, 0, at.y, width, height, depth, yaw);
  buildings.Box(2, at.x, height, at.y, width + 0.2, 0.25, depth + 0.2, yaw);
  // A door towards the road.
  const GroundPose facing{at, {std::sin(yaw * 0.0174533), std::cos(yaw * 0.0174533)}};
  // The door is on the side opposite the heading. At yaw 0 and depth 2.4 its centre is 1.22
  // towards smaller z, just outside the wall, so it is not hidden in it.
  const Ground door = at - facing.heading * (depth / 2 + 0.02);
  buildings.Box(3, door.x, 0, door.y, 0.5, 0.8, 0.06, yaw);
}

}  // namespace

// The table is static, so the span and the pointers from FindEnvironmentKind stay valid.
std::span<const EnvironmentKind> EnvironmentKinds() {
  static const EnvironmentKind kKinds[] = {
      {"default", RoadShape::Straight, true},
      {"unique", RoadShape::Dip, true},
      {"loop", RoadShape::Loop, false},
      {"challenge", RoadShape::Straight, true, /*stage=*/true},
  };
  return kKinds;
}

const EnvironmentKind* FindEnvironmentKind(const std::string& key) {
  for (const EnvironmentKind& kind : EnvironmentKinds()) {
    if (key == kind.key) return &kind;
  }
  return nullptr;
}

// The name also seeds the scatter, so renaming a theme or kind moves its props.
std::string EnvironmentTemplateName(const ThemeLook& theme, const EnvironmentKind& kind) {
  return std::string("env_") + theme.key + "_" + kind.key;
}

engine::Json MakeEnvironmentTemplate(const ThemeLook& theme, const EnvironmentKind& kind) {
  const std::string prefix = std::string("Env/") + theme.key + "/";
  const RoadGeometry road = MakeRoad(kind.road, kind.farLane, false);
  Json root = Json::object();

  // The box's top face lies at height 0. It runs from z -24 to 74 and from x -40 to 40.
  Shapes ground({{prefix + "Ground", theme.ground}});
  // Reaching well past the far props: a loop's camera sees further up the screen than the
  // props' stretch, and the sky must not show as a strip above the ground.
  ground.Box(0, 0, -0.1, (kBottom + kTop) / 2 + kGroundBeyondTop / 2, 2 * (kRight - kLeft) + 20,
             0.1, kTop - kBottom + 20 + kGroundBeyondTop);
  AddComponent(AddChild(root, Entity("Ground")), ground.Component());

  // Kerbs just outside the asphalt: the near edge (the lot's side) and the far one.
  const double farEdge = kind.farLane ? -(M::kLaneWidth * 1.5 + 0.1) : -(M::kLaneWidth / 2 + 0.1);
  // Offsets count from the main lane's centre, positive towards the lot. The far edge is therefore
  // negative: half a lane out, or one and a half with a far lane.
  const double nearEdge = M::kLaneWidth / 2 + 0.1;
  Shapes kerbs({{prefix + "Kerb", theme.kerb}});
  for (double offset : {nearEdge, farEdge}) kerbs.Strip(0, road.main, offset, 0.2, 0, 0.12, 0.8);
  AddComponent(AddChild(root, Entity("Kerbs")), kerbs.Component());

  const std::vector<GroundPose> roadSamples = road.main.Samples(0.5);
  // Distances are taken from the main lane alone. The kinds that use 3.2 also have a far lane
  // beside it, which the loop lacks.
  const double roadClearance = road.looped ? 2.0 : 3.2;
  Scatter scatter(Seed(EnvironmentTemplateName(theme, kind)));

  Shapes lamps({{prefix + "LampPole", {0.25f, 0.27f, 0.3f}},
                {prefix + "LampLight", {1.0f, 0.95f, 0.75f}, {1.0f, 0.9f, 0.6f}}});
  const double lampOffset = farEdge - 0.5;
  const Track lampLine = road.main.Offset(lampOffset);
  for (double at = 3; at < lampLine.Length(); at += 6.5) {
    const GroundPose pose = lampLine.At(at);
    if (pose.position.x < kLeft || pose.position.x > kRight) continue;
    if (kind.stage && OnStage(pose.position)) continue;
    lamps.Cylinder(0, pose.position.x, 0, pose.position.y, 0.08, 1.8, 6);
    lamps.Box(1, pose.position.x, 1.75, pose.position.y, 0.3, 0.08, 0.18, pose.Yaw());
  }
  AddComponent(AddChild(root, Entity("Lamps")), lamps.Component());

  Shapes trees({{prefix + "Foliage", theme.foliage},
                {prefix + "FoliageTip", theme.foliageTip},
                {prefix + "Trunk", theme.trunk}});
  Shapes buildings({{prefix + "WallA", theme.wallA},
                    {prefix + "WallB", theme.wallB},
                    {prefix + "Roof", theme.roof},
                    {prefix + "Door", {0.35f, 0.25f, 0.2f}}});
  // Two rows give a band of 11, from z 5 to 16. No rows give 0, so no point counts as behind the
  // road.
  const double buildingBand = theme.buildingRows == 0 ? 0 : 4.0 + 3.5 * theme.buildingRows;
  const double tallest = theme.buildingRows >= 3 ? 7.5 : 3.2;
  for (double cz = kBottom + kCell / 2; cz < kTop; cz += kCell) {
    for (double cx = kLeft + kCell / 2; cx < kRight; cx += kCell) {
      // Braces evaluate from left to right, so x is drawn before z. These draws and the roll come
      // before the tests, so a skipped cell uses them up too.
      const Ground at{cx + scatter.Between(-0.8, 0.8), cz + scatter.Between(-0.8, 0.8)};
      const double roll = scatter.Next();
      const double distance = DistanceTo(roadSamples, at);
      if (InLots(at, 0.8) || distance < roadClearance) continue;
      if (kind.stage && OnStage(at)) continue;
      // Buildings stand behind the road, facing it, where the camera sees them whole.
      const bool behindRoad = at.y > 5 && at.y < 5 + buildingBand && distance > 4.5;
      // One roll decides both. With a tree share of 0.3, a point behind the road gets a building
      // below 0.55 and a tree from there to 0.7; elsewhere it gets a tree below 0.3.
      if (behindRoad && roll < 0.55) {
        AddBuilding(buildings, scatter, at, tallest, 0);
      } else if (roll < theme.treeShare || (behindRoad && roll < 0.55 + theme.treeShare / 2)) {
        AddTree(trees, theme, at, scatter.Between(0.8, 1.25), scatter.Between(0, 90));
      }
    }
  }
  if (!trees.Empty()) AddComponent(AddChild(root, Entity("Trees")), trees.Component());
  if (!buildings.Empty()) AddComponent(AddChild(root, Entity("Buildings")), buildings.Component());
  return root;
}

}  // namespace vantaro::level_gen
