// The traffic road's cars and collectables: making them, keeping the list of cars on the road,
// their looks, and the lot cars that merge in.
#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "src/game/cars/selected_car_visual.h"
#include "src/game/cars/spawnable_lot_car_visual.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/road/traffic_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/utils/collection_extensions.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

namespace {
constexpr float kComboEndRepaintDelay = 0.1f;

// Where everything on the road is first made: the road's first point.
engine::Vec3 RoadStart(const engine::SplinePath& path) { return path.WaypointPosition(0); }
}  // namespace

// A spare of the drawn template is preferred over a new one. Either way the car is put at the
// road's start and initialized first, then listed, dressed and moved to its distance. With
// addToListFromEnd false the car goes to the front of carsOnTheRoad.
TrafficCarBehaviour* TrafficController::SpawnCarAt(float position, bool addToListFromEnd) {
  const engine::Asset<engine::Template>& chosen =
      CollectionExtensions::GetRandomElement(carTemplates);
  // A kept car costs far less than a new one, and starts out the same.
  TrafficCarBehaviour* spare = SpareCar(*chosen.Get());
  TrafficCarBehaviour* car = spare ? spare : NewCar(*chosen.Get());
  car->transform().SetPosition(RoadStart(*trafficPath.Get()));
  if (spare) {
    car->InitializeAgain(trafficPath.Get(), _trafficFlowSpeed);
  } else {
    car->Initialize(trafficPath.Get(), _trafficFlowSpeed);
  }
  ToggleCarKnowledge(car, true, addToListFromEnd);
  // A spare may have been put away before the player picked another car, so what it wears is
  // compared with the current choice. On a match the model swap is skipped and just the paint is
  // renewed.
  if (spare && car->WearsVisual(_selectedCarVisual)) {
    car->ChangeBodyColor(_trafficCarMaterial);  // the model it wears is the one it would get
  } else {
    ChangeCarVisual(*car);
  }
  if (DollyCartCustom* cart = car->dolly.Get()) PlaceAtDistance(*cart, position);
  return car;
}

// The new car is recorded as it came from the template, so this has to run before SpawnCarAt moves
// it to the road's start; SpareCar restores exactly these values.
TrafficCarBehaviour* TrafficController::NewCar(const engine::Template& from) {
  engine::Entity* root = from.Instantiate(runtime(), &entity());
  auto* car = root->GetComponent<TrafficCarBehaviour>();  // checked at Initialize
  // Entries of destroyed cars are dropped here, which keeps the list from growing with each car
  // ever made.
  std::erase_if(_madeCars, [](const MadeCar& made) { return !made.car; });
  const engine::Transform& t = root->transform();
  const DollyCartCustom* cart = car->dolly.Get();
  // The car's own dolly reference may still be empty this early, so the cart is also looked for on
  // the root. With neither, 0 is recorded.
  if (!cart) cart = root->GetComponent<DollyCartCustom>();
  _madeCars.push_back({car, &from, t.LocalPosition(), t.LocalRotation(), t.LocalScale(),
                       cart ? cart->m_Position : 0.0f, false});
  car->KeepWith(this, *this);
  return car;
}

// Templates are matched by address, so a spare comes back only for the very template it was made
// from. Null means none is waiting and the caller has to make a car.
TrafficCarBehaviour* TrafficController::SpareCar(const engine::Template& from) {
  const auto found = std::ranges::find_if(_madeCars, [&from](const MadeCar& made) {
    return made.spare && made.from == &from && made.car;
  });
  if (found == _madeCars.end()) return nullptr;
  // Cleared at once, so the next spawn cannot pick a car that is already on its way out.
  found->spare = false;
  TrafficCarBehaviour* car = found->car.Get();
  engine::Transform& t = car->transform();
  // Where and how it stood when it was made, so its body joins the world as a new one's does.
  t.SetLocalPosition(found->localPosition);
  t.SetLocalRotation(found->localRotation);
  t.SetLocalScale(found->localScale);
  if (DollyCartCustom* cart = car->dolly.Get()) {
    // Off the path while its position is reset and the car is woken; InitializeAgain is handed the
    // path afterwards.
    cart->m_Path = nullptr;
    cart->m_Position = found->cartPosition;
  }
  // Woken after pose and cart are restored, so whatever runs on activation does not see the place
  // where the car was put away.
  car->entity().SetActive(true);
  return car;
}

// True means the road holds the car for reuse. False is the answer for a car it did not make, such
// as a merged lot car, and while the road itself is being destroyed. A second call for a car
// already kept changes nothing.
bool TrafficController::KeepSpare(TrafficCarBehaviour& car) {
  const auto found = std::ranges::find_if(
      _madeCars, [&car](const MadeCar& made) { return made.car.Get() == &car; });
  if (found == _madeCars.end() || IsDestroying()) return false;
  if (found->spare) return true;
  found->spare = true;
  car.PutAway();
  return true;
}

// Entries of destroyed cars can linger until the next NewCar, hence the test of the reference too.
int TrafficController::SpareCarCount() const {
  return static_cast<int>(
      std::ranges::count_if(_madeCars, [](const MadeCar& made) { return made.spare && made.car; }));
}

engine::Entity* TrafficController::SpawnCoin(float position) {
  if (_levelType == LevelType::Challenge || !collectableCoinTemplate) return nullptr;
  // With a cap of 3, counts 0, 1 and 2 pass and the fourth call gets null.
  if (_numberOfSpawnedCoins >= MaxCoinToSpawn()) return nullptr;
  ++_numberOfSpawnedCoins;
  return SpawnCollectable(collectableCoinTemplate, position);
}

engine::Entity* TrafficController::SpawnComboItem(float position) {
  if (_levelType == LevelType::Challenge || !_collectableComboItemTemplate) return nullptr;
  return SpawnCollectable(_collectableComboItemTemplate, position);
}

engine::Entity* TrafficController::SpawnKeyItem(float position) {
  if (_levelType == LevelType::Challenge || !collectableKeyTemplate) return nullptr;
  _keySpawned = true;
  return SpawnCollectable(collectableKeyTemplate, position);
}

engine::Entity* TrafficController::SpawnCollectable(const engine::Asset<engine::Template>& item,
                                                    float position) {
  // A template that failed once is refused here, before another instance is made, which also keeps
  // the error below from repeating.
  if (!item || !trafficPath ||
      std::ranges::find(_unplaceableItems, item.Get()) != _unplaceableItems.end())
    return nullptr;
  RoadItemRide& ride = ItemRide();
  // One that left the road before is put back: making an item costs far more than moving one.
  engine::Entity* root = ride.TakeSpare(item.Get());
  // Registered under the same template address that TakeSpare is asked with.
  if (!root) root = ride.MadeSpareable(item->Instantiate(runtime(), &entity()), item.Get());
  if (!root) return nullptr;
  auto* collectable = root->GetComponent<CollectableItem>();
  if (!collectable) {
    // Nothing would move or collect it: it would stand at the road's start for good. Said once.
    _unplaceableItems.push_back(item.Get());
    ComponentExtensions::KelLog(
        *this,
        fmt::format("{0} has no coin, combo item or key behaviour; it is not placed", item.Name()),
        KelLogger::LogType::Error);
    runtime().Destroy(root);
    return nullptr;
  }
  root->transform().SetPosition(RoadStart(*trafficPath.Get()));
  // The entity just stands at the road's start until here; the ride takes it to its distance.
  ride.Carry(*collectable, position);
  return root;
}

// Made on first use, so a road without items can do without one. The reference is checked each
// time, and a ride that is gone is replaced by a freshly fitted one.
RoadItemRide& TrafficController::ItemRide() {
  if (RoadItemRide* ride = _itemRide.Get()) return *ride;
  auto* ride = entity().AddComponent<RoadItemRide>();
  _itemRide = ride;
  FitItemRide(*ride);
  return *ride;
}

// Without a destroyer the ride is given a null collider.
void TrafficController::FitItemRide(RoadItemRide& ride) {
  engine::Entity* end = destroyer.Get();
  // In step with the cars around the items, at their speed.
  ride.Follow(trafficPath.Get(), end ? end->GetComponent<engine::BoxCollider>() : nullptr,
              _cartUpdateMethod);
  ride.speed = _trafficFlowSpeed;
}

// With no ride yet, storing the speed is enough: FitItemRide copies it when the ride is made.
void TrafficController::ChangeTrafficFlowSpeed(float newValue) {
  _trafficFlowSpeed = newValue;
  if (RoadItemRide* ride = _itemRide.Get()) ride->speed = newValue;
}

// Keeps each car in the list once, with one Despawned subscription for as long as it is listed.
// Adding a known car or removing an unknown one does nothing, so callers need not check first.
void TrafficController::ToggleCarKnowledge(TrafficCarBehaviour* car, bool isAdded,
                                           bool addToListFromEnd) {
  std::erase_if(carsOnTheRoad, [](const engine::Ref<TrafficCarBehaviour>& c) { return !c; });
  const auto found = std::find(carsOnTheRoad.begin(), carsOnTheRoad.end(), car);
  const bool known = found != carsOnTheRoad.end();
  if (isAdded && !known) {
    car->Despawned.Subscribe(this, &TrafficController::OnCarDespawned);
    // A car that arrives in the middle of a combo missed its start, so it is told the present
    // state.
    car->SetLotComboActive(_lotComboActive);
    if (addToListFromEnd) carsOnTheRoad.emplace_back(car);
    else carsOnTheRoad.emplace(carsOnTheRoad.begin(), car);
  } else if (!isAdded && known) {
    car->Despawned.UnSubscribe(this, &TrafficController::OnCarDespawned);
    carsOnTheRoad.erase(found);
  }
}

void TrafficController::OnCarDespawned(CarBaseBehaviour* car) {
  if (auto* traffic = dynamic_cast<TrafficCarBehaviour*>(car)) {
    // The last argument matters just for adding; removal ignores it.
    ToggleCarKnowledge(traffic, false, true);
  }
}

void TrafficController::RefreshSelectedCarVisual() {
  // The same model the lots give their cars: the player's selected car.
  _selectedCarVisual = SelectedCarVisual();
}

// The model is changed before painting, so the paint goes on the body the car ends up with.
// Without a selected visual the car keeps its model and is only painted.
void TrafficController::ChangeCarVisual(TrafficCarBehaviour& car) {
  if (_selectedCarVisual) car.ChangeVisualCarTemplate(_selectedCarVisual);
  car.ChangeBodyColor(_trafficCarMaterial);
}

void TrafficController::ChangeCarVisualsOnTheRoad() {
  RefreshSelectedCarVisual();
  // Cars outside this list are not touched; a spare is brought up to date by SpawnCarAt when it
  // next goes out.
  for (const auto& ref : carsOnTheRoad) {
    if (TrafficCarBehaviour* car = ref.Get()) ChangeCarVisual(*car);
  }
}

// Detaches from the remembered detector before attaching to the new one, so passing the same lot
// twice does not double the subscriptions. A null lot just detaches.
void TrafficController::UpdateLotData(ParkingLotController* newParkingLotToListen) {
  if (RoadJoinDetector* old = _listenedDetector.Get()) {
    old->CarJoinedTheRoad.UnSubscribe(this, &TrafficController::OnCarJoinedTheRoad);
    old->ComboStarted.UnSubscribe(this, &TrafficController::OnComboStarted);
    old->ComboEnded.UnSubscribe(this, &TrafficController::OnComboEnded);
  }
  _currentlyActiveLot = newParkingLotToListen;
  RoadJoinDetector* detector =
      newParkingLotToListen ? newParkingLotToListen->RoadJoinDetector() : nullptr;
  _listenedDetector = detector;
  // Done before the early return, so that losing the lot also ends its combo for the cars. It also
  // catches a combo that began before this road was listening.
  TellCarsTheLotCombo(detector && detector->ComboIsActive());
  if (!detector) return;
  detector->CarJoinedTheRoad.Subscribe(this, &TrafficController::OnCarJoinedTheRoad);
  detector->ComboStarted.Subscribe(this, &TrafficController::OnComboStarted);
  detector->ComboEnded.Subscribe(this, &TrafficController::OnComboEnded);
  // Handed over once, so the traffic paint has to be known before a lot is set.
  detector->trafficCarMaterial = _trafficCarMaterial;
}

void TrafficController::OnCarJoinedTheRoad(TrafficCarBehaviour* car, int) {
  if (!car || !trafficPath) return;
  // Appended wherever on the road it merges, so the list follows the order of joining, not the
  // order along the path.
  ToggleCarKnowledge(car, true, true);
  MoveOntoRoad(*car, *trafficPath.Get());
}

void TrafficController::TellCarsTheLotCombo(bool active) {
  // Remembered for cars that are listed later; ToggleCarKnowledge passes it on to them.
  _lotComboActive = active;
  for (const auto& ref : carsOnTheRoad) {
    if (TrafficCarBehaviour* car = ref.Get()) car->SetLotComboActive(active);
  }
}

void TrafficController::OnComboStarted(const std::vector<engine::Color>&) {
  TellCarsTheLotCombo(true);
}

void TrafficController::OnComboEnded() {
  TellCarsTheLotCombo(false);
  StartCoroutine(ReturnBodyColorsAfterCombo());
}

engine::Routine TrafficController::ReturnBodyColorsAfterCombo() {
  co_await engine::WaitForSeconds{kComboEndRepaintDelay};
  // The list is read after the wait, so a car that joined during the delay is repainted too and
  // one that left is not.
  for (const auto& ref : carsOnTheRoad) {
    if (TrafficCarBehaviour* car = ref.Get()) car->ReturnBackToOriginalBodyColor();
  }
}

void TrafficController::ReverseTheTraffic() {
  if (engine::SplinePath* path = trafficPath.Get()) {
    ReverseRoad(*path, spawnPoint.Get(), destroyer.Get());
  }
  // Comes after the path is reversed, so the ride samples the new direction.
  if (RoadItemRide* ride = _itemRide.Get()) ride->Resample();
}

}  // namespace vantaro
