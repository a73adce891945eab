#pragma once
// A small lot built by hand around the real car templates: exit paths along +Z ending at z = 12
// (stop point 4 before the end, join point 2 before it), a road across the lot's exit at
// z = 12.75, a ground to land on, and the pointer, the input controllers and a combo that tests
// switch on and off.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/pointer_input.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/lot/car_join_combo.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/vantaro_input_controller.h"
#include "src/input/kel_input_controller.h"
#include "tests/src/game/game_scene.h"

namespace vantaro::testing {

// A combo the test starts and ends by hand.
class HandCombo : public engine::Component, public ICarJoinCombo {
 public:
  void Initialize(ComboType type) override { initializedWith = type; }
  void ComboScoreEarned(float amount) override { earned += amount; }
  bool ComboIsActive() const override { return active; }
  void TurnOffCombo() override {}

  void Start(std::vector<engine::Color> colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}) {
    active = true;
    ComboStarted.Raise(colors);
  }
  void End() {
    active = false;
    ComboEnded.Raise();
  }

  bool active = false;
  float earned = 0;
  ComboType initializedWith = ComboType::Off;
};

class LotScene : public GameScene {
 protected:
  static constexpr float kExitEnd = 12;
  static constexpr float kStopFromEnd = 4;  // stop point at z = 8
  static constexpr float kJoinFromEnd = 2;  // join point at z = 10
  static constexpr float kRoadZ = 12.75f;
  static constexpr float kSpeed = 4;
  static constexpr float kMoveBack = 2;

  LotScene() {
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
    runtime.GetService<engine::PointerInput>();
    engine::Entity* ground = runtime.CreateEntity("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    road = MakePath("Road", {-20, 0, kRoadZ}, {20, 0, kRoadZ});
    gameConfig = runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>();
    gameConfig->_roadJoinScoreConfig = {{10, 20, 30}, 2};
    gameConfig->_vantaroCarData =
        engine::AssetDatabase::Load<VantaroCarData>("Records/VantaroCarData");
  }

  // A lot car from the template, on its own exit path starting at z = slotZ.
  LotCarBehaviour* MakeCar(const std::string& name, float slotZ, int priority) {
    engine::Entity* e = engine::InstantiateTemplate("Templates/Cars/LotCar");
    e->SetName(name);
    auto* car = e->GetComponent<LotCarBehaviour>();
    car->priority = priority;
    paths.push_back(MakePath(name + "Path", {0, 0, slotZ}, {0, 0, kExitEnd}, 4));
    cars.push_back(car);
    return car;
  }

  // The level values of a one-lot level with `carCount` cars.
  LevelData Level(int carCount) const {
    LevelData data;
    data.CarCount = {carCount};
    data.MaxMovementSpeed = kSpeed;
    data.MaxMoveBackSpeed = kMoveBack;
    data.SetStopDistanceBackwards({kStopFromEnd});
    data.SetRoadJoinDistanceBackwards({kJoinFromEnd});
    return data;
  }

  // The lot's exit: its detector and combo. Components step in creation order, so a test that
  // wants the detector to step before the cars makes it before them.
  RoadJoinDetector* MakeDetector() {
    engine::Entity* exit = runtime.CreateEntity("Exit");
    combo = exit->AddComponent<HandCombo>();
    detector = exit->AddComponent<RoadJoinDetector>();
    detector->carJoinComboBehaviour = combo;
    return detector;
  }

  // The lot over the cars made so far (front first), with its exit and camera.
  ParkingLotController* MakeLot() {
    if (!detector) MakeDetector();
    engine::Entity* lotEntity = runtime.CreateEntity("Lot");
    lot = lotEntity->AddComponent<ParkingLotController>();
    engine::Entity* cameraEntity = runtime.CreateEntity("LotCamera", lotEntity);
    camera = cameraEntity->AddComponent<engine::VirtualCamera>();
    lot->lotCamera = camera;
    lot->roadJoinDetector = detector;
    // The road takes merged cars as the traffic controller does.
    detector->CarJoinedTheRoad.Subscribe(
        road, [this](TrafficCarBehaviour* car, int) { MoveOntoRoad(*car, *road); });
    lot->crashParticleTemplate =
        engine::AssetDatabase::Load<engine::Template>("Templates/Cars/CrashParticles");
    for (size_t i = 0; i < cars.size(); ++i) {
      lot->_allCarsInTheLot.emplace_back(cars[i]);
      lot->_normalLotCarPaths.emplace_back(paths[i]);
    }
    return lot;
  }

  // A lot of the cars made so far, initialised for them all and started.
  ParkingLotController* StartLot(LevelType type = LevelType::Default) {
    MakeLot();
    lot->Initialize(Level(static_cast<int>(cars.size())), 0, type, MayDriveByInput());
    lot->StartCars();
    return lot;
  }

  // The pointer and both input controllers, with the lot's detector in the named mode.
  void MakeInput(const std::string& mode) {
    engine::Entity* e = runtime.CreateEntity("Input");
    pointerController = e->AddComponent<KelInputController>();
    pointerController->Initialize();
    input = e->AddComponent<VantaroInputController>();
    input->Initialize(mode, detector);
  }

  // The lot's cars drive while the scene's input controller (made by MakeInput) says so.
  MayDriveQuery MayDriveByInput() {
    return [this] { return input && input->ShouldMoveCars(); };
  }

  void Press() { runtime.GetService<engine::PointerInput>().SetPointer(true, {540, 960}); }
  void Release() { runtime.GetService<engine::PointerInput>().SetPointer(false, {540, 960}); }

  // A traffic car from the template standing across the exit lane at z.
  TrafficCarBehaviour* MakeStandingTraffic(float z) {
    engine::Entity* e = engine::InstantiateTemplate("Templates/Cars/TrafficCar");
    e->transform().SetPositionAndRotation({0, 0, z}, engine::QuatAngleAxis(90, engine::kUp));
    return e->GetComponent<TrafficCarBehaviour>();
  }

  float Z(const CarBaseBehaviour* car) const { return car->transform().Position().z; }

  GameConfig* gameConfig = nullptr;
  engine::SplinePath* road = nullptr;
  std::vector<LotCarBehaviour*> cars;
  std::vector<engine::SplinePath*> paths;
  ParkingLotController* lot = nullptr;
  RoadJoinDetector* detector = nullptr;
  HandCombo* combo = nullptr;
  engine::VirtualCamera* camera = nullptr;
  KelInputController* pointerController = nullptr;
  VantaroInputController* input = nullptr;
};

}  // namespace vantaro::testing
