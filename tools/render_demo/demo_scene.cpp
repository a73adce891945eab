/*
 * Assembles a fixed street scene from boxes, cylinders and cones, with x across the picture, z up
 * it and the ground's surface at y = 0. BuildDemoScene sets the sky and light, then places
 * everything through a Builder, which keeps the meshes and materials that repeated props share.
 * Nearly all of it stands still; once the runtime ticks, Cruise moves the traffic cars and the
 * confetti effect runs. Heights are chosen so that thin slabs stack on one another, so moving one
 * layer means moving those above it.
 */
#include "tools/render_demo/demo_scene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_writer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"

namespace render_demo {
namespace {

using engine::Color;
using engine::Entity;
using engine::MaterialPtr;
using engine::Mesh;
using engine::Vec3;

using MeshPtr = std::shared_ptr<const Mesh>;

// The mesh is const once shared, because many renderers may point at the same one.
MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

// A faceted cone standing on the origin, tip up: the crown of a pine.
Mesh MakeCone(float radius, float height, int segments) {
  engine::MeshWriter writer("Cone");
  const Vec3 tip(0, height, 0);
  // Each step makes one side and one slice of the base. Both end angles come from i, so
  // neighbouring sides meet at the same points.
  for (int i = 0; i < segments; ++i) {
    const float a0 = glm::two_pi<float>() * i / segments;
    const float a1 = glm::two_pi<float>() * (i + 1) / segments;
    const Vec3 p0(radius * std::cos(a0), 0, radius * std::sin(a0));
    const Vec3 p1(radius * std::cos(a1), 0, radius * std::sin(a1));
    // The last argument points from the axis out through the middle of the base edge, which tells
    // the writer which way is outward.
    writer.AddTriangleFacing(p0, tip, p1, (p0 + p1) * 0.5f);
    writer.AddTriangleFacing(Vec3(0), p0, p1, -engine::kUp);
  }
  return writer.Finish();
}

// The glow scales the colour but not alpha: a red of 0.95 at glow 0.5 emits 0.475.
MaterialPtr Emissive(const char* name, const Color& color, float glow) {
  MaterialPtr m = engine::MakeMaterial(name, color);
  m->emissionColor = {color.r * glow, color.g * glow, color.b * glow, 1};
  return m;
}

// Drives straight along its forward axis and wraps round at the end of the road.
class Cruise final : public engine::Component {
 public:
  float speed = 6;
  // Compared with world x on both sides of 0, so this suits cars that drive along x. The road
  // reaches from -17 to 17.
  float wrapAt = 16;

 protected:
  void Update() override {
    engine::Transform& t = transform();
    Vec3 p = t.Position() + t.Forward() * (speed * engine::Time::DeltaTime());
    if (std::abs(p.x) > wrapAt) {
      // A car at 16.1 comes back at -16. That is not beyond wrapAt, so it does not wrap again on
      // the spot.
      p.x = -std::copysign(wrapAt, p.x);
      // Without this the streak would stretch across the whole road, from the old end to the new
      // one.
      if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->Clear();
    }
    t.SetPosition(p);
  }
};

// Creates props in the runtime, which is held by reference and must outlive the builder. Cars,
// trees and lamps reuse the member meshes and materials; House makes its own walls and roof
// because their size varies.
class Builder {
 public:
  explicit Builder(engine::Runtime& runtime) : _runtime(runtime) {}

  // Position and angles are relative to the parent. Without one, as for the ground and the houses,
  // they are world values.
  Entity* Piece(const char* name, const MeshPtr& mesh, const MaterialPtr& material,
                const Vec3& position, Entity* parent = nullptr, const Vec3& euler = Vec3(0)) {
    Entity* e = _runtime.CreateEntity(name, parent);
    e->transform().SetLocalPosition(position);
    e->transform().SetLocalEulerAngles(euler);
    auto* renderer = e->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterials({material});
    return e;
  }

  // A body, a cabin with its roof, four wheels, head and tail lights; facing +Z.
  Entity* Car(const char* name, const MaterialPtr& paint, const Vec3& position, float yaw) {
    // The root stands on the ground and carries the yaw, so the parts below are placed as if the
    // car faced +z at the origin.
    Entity* car = _runtime.CreateEntity(name);
    car->transform().SetPosition(position);
    car->transform().SetEulerAngles({0, yaw, 0});
    Piece("Body", _body, paint, {0, 0.62f, 0}, car);
    // The cabin's underside is at 0.87 and the body's top at 0.97, so they overlap and leave no
    // gap; the roof sinks into the cabin in the same way.
    Piece("Cabin", _cabin, _glass, {0, 1.12f, -0.25f}, car);
    Piece("Roof", _roof, paint, {0, 1.42f, -0.3f}, car);
    for (float x : {-0.86f, 0.86f}) {
      // The cylinder is built upright, so 90 degrees about z lays its axle along x. Its centre is
      // one radius, 0.36, above the ground.
      for (float z : {-1.18f, 1.22f}) Piece("Wheel", _wheel, _tyre, {x, 0.36f, z}, car, {0, 0, 90});
    }
    for (float x : {-0.6f, 0.6f}) {
      // The body ends at z = 1.95 and the lamp reaches 1.98, so it stands out by 0.03.
      Piece("Headlight", _lamp, _headlight, {x, 0.72f, 1.93f}, car);
      Piece("TailLight", _lamp, _tailLight, {x, 0.74f, -1.93f}, car);
    }
    return car;
  }

  // Cones stand on their base while cylinders are centred, hence the trunk's 0.5 for a height of
  // 1. The lower crown spans 0.8 to 2.5 and the upper 1.9 to 3.3, before scaling.
  void Tree(const Vec3& position, float scale) {
    Entity* tree = _runtime.CreateEntity("Tree");
    tree->transform().SetPosition(position);
    tree->transform().SetLocalScale(Vec3(scale));
    Piece("Trunk", _trunk, _bark, {0, 0.5f, 0}, tree);
    Piece("Crown", _crownLow, _leaves, {0, 0.8f, 0}, tree);
    Piece("Top", _crownHigh, _leavesLight, {0, 1.9f, 0}, tree);
  }

  void Lamp(const Vec3& position) {
    Entity* lamp = _runtime.CreateEntity("Lamp");
    lamp->transform().SetPosition(position);
    Piece("Post", _post, _metal, {0, 1.6f, 0}, lamp);
    // The bulb's underside, at 3.14, hides the top of the post at 3.2.
    Piece("Bulb", _bulb, _lampGlow, {0, 3.25f, 0}, lamp);
  }

  // The position is the middle of the base. The door and windows take their height from y = 0, so
  // position.y should be 0, as in both calls.
  void House(const Vec3& position, const Vec3& size, const MaterialPtr& walls,
             const MaterialPtr& roof) {
    Piece("House", Share(engine::MakeBox(size)), walls, position + Vec3(0, size.y * 0.5f, 0));
    // The roof overhangs the walls by 0.2 on each side, and half its own height puts its underside
    // on their top.
    Piece("Roof", Share(engine::MakeRoundedBox({size.x + 0.4f, 0.5f, size.z + 0.4f}, 0.12f)), roof,
          position + Vec3(0, size.y + 0.25f, 0));
    // A door and two windows on the side facing the street.
    const float front = position.z - size.z * 0.5f - 0.04f;
    // For a house at z 24.8 and 3 deep, the wall is at 23.3 and the door spans 23.21 to 23.31:
    // slightly sunk in, the rest standing out.
    Piece("Door", _door, roof, {position.x, 0.6f, front});
    for (float x : {-0.3f, 0.3f}) {
      Piece("Window", _window, _windowGlass, {position.x + x * size.x, size.y * 0.55f, front});
    }
  }

  engine::Runtime& _runtime;
  // Box sizes are full extents centred on the origin, so a part's position is its middle.
  MeshPtr _body = Share(engine::MakeRoundedBox({1.8f, 0.7f, 3.9f}, 0.18f));
  MeshPtr _cabin = Share(engine::MakeRoundedBox({1.56f, 0.5f, 2.0f}, 0.12f));
  MeshPtr _roof = Share(engine::MakeRoundedBox({1.6f, 0.14f, 1.9f}, 0.06f));
  MeshPtr _wheel = Share(engine::MakeCylinder(0.36f, 0.3f, 10));
  MeshPtr _lamp = Share(engine::MakeBox({0.4f, 0.18f, 0.1f}));
  MeshPtr _trunk = Share(engine::MakeCylinder(0.18f, 1.0f, 6));
  MeshPtr _crownLow = Share(MakeCone(1.1f, 1.7f, 7));
  MeshPtr _crownHigh = Share(MakeCone(0.8f, 1.4f, 7));
  MeshPtr _post = Share(engine::MakeCylinder(0.08f, 3.2f, 6));
  MeshPtr _bulb = Share(engine::MakeRoundedBox({0.5f, 0.22f, 0.5f}, 0.06f));
  MeshPtr _door = Share(engine::MakeBox({0.8f, 1.2f, 0.1f}));
  MeshPtr _window = Share(engine::MakeBox({0.9f, 0.7f, 0.1f}));
  MaterialPtr _glass = engine::MakeMaterial("Glass", {0.3f, 0.42f, 0.58f});
  MaterialPtr _windowGlass = Emissive("WindowGlass", {0.62f, 0.82f, 1.0f}, 0.25f);
  MaterialPtr _tyre = engine::MakeMaterial("Tyre", {0.16f, 0.16f, 0.2f});
  MaterialPtr _headlight = Emissive("Headlight", {1.0f, 0.95f, 0.7f}, 0.6f);
  MaterialPtr _tailLight = Emissive("TailLight", {0.95f, 0.15f, 0.2f}, 0.5f);
  MaterialPtr _bark = engine::MakeMaterial("Bark", {0.55f, 0.36f, 0.24f});
  MaterialPtr _leaves = engine::MakeMaterial("Leaves", {0.2f, 0.62f, 0.36f});
  MaterialPtr _leavesLight = engine::MakeMaterial("LeavesLight", {0.3f, 0.72f, 0.4f});
  MaterialPtr _metal = engine::MakeMaterial("Metal", {0.45f, 0.48f, 0.56f});
  MaterialPtr _lampGlow = Emissive("LampGlow", {1.0f, 0.92f, 0.6f}, 0.5f);
};

void AddConfetti(engine::Runtime& runtime, const Vec3& position) {
  Entity* e = runtime.CreateEntity("Confetti");
  e->transform().SetPosition(position);
  e->transform().SetEulerAngles({-90, 0, 0});  // the cone's +Z points up
  auto* effect = e->AddComponent<engine::ParticleEffect>();
  engine::ParticleSettings& s = effect->settings;
  s.startLifetime = {1.6f, 2.4f};
  s.startSpeed = {5, 8};
  s.startSize = {0.25f, 0.4f};
  s.startColors = {{1.0f, 0.35f, 0.45f},
                   {1.0f, 0.8f, 0.2f},
                   {0.3f, 0.75f, 1.0f},
                   {0.55f, 0.95f, 0.45f},
                   {0.85f, 0.5f, 1.0f}};
  s.endColorMultiplier = {1, 1, 1, 0.2f};
  s.gravityModifier = 0.5f;
  s.drag = 0.4f;
  s.rateOverTime = 45;
  s.shape = engine::ParticleShape::Cone;
  s.radius = 0.4f;
  s.coneAngle = 30;
  // Comes after the settings so that the burst is made with them.
  effect->Emit(40);  // already in the air on the first frame
}

}  // namespace

DemoScene BuildDemoScene(engine::Runtime& runtime) {
  engine::RenderSettings& settings = runtime.GetService<engine::RenderSystem>().Settings();
  settings.sky.top = {0.33f, 0.6f, 0.96f};
  settings.sky.horizon = {0.82f, 0.92f, 1.0f};
  settings.sky.bottom = {0.6f, 0.78f, 0.96f};
  settings.ambientColor = {0.55f, 0.58f, 0.68f};

  Builder b(runtime);
  // Each call makes a new material, even under a name already used, so cars painted through it can
  // differ in colour.
  auto paint = [](const char* name, const Color& c) { return engine::MakeMaterial(name, c); };

  Entity* sun = runtime.CreateEntity("Sun");
  sun->transform().SetEulerAngles({52, -35, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1.0f, 0.96f, 0.88f};
  light->intensity = 0.62f;

  // The ground: a thick slab, so its edges show against the sky.
  b.Piece("Ground", Share(engine::MakeBox({34, 2, 40})), paint("Grass", {0.46f, 0.78f, 0.38f}),
          {0, -1, 7.5f});
  // The road across the upper half, with kerbs and a dashed middle line.
  const float roadZ = 19;
  // The slab is centred at half its thickness, so it rests on the ground with its top at 0.1. It
  // covers z from 15.5 to 22.5.
  b.Piece("Road", Share(engine::MakeBox({34, 0.1f, 7})), paint("Asphalt", {0.34f, 0.36f, 0.44f}),
          {0, 0.05f, roadZ});
  const MeshPtr kerb = Share(engine::MakeBox({34, 0.18f, 0.4f}));
  const MaterialPtr kerbPaint = paint("Kerb", {0.92f, 0.92f, 0.95f});
  // At 3.7 from the middle and 0.4 wide, the kerb begins just where the road ends, at 3.5.
  b.Piece("Kerb", kerb, kerbPaint, {0, 0.09f, roadZ - 3.7f});
  b.Piece("Kerb", kerb, kerbPaint, {0, 0.09f, roadZ + 3.7f});
  const MeshPtr dash = Share(engine::MakeBox({1.6f, 0.02f, 0.22f}));
  const MaterialPtr linePaint = paint("Line", {0.98f, 0.98f, 1.0f});
  // Dashes of 1.6 every 3.2 leave gaps as long as themselves. At 0.11 they lie on the road's top.
  for (float x = -16; x <= 16; x += 3.2f) b.Piece("Dash", dash, linePaint, {x, 0.11f, roadZ});

  // The lot in the lower half, its bays, and the exit lane up to the road.
  b.Piece("Lot", Share(engine::MakeBox({12, 0.08f, 19})), paint("LotFloor", {0.58f, 0.6f, 0.68f}),
          {0, 0.04f, 1.5f});
  // The lane's far end is at 13.2 + 2.3 = 15.5, the near edge of the road.
  b.Piece("Lane", Share(engine::MakeBox({3.4f, 0.08f, 4.6f})),
          paint("LaneFloor", {0.5f, 0.52f, 0.6f}), {0, 0.04f, 13.2f});
  const MeshPtr bayLine = Share(engine::MakeBox({0.14f, 0.02f, 4.6f}));
  for (float z : {2.2f, -4.0f}) {
    // Lines at 3.0 and 5.8 bound a bay 2.8 wide, centred at 4.4. They rest on the lot's top at
    // 0.08.
    for (float x : {-5.8f, -3.0f, 3.0f, 5.8f}) b.Piece("Bay", bayLine, linePaint, {x, 0.09f, z});
  }
  const MeshPtr arrow = Share(engine::MakeBox({0.3f, 0.02f, 1.4f}));
  b.Piece("LaneMark", arrow, linePaint, {0, 0.09f, 13.2f});

  // The queue up the exit lane, and a parked car in each side bay.
  const Color queue[] = {
      {1.0f, 0.38f, 0.36f}, {1.0f, 0.78f, 0.2f}, {0.28f, 0.78f, 0.86f}, {0.66f, 0.46f, 0.95f}};
  for (int i = 0; i < 5; ++i) {
    // Cars 3.9 long every 4.6 leave gaps of 0.7. The fifth car takes the first colour again.
    b.Car("QueueCar", paint("CarPaint", queue[i % 4]), {0, 0, 11.0f - 4.6f * i}, 0);
  }
  // The parked cars use the bay centres at 4.4 either side; the bay at (-4.4, -4) stays empty.
  b.Car("Parked", paint("CarPaint", {0.4f, 0.85f, 0.5f}), {-4.4f, 0, 2.2f}, 0);
  b.Car("Parked", paint("CarPaint", {1.0f, 0.56f, 0.76f}), {4.4f, 0, 2.2f}, 180);
  b.Car("Parked", paint("CarPaint", {1.0f, 0.62f, 0.3f}), {4.4f, 0, -4.0f}, 0);

  // Traffic both ways, each car trailing a soft streak.
  const MaterialPtr traffic = paint("Traffic", {0.3f, 0.5f, 0.95f});
  // The z comes before x in the initializers below.
  struct Lane {
    float z, x, yaw;
  };
  // Yaw 90 drives towards +x in the near lane and -90 towards -x in the far one, each lane centred
  // 1.75 from the middle line. The two near cars share a speed, so they do not catch each other
  // up.
  for (const Lane& lane :
       {Lane{roadZ - 1.75f, -7.5f, 90}, Lane{roadZ + 1.75f, 6, -90}, Lane{roadZ - 1.75f, 9, 90}}) {
    Entity* car = b.Car("TrafficCar", traffic, {lane.x, 0, lane.z}, lane.yaw);
    car->AddComponent<Cruise>();
    auto* trail = car->AddComponent<engine::TrailRenderer>();
    // At Cruise's speed of 6 this makes a streak about 3.6 long.
    trail->time = 0.6f;
    trail->startWidth = 0.9f;
    trail->startColor = {1, 1, 1, 0.55f};
    trail->endColor = {1, 1, 1, 0};
  }

  // Props: pines round the lot and along the road, lamps, houses beyond.
  for (const Vec3& p : {Vec3(-8.5f, 0, -1), Vec3(-9.5f, 0, 5), Vec3(-8, 0, 10.5f), Vec3(8.5f, 0, 0),
                        Vec3(9.2f, 0, 6.5f), Vec3(7.8f, 0, 11.5f), Vec3(-11.5f, 0, 24.6f),
                        Vec3(12, 0, 25), Vec3(1.2f, 0, 24.6f)}) {
    // Trees beyond the road come out about 2.8 tall, those round the lot about 3.6.
    b.Tree(p, p.z > 20 ? 0.85f : 1.1f);
  }
  for (float x : {-6.5f, 6.5f}) b.Lamp({x, 0, roadZ - 4.2f});
  b.House({-6.2f, 0, 24.8f}, {5, 2.4f, 3}, paint("Walls", {1.0f, 0.93f, 0.8f}),
          paint("Tiles", {0.93f, 0.45f, 0.4f}));
  b.House({6.8f, 0, 24.9f}, {4.5f, 2.8f, 3}, paint("Walls", {0.8f, 0.9f, 1.0f}),
          paint("Tiles", {0.35f, 0.5f, 0.8f}));

  AddConfetti(runtime, {0, 1.5f, 4});

  // Behind the lot, looking down at 55 degrees, so the lot fills the lower half.
  Entity* eye = runtime.CreateEntity("Main Camera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  // The middle of the view meets the ground at z = -9 + 20 / tan 55, about 5, between the middle
  // of the lot at 1.5 and the road at 19.
  eye->transform().SetPosition({0, 20, -9});
  eye->transform().SetEulerAngles({55, 0, 0});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60);
  // The caller does not own the camera: it belongs to its entity in the runtime.
  return {camera};
}

}  // namespace render_demo
