#include "src/ui_frames/subscription_bag.h"

namespace vantaro {

void SubscriptionBag::Clear() {
  // Taken out first: an unsubscription may run code that adds to a bag.
  std::vector<Entry> entries = std::move(_entries);
  _entries.clear();
  for (Entry& entry : entries) {
    if (!entry.publisher || entry.publisher->object) entry.unsubscribe();
  }
}

}  // namespace vantaro
