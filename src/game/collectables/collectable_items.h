#pragma once
// The three things that ride the road's gaps: a coin worth its designer-set amount, a combo item
// that fills the lot's combo, and a key towards a chest. A lot car's collector picks them up
// (collectable_collector_behaviour.h); the ones nobody picked up leave at the road's end.
#include "src/game/collectables/collectable_item.h"
#include "src/packages/analytics/analytics_vocabulary.h"

namespace vantaro {

class CollectableCoinBehaviour final : public CollectableItem {
 public:
  static void Describe(engine::FieldList<CollectableCoinBehaviour>& fields);
  CollectableCoinBehaviour() : CollectableItem(AnalyticsVocabulary::CoinCollected) {}

  int _coinToBeGranted = 1;  // designer-set: the coins this one is worth
  int CoinToBeGranted() const { return _coinToBeGranted; }
};

class CollectableComboItemBehaviour final : public CollectableItem {
 public:
  static void Describe(engine::FieldList<CollectableComboItemBehaviour>& fields);
  CollectableComboItemBehaviour() : CollectableItem(AnalyticsVocabulary::ComboItemCollected) {}
  bool SetCollected() const { return IsCollected(); }
};

class CollectableKeyBehaviour final : public CollectableItem {
 public:
  static void Describe(engine::FieldList<CollectableKeyBehaviour>& fields);
  CollectableKeyBehaviour() : CollectableItem(AnalyticsVocabulary::KeyCollected) {}
};

}  // namespace vantaro
