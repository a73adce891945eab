#include "src/game/collectables/collectable_collector_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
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
  return found == defaults.end() ? 1.0f : RemoteValueText::ParseFloat(found->second).value_or(1.0f);
}

int MaxKeys() {
  const GameConfig* config = GameConfig::Instance();
  return config ? config->MaxCollectableKeyCount() : 3;
}

// The item the touched collider belongs to: on its own entity or on its body's.
template <class TItem>
TItem* ItemOf(engine::Collider& other) {
  if (auto* item = other.entity().GetComponent<TItem>()) return item;
  engine::Rigidbody* body = other.AttachedRigidbody();
  return body ? body->entity().GetComponent<TItem>() : nullptr;
}

}  // namespace

void CollectableCollectorBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (!activated) return;
  VantaroPlayerData* player = PlayerRecord::Current();
  if (auto* coin = ItemOf<CollectableCoinBehaviour>(other)) {
    if (coin->IsCollected()) return;
    const engine::Vec3 at = coin->transform().Position();
    const int amount = coin->CoinToBeGranted();
    if (player) Economy(*player).Credit(Currency::Coins, amount, EconomyReason::RoadCoin);
    CollectedCoin.Raise(amount, at);
    coin->OnCollected();
  } else if (auto* item = ItemOf<CollectableComboItemBehaviour>(other)) {
    if (item->SetCollected()) return;
    const engine::Vec3 at = item->transform().Position();
    // A combo that runs takes no fill; the item is used up all the same.
    if (!LotComboIsActive()) CollectedComboItem.Raise(ComboFillPerItem(), at);
    PickedUpComboItem.Raise(at);
    item->OnCollected();
  } else if (auto* key = ItemOf<CollectableKeyBehaviour>(other)) {
    if (key->IsCollected()) return;
    const engine::Vec3 at = key->transform().Position();
    // Keys beyond the most a chest takes are shown but not kept.
    if (player && player->GetKeyCount() < MaxKeys()) {
      Economy(*player).Credit(Currency::Keys, 1, EconomyReason::RoadKey);
    }
    CollectedKeyItem.Raise(at);
    key->OnCollected();
  }
}

}  // namespace vantaro
