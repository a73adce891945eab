/*
 * Registers the three road pickups by name and lists their designer fields, with the pickup box
 * coming from the helper they share in CollectableItem.
 */
#include "src/game/collectables/collectable_items.h"

#include "engine/assets/component_registry.h"

namespace vantaro {

static const engine::RegisterComponent<CollectableCoinBehaviour> kCoinRegistration{
    "CollectableCoinBehaviour"};
static const engine::RegisterComponent<CollectableComboItemBehaviour> kComboItemRegistration{
    "CollectableComboItemBehaviour"};
static const engine::RegisterComponent<CollectableKeyBehaviour> kKeyRegistration{
    "CollectableKeyBehaviour"};

void CollectableCoinBehaviour::Describe(engine::FieldList<CollectableCoinBehaviour>& fields) {
  fields.Add("_coinToBeGranted", &CollectableCoinBehaviour::_coinToBeGranted);
  // The helper takes its item type from the list passed in, so the inherited box fields are added
  // to the coin's own list.
  DescribePickupBox(fields);
}

void CollectableComboItemBehaviour::Describe(
    engine::FieldList<CollectableComboItemBehaviour>& fields) {
  DescribePickupBox(fields);
}

void CollectableKeyBehaviour::Describe(engine::FieldList<CollectableKeyBehaviour>& fields) {
  DescribePickupBox(fields);
}

}  // namespace vantaro
