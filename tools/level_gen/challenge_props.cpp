/*
 * Builds the JSON for the challenge stages of a level: the special cars and their models, the goal
 * with its props, and the barrier shack. A layout's challenge key is looked up in one table of
 * kinds, and that row then supplies the model name, paints and siren colours used by the builders.
 * Entities are put together from small helpers and attached by value, so each is finished before
 * it is moved into its parent. Behaviours refer to other entities by path text from the template's
 * root, so an entity's name, its place in the tree and the paths naming it must change together.
 */
#include "tools/level_gen/challenge_props.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/level_gen/scene_json.h"

namespace vantaro::level_gen {
namespace {

using M = Measures;
using C = ChallengeMeasures;

const engine::Color kGlass{0.5f, 0.72f, 0.9f};
const engine::Color kTyre{0.12f, 0.12f, 0.14f};
const engine::Color kBlack{0.1f, 0.11f, 0.13f};
const engine::Color kWhite{0.96f, 0.96f, 0.97f};
const engine::Color kRed{0.86f, 0.12f, 0.12f};
const engine::Color kBlue{0.12f, 0.35f, 0.95f};
const engine::Color kGoalPaint{1.0f, 0.82f, 0.15f};

// Each row gives the key, the model name, the body and trim paints, then the two siren colours.
// The key must equal the layout's challenge text and is also compared by name in the builders
// below, so a new row needs its own branches there or it takes the ambulance's shape and the
// hospital's props.
constexpr ChallengeKindLook kKinds[] = {
    {"Police", "PoliceCar_01", kWhite, kBlack, kRed, kBlue},
    {"FireTruck", "FireTruck_01", kRed, kWhite, kRed, {1.0f, 0.55f, 0.1f}},
    {"Ambulance", "Ambulance_01", kWhite, kRed, kRed, kBlue},
};

// How high each model's siren sits.
double SirenHeight(const ChallengeKindLook& kind) {
  // The key is a plain char pointer, so it is wrapped in a string to compare the text and not the
  // address. The heights follow the roofs: the fire truck's cab ends at 0.4 + 0.5 / 2 = 0.65, and
  // its lamps, 0.08 high about 0.7, start at 0.66.
  if (std::string(kind.key) == "FireTruck") return 0.7;
  if (std::string(kind.key) == "Ambulance") return 0.79;
  return 0.76;
}

// One part of a car model, written the way the car visuals are.
Json Part(const char* shape, Json size, Json position, int material, Json rotation = nullptr,
          double bevel = 0) {
  // Rotation and bevel are written only when given, which leaves the loader's own defaults in
  // force otherwise. The position is the part's centre, unlike the y passed to Shapes further
  // down, which is the underside.
  Json part = {{"shape", shape}, {"size", std::move(size)}, {"position", std::move(position)}};
  if (!rotation.is_null()) part["rotation"] = std::move(rotation);
  if (bevel > 0) part["bevel"] = Tidy(bevel);
  if (std::string(shape) == "Cylinder") part["segments"] = 8;
  part["material"] = material;
  return part;
}

// A quarter turn about z lays the cylinder's axis across the car. The centre height of 0.15 is
// half the 0.3 diameter, so the tyres just touch the ground at y 0.
void AddWheels(Json& parts, double front, double back, int tyre) {
  for (double x : {-0.37, 0.37}) {
    for (double z : {front, back}) {
      parts.push_back(Part("Cylinder", Vec(0.3, 0.14, 0), Vec(x, 0.15, z), tyre, Vec(0, 0, 90)));
    }
  }
}

// Paints: 0 body, 1 glass, 2 tyre, 3 trim, 4 detail.
Json ModelParts(const ChallengeKindLook& kind) {
  // The paint numbers are indices into the materials array that MakeChallengeCarVisual writes, so
  // the two orders must stay the same. The front of the car is towards +z.
  Json p = Json::array();
  const std::string key = kind.key;
  if (key == "Police") {
    p.push_back(Part("RoundedBox", Vec(0.8, 0.32, 1.5), Vec(0, 0.31, 0), 0, nullptr, 0.1));
    p.push_back(Part("Box", Vec(0.82, 0.16, 0.72), Vec(0, 0.3, -0.02), 3));  // black doors
    p.push_back(Part("Box", Vec(0.7, 0.02, 0.42), Vec(0, 0.48, 0.52), 3));   // black hood
    p.push_back(Part("RoundedBox", Vec(0.68, 0.28, 0.8), Vec(0, 0.56, -0.05), 0, nullptr, 0.1));
    p.push_back(Part("RoundedBox", Vec(0.7, 0.17, 0.72), Vec(0, 0.58, -0.05), 1, nullptr, 0.06));
    p.push_back(Part("Box", Vec(0.52, 0.05, 0.16), Vec(0, 0.72, -0.05), 3));  // light bar base
    p.push_back(Part("Box", Vec(0.74, 0.08, 0.08), Vec(0, 0.24, 0.76), 4));   // push bar
    AddWheels(p, 0.48, -0.48, 2);
  } else if (key == "FireTruck") {
    p.push_back(
        Part("RoundedBox", Vec(0.8, 0.5, 0.46), Vec(0, 0.4, 0.5), 0, nullptr, 0.08));  // cab
    p.push_back(Part("Box", Vec(0.66, 0.16, 0.04), Vec(0, 0.52, 0.74), 1));            // windscreen
    p.push_back(Part("Box", Vec(0.82, 0.14, 0.3), Vec(0, 0.52, 0.52), 1));   // side windows
    p.push_back(Part("Box", Vec(0.8, 0.46, 1.0), Vec(0, 0.38, -0.25), 0));   // body
    p.push_back(Part("Box", Vec(0.82, 0.06, 1.46), Vec(0, 0.3, -0.02), 3));  // white band
    p.push_back(Part("Box", Vec(0.78, 0.08, 0.08), Vec(0, 0.22, 0.75), 4));  // bumper
    for (double x : {-0.18, 0.18})
      p.push_back(Part("Box", Vec(0.05, 0.05, 1.1), Vec(x, 0.64, -0.25), 4));
    // The six rungs run from z -0.75 to -0.75 + 0.2 * 5 = 0.25, inside the rails, which reach from
    // -0.8 to 0.3. Their 0.36 width is the distance between the rails at x -0.18 and 0.18.
    for (int i = 0; i < 6; ++i) {
      p.push_back(Part("Box", Vec(0.36, 0.03, 0.04), Vec(0, 0.64, -0.75 + 0.2 * i), 4));  // rungs
    }
    p.push_back(Part("Cylinder", Vec(0.14, 0.2, 0), Vec(0.32, 0.38, -0.76), 4,
                     Vec(90, 0, 0)));  // hose reel
    AddWheels(p, 0.5, -0.5, 2);
  } else {
    p.push_back(
        Part("RoundedBox", Vec(0.78, 0.34, 0.46), Vec(0, 0.32, 0.52), 0, nullptr, 0.08));  // cab
    p.push_back(Part("Box", Vec(0.64, 0.14, 0.04), Vec(0, 0.44, 0.74), 1));  // windscreen
    p.push_back(Part("RoundedBox", Vec(0.8, 0.6, 1.04), Vec(0, 0.45, -0.22), 0, nullptr,
                     0.05));                                                   // box body
    p.push_back(Part("Box", Vec(0.82, 0.07, 1.5), Vec(0, 0.34, -0.01), 3));    // red band
    // The box body's roof is at 0.45 + 0.3 = 0.75 and the cross spans 0.749 to 0.761, so it stands
    // just proud of the roof and the two surfaces do not flicker through each other. The side
    // crosses do the same at x 0.405 against a wall at 0.4.
    p.push_back(Part("Box", Vec(0.4, 0.012, 0.12), Vec(0, 0.755, -0.22), 3));  // roof cross
    p.push_back(Part("Box", Vec(0.12, 0.012, 0.4), Vec(0, 0.755, -0.22), 3));
    for (double x : {-0.405, 0.405}) {  // side crosses
      p.push_back(Part("Box", Vec(0.012, 0.26, 0.08), Vec(x, 0.55, -0.3), 3));
      p.push_back(Part("Box", Vec(0.012, 0.08, 0.26), Vec(x, 0.55, -0.3), 3));
    }
    p.push_back(Part("Box", Vec(0.74, 0.08, 0.08), Vec(0, 0.22, 0.76), 4));  // bumper
    AddWheels(p, 0.5, -0.5, 2);
  }
  return p;
}

// The emission pointer is read before returning and not kept, so callers may pass the address of a
// local colour. Null means no emission entry at all, and castsShadows is written only to switch
// shadows off.
Json Material(const std::string& name, const engine::Color& color, bool shadows = true,
              const engine::Color* emission = nullptr) {
  Json m = {{"name", name}, {"color", Rgba(color)}};
  if (emission) m["emissionColor"] = Rgba(*emission);
  if (!shadows) m["castsShadows"] = false;
  return m;
}

// The lamp glows in its own colour and casts no shadow. The inactive state is set on the whole
// entity, so a dark lamp is not drawn at all.
Json Lamp(const std::string& name, const std::string& material, double x,
          const engine::Color& color, bool active) {
  Json lamp = Entity(name);
  At(lamp, x, 0, 0);
  if (!active) lamp["active"] = false;
  AddComponent(lamp,
               {{"type", "ProceduralMesh"},
                {"materials", Json::array({Material(material, color, false, &color)})},
                {"parts", Json::array({{{"shape", "Box"}, {"size", Vec(0.22, 0.08, 0.13)}}})}});
  return lamp;
}

// The kind's two lamps flashing in turn, `path` being the siren's own from the template's root.
Json Siren(const std::string& name, double y, const ChallengeKindLook& kind,
           const std::string& path) {
  // The path must be where the caller will attach this entity, since it is not worked out from the
  // tree: "Siren" on a challenge car gives "Siren/Left", while the backup car passes
  // "Goal/Backup/Lights". One lamp starts lit and the other dark, so the pair begins in opposite
  // states.
  Json siren = Entity(name);
  At(siren, 0, y, -0.05);
  AddComponent(siren, {{"type", "SirenBehaviour"},
                       {"firstLight", path + "/Left"},
                       {"secondLight", path + "/Right"},
                       {"sirenIntervalTime", 0.25}});
  const std::string material = std::string("Siren/") + kind.key;
  AddChild(siren, Lamp("Left", material + "/A", -0.13, kind.sirenA, true));
  AddChild(siren, Lamp("Right", material + "/B", 0.13, kind.sirenB, false));
  return siren;
}

// Body and arms are separate entities so that an animator can turn an arm alone. Heights are
// undersides: the trousers fill 0 to 0.42 and the shirt starts at 0.4, overlapping a little to
// leave no gap.
Json Figure(const std::string& name, const engine::Color& shirt, const engine::Color& trousers,
            bool masked) {
  const engine::Color skin{0.93f, 0.75f, 0.6f};
  Json figure = Entity(name);
  Shapes body({{name + "/Trousers", trousers},
               {name + "/Shirt", shirt},
               {name + "/Skin", skin},
               {name + "/Mask", kBlack}});
  body.Box(0, -0.08, 0, 0, 0.12, 0.42, 0.14);
  body.Box(0, 0.08, 0, 0, 0.12, 0.42, 0.14);
  body.RoundedBox(1, 0, 0.4, 0, 0.38, 0.42, 0.22, 0.05);
  body.RoundedBox(2, 0, 0.84, 0, 0.24, 0.24, 0.24, 0.06);
  if (masked) body.Box(3, 0, 0.93, 0.0, 0.26, 0.07, 0.26);
  Json bodyEntity = Entity("Body");
  AddComponent(bodyEntity, body.Component());
  AddChild(figure, std::move(bodyEntity));
  // The arm's origin is the shoulder at height 0.8 and its boxes hang below it, the sleeve from
  // -0.3 to 0 and the hand from -0.4 to -0.3. Turning the entity therefore swings the arm from the
  // shoulder and not about its middle.
  for (const auto& [arm, x] : {std::pair{"ArmLeft", -0.25}, std::pair{"ArmRight", 0.25}}) {
    Shapes limb({{name + "/Shirt", shirt}, {name + "/Skin", skin}});
    limb.Box(0, 0, -0.3, 0, 0.1, 0.3, 0.1);
    limb.Box(1, 0, -0.4, 0, 0.09, 0.1, 0.09);
    Json armEntity = Entity(arm);
    At(armEntity, x, 0.8, 0);
    AddComponent(armEntity, limb.Component());
    AddChild(figure, std::move(armEntity));
  }
  return figure;
}

// The thief, caught with his hands up.
Json Thief(const std::string& path) {
  // The path must be the thief's full path from the root, as both poses and the behaviour find
  // their parts through it. The arms hang down at rest; a turn of 165 degrees carries the end of a
  // 0.4 arm about 0.39 above the shoulder and 0.1 outwards, and the opposite signs send the two
  // arms to opposite sides.
  Json thief = Figure("Thief", {0.2f, 0.2f, 0.24f}, {0.15f, 0.15f, 0.2f}, true);
  AddComponent(thief, {{"type", "Animator"},
                       {"poses", Json::array({
                                     {{"parameter", "IsCaught"},
                                      {"part", path + "/ArmLeft"},
                                      {"localEulerAngles", Vec(0, 0, -165)},
                                      {"seconds", 0.25}},
                                     {{"parameter", "IsCaught"},
                                      {"part", path + "/ArmRight"},
                                      {"localEulerAngles", Vec(0, 0, 165)},
                                      {"seconds", 0.25}},
                                 })}});
  AddComponent(thief, {{"type", "ThiefBehaviour"}, {"selfAnimator", path}});
  return thief;
}

// A parked car of the kind's model, as a prop.
Json ParkedCar(const std::string& name, const ChallengeKindLook& kind, double x, double z,
               double yaw) {
  // This refers to the bare visual and not to the challenge car template, so the parked car has no
  // lot car behaviour and no siren. A caller that wants lights adds them itself.
  Json car = Entity(name);
  At(car, x, 0, z);
  Turned(car, 0, yaw, 0);
  AddChild(car, {{"name", "Model"}, {"template", ChallengeCarVisualName(kind)}});
  return car;
}

Json GoalMarker(double width, double depth) {
  Shapes paint({{"Challenge/GoalPaint", kGoalPaint}, {"Challenge/GoalDark", kBlack}});
  // A chequered pad where the way ends.
  const int across = 6, along = 4;
  // The tiles cover the pad edge to edge, each centred in its cell: at width 1.4 a tile is about
  // 0.233 wide and the first is centred at -0.7 + 0.117 = -0.583. The parity of i + j alternates
  // the two paints along both directions.
  for (int i = 0; i < across; ++i) {
    for (int j = 0; j < along; ++j) {
      paint.Box((i + j) % 2, -width / 2 + (i + 0.5) * width / across, 0.005,
                -depth / 2 + (j + 0.5) * depth / along, width / across, 0.01, depth / along);
    }
  }
  Json marker = Entity("Marker");
  AddComponent(marker, paint.Component());
  return marker;
}

// Above the road, looking down at the goal and what stands behind it.
Json FinalCamera() {
  // It is written inactive, and AddChallengeStage hands its path to the triggerer as finalCam.
  // From 5.5 up and tilted 38 degrees, the middle of the view meets the ground about 5.5 / tan(38)
  // = 7.0 ahead, near z 1.4, where the props stand.
  Json camera = Entity("FinalCamera");
  camera["active"] = false;
  At(camera, 0, 5.5, -5.6);
  Turned(camera, 38, 0, 0);
  AddComponent(camera, {{"type", "VirtualCamera"}, {"priority", 20}, {"fieldOfView", 55}});
  return camera;
}

// Adds children to the goal and paths to the triggerer, so it must run before either is moved into
// its parent. The names Thief, Backup and Lights are repeated in those paths.
void AddPoliceProps(Json& goal, Json& triggerer, const std::string& goalPath,
                    const ChallengeKindLook& kind) {
  Json thief = Thief(goalPath + "/Thief");
  At(thief, 0.15, 0, 1.3);
  // Turned to face back towards the road, from which the police car arrives.
  Turned(thief, 0, 180, 0);
  AddChild(goal, std::move(thief));
  // The getaway van and the backup, whose lights come on when the thief is caught.
  Json van = Entity("Getaway");
  At(van, -1.6, 0, 1.1);
  Turned(van, 0, 20, 0);
  AddChild(van, {{"name", "Model"}, {"template", "Templates/Cars/BoxyVan_01"}});
  AddChild(goal, std::move(van));
  Json backup = ParkedCar("Backup", kind, 1.9, 1.0, -30);
  Json lights = Siren("Lights", SirenHeight(kind), kind, goalPath + "/Backup/Lights");
  // The siren's left lamp is itself active, so the parent is switched off here to keep both lamps
  // dark until the lights are turned on as a whole.
  lights["active"] = false;
  AddChild(backup, std::move(lights));
  AddChild(goal, std::move(backup));
  triggerer["_thiefBehaviour"] = goalPath + "/Thief";
  triggerer["_policeCarLights"] = Json::array({goalPath + "/Backup/Lights"});
}

// A lookout walking to and fro beside the stage, looking round at each end; its view cone is
// cut short by the fence behind it.
void AddLookout(Json& goal, const std::string& goalPath) {
  // The lookout's own path is needed because the patrol names it as its agent. The walking and
  // turning orders sit in two lists, and their priorities interleave them into one round: west
  // point, turn 90, east point, turn -90, then again from the start.
  const std::string path = goalPath + "/Lookout";
  Json lookout = Figure("Lookout", {0.55f, 0.3f, 0.75f}, {0.2f, 0.2f, 0.28f}, false);
  At(lookout, -3.6, 0, 1.6);
  AddComponent(lookout, {{"type", "NavAgent"}, {"speed", 0.9}, {"angularSpeed", 240}});
  AddComponent(lookout,
               {{"type", "KelPatrolBehaviour"},
                {"moveOrders", Json::array({{{"priority", 1},
                                             {"targetPosition", goalPath + "/LookoutPoints/West"},
                                             {"movementSpeed", 0.9},
                                             {"turningSpeed", 240},
                                             {"isNavmeshBased", true}},
                                            {{"priority", 3},
                                             {"targetPosition", goalPath + "/LookoutPoints/East"},
                                             {"movementSpeed", 0.9},
                                             {"turningSpeed", 240},
                                             {"isNavmeshBased", true}}})},
                {"rotateOrders", Json::array({{{"priority", 2},
                                               {"rotateAngleOnUpAxis", 90},
                                               {"rotateDuration", 0.8},
                                               {"loopCount", 2},
                                               {"waitDurationAfterExecution", 0.4}},
                                              {{"priority", 4},
                                               {"rotateAngleOnUpAxis", -90},
                                               {"rotateDuration", 0.8},
                                               {"loopCount", 2},
                                               {"waitDurationAfterExecution", 0.4}}})},
                {"loopOrders", true},
                {"startPatrollingAtStart", true},
                {"patrolAgent", path}});
  // Lifted 0.04 so the flat fan does not lie in the ground. It starts near z 1.7 and could reach
  // 2.6 further, to about 4.3, well past the fence at 2.9.
  Json cone = Entity("ViewCone");
  At(cone, 0, 0.04, 0.1);
  AddComponent(cone, {{"type", "KelFieldOfViewDetectorBehaviour"},
                      {"fanMaterial",
                       {{"name", "Challenge/ViewCone"},
                        {"color", Rgba({1.0f, 0.9f, 0.3f, 0.35f})},
                        {"transparent", true},
                        {"castsShadows", false}}},
                      {"farDistance", 2.6},
                      {"fovAngle", 60},
                      {"_rayCount", 20},
                      {"initializeAtStart", true}});
  AddChild(lookout, std::move(cone));
  AddChild(goal, std::move(lookout));

  // The points belong to the goal and not to the lookout, as children of the lookout would move
  // along with it and never be reached. They lie 1 to either side of its start at x -3.6.
  Json points = Entity("LookoutPoints");
  Json west = Entity("West"), east = Entity("East");
  At(west, -4.6, 0, 1.6);
  At(east, -2.6, 0, 1.6);
  AddChild(points, std::move(west));
  AddChild(points, std::move(east));
  AddChild(goal, std::move(points));

  // A fence that stands still: it ends the view where it stands.
  Shapes fence({{"Challenge/Fence", {0.55f, 0.42f, 0.3f}}});
  // Nine posts stand from x -5.2 to -5.2 + 0.4 * 8 = -2.0, centred on -3.6 like the rail and the
  // collider below. Moving the fence means changing all three; the collider's y is its centre,
  // 0.25, where the posts give their underside, 0.
  for (int i = 0; i < 9; ++i) fence.Box(0, -5.2 + 0.4 * i, 0, 2.9, 0.08, 0.5, 0.08);
  fence.Box(0, -3.6, 0.3, 2.9, 3.4, 0.08, 0.05);
  Json fenceEntity = Entity("Fence");
  AddComponent(fenceEntity, fence.Component());
  AddComponent(
      fenceEntity,
      {{"type", "BoxCollider"}, {"center", Vec(-3.6, 0.25, 2.9)}, {"size", Vec(3.4, 0.5, 0.12)}});
  AddChild(goal, std::move(fenceEntity));
}

void AddFireProps(Json& goal, Json& triggerer, const std::string& goalPath) {
  Shapes house({{"Challenge/HouseWall", {0.92f, 0.85f, 0.72f}},
                {"Challenge/HouseRoof", {0.45f, 0.2f, 0.16f}},
                {"Challenge/Soot", {0.2f, 0.18f, 0.18f}},
                {"Challenge/Door", {0.35f, 0.25f, 0.2f}}});
  // The front wall is at z 2.4 - 0.9 = 1.5. The door and soot marks are 0.05 deep about 1.48, so
  // they stand out 0.045 from it and are not buried in the wall.
  house.Box(0, 0, 0, 2.4, 2.6, 1.3, 1.8);
  house.Box(1, 0, 1.3, 2.4, 2.8, 0.25, 2.0);
  house.Box(1, 0, 1.55, 2.4, 2.2, 0.25, 1.5);
  house.Box(3, 0, 0, 1.48, 0.5, 0.8, 0.05);
  house.Box(2, -0.8, 0.55, 1.48, 0.5, 0.45, 0.05);
  house.Box(2, 0.8, 0.55, 1.48, 0.5, 0.45, 0.05);
  Json houseEntity = Entity("House");
  AddComponent(houseEntity, house.Component());
  AddChild(goal, std::move(houseEntity));

  const engine::Color flame{1.0f, 0.45f, 0.08f}, core{1.0f, 0.85f, 0.2f};
  // Two fires burn before the soot marks, at the same x and y. The third sits on the roof, its
  // foot at 1.7 sunk into the upper roof layer, which fills 1.55 to 1.8.
  const double spots[3][3] = {{-0.8, 0.55, 1.42}, {0.8, 0.55, 1.42}, {0.2, 1.7, 1.8}};
  Json fires = Json::array();
  for (int i = 0; i < 3; ++i) {
    Json fire = Entity(fmt::format("Fire{}", i));
    At(fire, spots[i][0], spots[i][1], spots[i][2]);
    Json materials = Json::array({Material("Challenge/Flame", flame, false, &flame),
                                  Material("Challenge/FlameCore", core, false, &core)});
    // Both cylinders start at the entity's origin, so a spot gives the foot of its fire. The core
    // is narrower but taller, 0.7 against 0.5, and shows above the outer flame.
    Json parts =
        Json::array({Part("Cylinder", Vec(0.5, 0.5, 0), Vec(0, 0.25, 0), 0),
                     Part("Cylinder", Vec(0.3, 0.7, 0), Vec(0, 0.35, 0), 1),
                     Part("Box", Vec(0.22, 0.3, 0.22), Vec(0.12, 0.6, 0.05), 0, Vec(0, 45, 0))});
    AddComponent(fire, {{"type", "ProceduralMesh"},
                        {"materials", std::move(materials)},
                        {"parts", std::move(parts)}});
    AddChild(goal, std::move(fire));
    fires.push_back(fmt::format("{}/Fire{}", goalPath, i));
  }
  // Each fire is its own entity, listed by path here so the triggerer can address them one by one.
  // The names made in the loop must match these paths.
  triggerer["_fires"] = fires;
  triggerer["animationTime"] = 1;
}

// Takes no triggerer, as nothing in this scene is named to it. The front wall is at z 1.7, and the
// cross, doors and windows at 1.68 stand slightly out from it.
void AddHospitalProps(Json& goal) {
  Shapes hospital({{"Challenge/HospitalWall", {0.95f, 0.96f, 0.98f}},
                   {"Challenge/HospitalRoof", {0.6f, 0.65f, 0.7f}},
                   {"Challenge/Cross", kRed},
                   {"Challenge/HospitalGlass", kGlass}});
  hospital.Box(0, 0, 0, 2.6, 3.4, 2.0, 1.8);
  hospital.Box(1, 0, 2.0, 2.6, 3.6, 0.2, 2.0);
  hospital.Box(2, 0, 1.25, 1.68, 0.7, 0.2, 0.05);
  hospital.Box(2, 0, 1.0, 1.68, 0.2, 0.7, 0.05);
  hospital.Box(3, 0, 0, 1.68, 1.0, 0.8, 0.05);
  hospital.Box(3, -1.2, 0.9, 1.68, 0.5, 0.4, 0.05);
  hospital.Box(3, 1.2, 0.9, 1.68, 0.5, 0.4, 0.05);
  hospital.Box(2, 0, 2.2, 2.6, 0.8, 0.02, 0.25);  // a cross on the roof, for the camera above
  hospital.Box(2, 0, 2.2, 2.6, 0.25, 0.02, 0.8);
  Json entity = Entity("Hospital");
  AddComponent(entity, hospital.Component());
  AddChild(goal, std::move(entity));
}

}  // namespace

// The table lives as long as the program, so the span and the pointers from FindChallengeKind stay
// valid without being owned.
std::span<const ChallengeKindLook> ChallengeKinds() { return kKinds; }

// The match is exact, including case. An empty or unknown name gives null, which AddChallengeStage
// takes to mean that the level has no challenge.
const ChallengeKindLook* FindChallengeKind(const std::string& challenge) {
  for (const ChallengeKindLook& kind : kKinds) {
    if (challenge == kind.key) return &kind;
  }
  return nullptr;
}

// Built from the key, as in "Templates/LotCars/ChallengeCar_Police", while the visual below is
// named by the model, as in "Templates/Cars/PoliceCar_01". Parked cars and car templates refer to
// the visual by that name, so it must be saved under it.
std::string ChallengeCarTemplateName(const ChallengeKindLook& kind) {
  return std::string("Templates/LotCars/ChallengeCar_") + kind.key;
}

std::string ChallengeCarVisualName(const ChallengeKindLook& kind) {
  return std::string("Templates/Cars/") + kind.model;
}

Json MakeChallengeCarTemplate(const Json& lotCar, const ChallengeKindLook& kind) {
  // Works on a copy, so the ordinary lot car passed in is left unchanged and can serve for the
  // next kind.
  Json car = lotCar;
  for (Json& component : car["components"]) {
    if (component.value("type", "") != "LotCarBehaviour") continue;
    component["priority"] = 1;
    component["isChallengeCar"] = true;
    // Its stop point is the others' (1.5 below the lane) and it leaves the lot at the lane.
    component["challengeCarStopPositionFromEnd"] = Tidy(C::kGoalEndZ + M::kStopBelowLane);
    component["challengeCarJoinPositionFromEnd"] = Tidy(C::kGoalEndZ);
  }
  // The police car is what the lookout watches for.
  if (std::string(kind.key) == "Police")
    car["components"].push_back({{"type", "KelFieldOfViewDetectableBehaviour"}});
  // The whole child list of MeshParent is replaced, so the ordinary car's model goes and only this
  // kind's visual is left under it.
  for (Json& child : car["children"]) {
    if (child.value("name", "") == "MeshParent") {
      child["children"] =
          Json::array({{{"name", kind.model}, {"template", ChallengeCarVisualName(kind)}}});
    }
  }
  // Added after the loop, since growing the array while walking it could invalidate the loop's
  // references. It is a direct child of the root, so its path is just its name.
  car["children"].push_back(Siren("Siren", SirenHeight(kind), kind, "Siren"));
  return car;
}

Json MakeChallengeCarVisual(const ChallengeKindLook& kind) {
  const engine::Color detail =
      std::string(kind.key) == "FireTruck" ? engine::Color{0.8f, 0.8f, 0.82f} : kBlack;
  // The order here is what the paint numbers in ModelParts count on: body, glass, tyre, trim,
  // detail. Only the fire truck has a light detail paint, for its ladder, bumper and hose reel.
  Json materials = Json::array({Material(std::string("Paint/") + kind.model, kind.body),
                                Material("Car/Glass", kGlass), Material("Car/Tyre", kTyre, false),
                                Material(std::string("Trim/") + kind.model, kind.trim),
                                Material(std::string("Detail/") + kind.model, detail)});
  Json body = Entity("Body");
  AddComponent(body, {{"type", "ProceduralMesh"},
                      {"materials", std::move(materials)},
                      {"parts", ModelParts(kind)}});
  // The root gets no name, as the entries that use this visual carry their own. The renderer path
  // "Body" is relative to this root and must match the child's name.
  Json visual = Json::object();
  AddComponent(visual, {{"type", "SpawnableLotCarVisual"}, {"_bodyRenderer", "Body"}});
  AddChild(visual, std::move(body));
  return visual;
}

Track ChallengeCarPath(const LotGeometry& lot, double slotDistance) {
  // The queue up to the slot is reversed so that the path starts at the car and leads to the
  // queue's start. The line then adds the distance from the front slot to the goal's end: with the
  // slot at z -2 and the end at 3, for example, it would be 5.
  Track path = lot.queue.Part(0, slotDistance).Reversed();
  path.Line(-M::kFrontSlotZ + C::kGoalEndZ);
  return path;
}

Json ShackEntity(const LotGeometry& lot, const std::string& lotPath) {
  const double x0 = lot.join.x;
  Json shack = Entity("Shack");
  // The shack stands 1.3 beside the lane and 0.3 short of the barrier line. The trigger box below
  // undoes both offsets with its centre of -1.3 and 0.3, which puts it on the lane's middle under
  // the arm.
  At(shack, x0 + 1.3, 0, C::kBarrierZ - 0.3);
  Shapes booth({{"Challenge/Booth", {0.85f, 0.86f, 0.9f}},
                {"Challenge/BoothRoof", {0.2f, 0.35f, 0.7f}},
                {"Car/Glass", kGlass}});
  booth.Box(0, 0.15, 0, -0.1, 0.6, 0.7, 0.6);
  booth.Box(1, 0.15, 0.7, -0.1, 0.72, 0.08, 0.72);
  // Both panes stand just outside the booth's walls, one on the front at z 0.2 and one on the side
  // facing the lane at x -0.15.
  booth.Box(2, 0.15, 0.35, 0.21, 0.45, 0.25, 0.02);
  booth.Box(2, -0.16, 0.35, -0.1, 0.02, 0.25, 0.45);
  Json boothEntity = Entity("Booth");
  AddComponent(boothEntity, booth.Component());
  AddChild(shack, std::move(boothEntity));
  // The arm lies along its pivot's x, turned to reach across the lane; it lifts about its z.
  Json barrier = Entity("Barrier");
  At(barrier, -0.45, 0.5, 0.3);
  Turned(barrier, 0, 180, 0);
  Shapes arm({{"Challenge/BarrierRed", kRed}, {"Challenge/BarrierWhite", kWhite}});
  // The six striped boxes reach from 0.01 to 1.69 along the pivot. With the pivot 0.85 to the side
  // of the lane's middle and the half turn above, the arm covers about 0.84 on either side of it.
  for (int i = 0; i < 6; ++i) arm.Box(i % 2, 0.15 + 0.28 * i, -0.04, 0, 0.28, 0.08, 0.08);
  AddComponent(barrier, arm.Component());
  AddChild(shack, std::move(barrier));
  Shapes post({{"Challenge/Booth", {0.85f, 0.86f, 0.9f}}});
  // The post's top at 0.5 is the height of the barrier's pivot, and it shares the pivot's x and z,
  // so the arm appears to rest on it.
  post.Box(0, -0.45, 0, 0.3, 0.14, 0.5, 0.14);
  Json postEntity = Entity("Post");
  AddComponent(postEntity, post.Component());
  AddChild(shack, std::move(postEntity));
  // The path holds only if the caller attaches the returned entity directly under the one at
  // lotPath.
  AddComponent(shack, {{"type", "ShackBehaviour"},
                       {"_barrier", lotPath + "/Shack/Barrier"},
                       {"_openingAngle", 60}});
  // Under the arm: the cars it must not close on.
  AddComponent(shack, {{"type", "BoxCollider"},
                       {"isTrigger", true},
                       {"center", Vec(-1.3, 0.4, 0.3)},
                       {"size", Vec(1.5, 0.8, 0.5)}});
  return shack;
}

void AddChallengeStage(Json& root, Json& levelBehaviour, const LayoutSpec& layout,
                       const LotGeometry& lot) {
  // An unknown or empty challenge returns here, before root or levelBehaviour has been touched.
  const ChallengeKindLook* kind = FindChallengeKind(layout.challenge);
  if (!kind) return;
  const std::string goalPath = "Goal";
  Json goal = Entity("Goal");
  // The goal's origin is the middle of its pad, so half the depth is taken off to put the far edge
  // exactly on kGoalEndZ. The props use positive z and so stand beyond the middle.
  At(goal, lot.join.x, 0, C::kGoalEndZ - C::kGoalDepth / 2);
  Json triggerer = {{"type", "ChallengeCompleteTriggerer"},
                    {"challengeLevelType", kind->key},
                    {"finalCam", goalPath + "/FinalCamera"}};
  AddChild(goal, GoalMarker(1.4, C::kGoalDepth));
  const std::string key = kind->key;
  if (key == "Police") {
    AddPoliceProps(goal, triggerer, goalPath, *kind);
    AddLookout(goal, goalPath);
  } else if (key == "FireTruck") {
    AddFireProps(goal, triggerer, goalPath);
  } else {
    AddHospitalProps(goal);
  }
  AddChild(goal, FinalCamera());
  AddComponent(goal, {{"type", "BoxCollider"},
                      {"isTrigger", true},
                      {"center", Vec(0, 0.5, 0)},
                      {"size", Vec(1.4, 1, C::kGoalDepth)}});
  // The triggerer is moved away here, so everything the prop builders write into it has to be in
  // place by now.
  AddComponent(goal, std::move(triggerer));
  // Past the far kerb the challenge car's box is flattened: it slips by the props at the goal.
  Json zone = Entity("FlatZone");
  // In the goal's own space the zone spans z -1.4 to -0.4, so an arriving car meets it before the
  // middle of the pad.
  At(zone, 0, 0, -0.9);
  AddComponent(zone, {{"type", "BoxCollider"},
                      {"isTrigger", true},
                      {"center", Vec(0, 0.5, 0)},
                      {"size", Vec(1.4, 1, 1.0)}});
  AddComponent(zone, {{"type", "ChallengeLevelForcedChallengeCarIsKinematicToggler"}});
  AddChild(goal, std::move(zone));
  AddChild(root, std::move(goal));
  // The level finds the triggerer through the goal entity that carries it. The path is just "Goal"
  // because the goal hangs directly under the root.
  levelBehaviour["_challengeCompleteTriggerer"] = goalPath;
}

}  // namespace vantaro::level_gen
