/*
 * Turns a touched road item into credit and events for the car that carries this collector. Awake
 * picks the body box and its scale, RoughReach and Box derive from them the sphere and the
 * oriented box for touch tests, and Collect pays by item type. Collect depends on CanCollect,
 * which needs the box found in Awake, so a car without a solid box picks up nothing.
 */
#include "src/game/collectables/collectable_collector_behaviour.h"

#include <algorithm>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/collectables/collectable_items.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {

static const engine::RegisterComponent<CollectableCollectorBehaviour>
    kCollectableCollectorBehaviourComponent{"CollectableCollectorBehaviour"};

namespace {

// "combo_fill_amount_per_combo_piece_collect", or its built-in default without the remote
// components (small scenes and tools).
float ComboFillPerItem() {
  if (const auto* remote = RemoteDataAccessController::Instance()) {
    return remote->GetComboFillAmountPerComboPieceCollect();
  }
  const RemoteConfigDefaults& defaults =
      RemoteDataAccessController::DefaultRemoteValuesDictionary();
  const auto found = defaults.find(RemoteKeys::kComboFillAmountPerComboPieceCollect);
  // Both a missing entry and text that does not parse give 1.
  return found == defaults.end() ? 1.0f : RemoteValueText::ParseFloat(found->second).value_or(1.0f);
}

int MaxKeys() {
  const GameConfig* config = GameConfig::Instance();
  return config ? config->MaxCollectableKeyCount() : 3;
}

float LargestScaleOf(const engine::Vec3& v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

void CollectableCollectorBehaviour::Awake() {
  // The car's own body box: the solid one, not a trigger it may also carry.
  std::vector<engine::BoxCollider*> boxes;
  entity().GetComponents(boxes);
  for (engine::BoxCollider* box : boxes) {
    if (!box->IsTrigger()) {
      _bodyBox = box;
      // A mirrored car has a negative scale, hence the abs. Taking the largest factor keeps the
      // sphere big enough under uneven scaling: 1, 2, 1 gives 2.
      _scale = LargestScaleOf(glm::abs(box->entity().transform().LossyScale()));
      // Called for its side effect: it fills _reachRadius, so ReachRadiusLastSeen has a value
      // before the first touch test.
      RoughReach();
      return;
    }
  }
}

engine::BoxCollider* CollectableCollectorBehaviour::BodyBox() const { return _bodyBox.Get(); }

bool CollectableCollectorBehaviour::CanCollect() const {
  if (!activated || IsDestroying() || !IsActiveAndEnabled()) return false;
  const engine::BoxCollider* box = BodyBox();
  return box && box->InWorld();
}

std::optional<CollectableCollectorBehaviour::Reach> CollectableCollectorBehaviour::RoughReach()
    const {
  const engine::BoxCollider* box = BodyBox();
  if (!box) return std::nullopt;
  // _reachOfSize starts at -1 on each axis, which no ordinary box has, so the first call works the
  // radius out.
  if (box->Size() != _reachOfSize || box->Center() != _reachOfCenter) {
    _reachOfSize = box->Size();
    _reachOfCenter = box->Center();
    // Distance from the entity to the box's center plus half the box's diagonal, so a sphere about
    // the entity holds the box however it is turned. Center (0, 1, 0), size (2, 2, 1) and scale 1
    // give 1 + 3 / 2 = 2.5.
    _reachRadius = (glm::length(_reachOfCenter) + glm::length(_reachOfSize) * 0.5f) * _scale;
  }
  return Reach{box->entity().transform().Position(), _reachRadius};
}

std::optional<PickupBox> CollectableCollectorBehaviour::Box() const {
  const engine::BoxCollider* box = BodyBox();
  if (!box) return std::nullopt;
  return PickupBox::Of(box->entity().transform(), box->Center(), box->Size());
}

void CollectableCollectorBehaviour::Collect(CollectableItem& item) {
  // The IsCollected test keeps an item from being paid twice when several collectors touch it in
  // one step.
  if (!CanCollect() || item.IsCollected()) return;
  VantaroPlayerData* player = PlayerRecord::Current();
  const engine::Vec3 at = item.transform().Position();
  if (auto* coin = dynamic_cast<CollectableCoinBehaviour*>(&item)) {
    const int amount = coin->CoinToBeGranted();
    // Without a current player nothing is credited, yet the event is raised and the item used up.
    if (player) Economy(*player).Credit(Currency::Coins, amount, EconomyReason::RoadCoin);
    CollectedCoin.Raise(amount, at);
  } else if (dynamic_cast<CollectableComboItemBehaviour*>(&item)) {
    // A combo that runs takes no fill; the item is used up all the same.
    if (!LotComboIsActive()) CollectedComboItem.Raise(ComboFillPerItem(), at);
    PickedUpComboItem.Raise(at);
  } else if (dynamic_cast<CollectableKeyBehaviour*>(&item)) {
    // Keys beyond the most a chest takes are shown but not kept.
    if (player && player->GetKeyCount() < MaxKeys()) {
      Economy(*player).Credit(Currency::Keys, 1, EconomyReason::RoadKey);
    }
    CollectedKeyItem.Raise(at);
  }
  // Comes last because it despawns the item, which goes to its ride's spares or is destroyed.
  item.OnCollected();
}

}  // namespace vantaro
