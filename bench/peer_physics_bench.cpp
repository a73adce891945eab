// The peer's physics scene in our engine, box for box (see ../shared/peers/godot-step and
// bench/peer_physics.sh, which runs both back to back): K kinematic boxes of 1 x 0.8 x 2 driven
// along closed eight-sided curves (8 points on a circle of radius 5 + (i mod 10) x 3, and the
// first point again) at 5 units a second from a start offset of i x 1.7, only their position
// set, and D dynamic boxes of the same size, whose contacts are reported, falling from
// ((i mod 5) x 3, 3 + i, (i / 5) x 3) onto a floor of 400 x 1 x 400. Fixed steps of 1/50 s,
// one a frame, timed from the first step as the peer times them: the real time per iteration
// is the cost of one step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr Vec3 kBoxSize{1, 0.8f, 2};
constexpr float kCurveSpeed = 5;
constexpr int kPeerSteps = 3000;

// Rides a curve by distance, wrapping at its end as the peer's fmod does; position only.
class CurveRider : public Component {
 public:
  CurveRider(const SplinePath* curve, float offset) : _curve(curve), _offset(offset) {}
  void FixedUpdate() override {
    _offset += kCurveSpeed * Time::FixedDeltaTime();
    const float along = std::fmod(_offset, _curve->PathLength());
    transform().SetPosition(_curve->EvaluatePosition(along, PositionUnits::Distance, &_cursor));
  }

 private:
  const SplinePath* _curve;
  float _offset;
  PathCursor _cursor;
};

// Counts the contacts reported to a falling box, as the peer's contact monitor collects them.
class ContactCount : public Component {
 public:
  void OnCollisionEnter(const Collision&) override { ++entered; }
  int entered = 0;
};

std::vector<PathWaypoint> Octagon(float radius) {
  std::vector<PathWaypoint> points;
  for (int j = 0; j <= 8; ++j) {
    const float a = static_cast<float>(j % 8) * std::numbers::pi_v<float> / 4;
    points.push_back({{std::cos(a) * radius, 0.5f, std::sin(a) * radius}, {0, 0, 0}, 0});
  }
  return points;
}

Entity* AddBox(Runtime& runtime, const Vec3& position, const Vec3& size, bool kinematic) {
  Entity* e = runtime.CreateEntity("box");
  e->SetActive(false);
  e->transform().SetPosition(position);
  e->AddComponent<Rigidbody>()->SetIsKinematic(kinematic);
  e->AddComponent<BoxCollider>()->size = size;
  e->SetActive(true);
  return e;
}

void BuildPeerScene(Runtime& runtime, int kinematicCount, int dynamicCount) {
  runtime.time().targetFrameRate = 50;  // one fixed step per frame
  Entity* floor = runtime.CreateEntity("floor");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->size = {400, 1, 400};
  for (int i = 0; i < kinematicCount; ++i) {
    Entity* curveEntity = runtime.CreateEntity("curve");
    const auto* curve =
        curveEntity->AddComponent<SplinePath>(Octagon(5.0f + static_cast<float>(i % 10) * 3.0f));
    Entity* box = AddBox(runtime, {0, 0, 0}, kBoxSize, /*kinematic=*/true);
    box->AddComponent<CurveRider>(curve, static_cast<float>(i) * 1.7f);
  }
  for (int i = 0; i < dynamicCount; ++i) {
    const Vec3 start{static_cast<float>(i % 5) * 3.0f, 3.0f + static_cast<float>(i),
                     static_cast<float>(i / 5) * 3.0f};
    AddBox(runtime, start, kBoxSize, /*kinematic=*/false)->AddComponent<ContactCount>();
  }
}

void BM_PeerScene(benchmark::State& state) {
  Runtime runtime;
  BuildPeerScene(runtime, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) runtime.Tick();
  int contacts = 0, awake = 0;
  for (Component* c : runtime.OfExactType<ContactCount>()) {
    contacts += static_cast<ContactCount*>(c)->entered;
    const auto* body = c->GetComponent<Rigidbody>();
    awake += body && !body->IsSleeping() ? 1 : 0;
  }
  state.counters["contacts_entered"] = contacts;
  state.counters["awake_at_end"] = awake;
}
BENCHMARK(BM_PeerScene)
    ->ArgNames({"k", "d"})
    ->Args({40, 10})
    ->Args({100, 20})
    ->Args({200, 40})
    ->Iterations(kPeerSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
