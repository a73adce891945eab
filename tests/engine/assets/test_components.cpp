/*
 * Registers the test components under the names templates use, and has their Awake write to a
 * shared journal what each one sees at that moment.
 */
#include "tests/engine/assets/test_components.h"

#include "engine/assets/component_registry.h"

namespace engine::testing {

static const RegisterComponent<AssetsCar> kCar{"AssetsCar"};
static const RegisterComponent<AssetsLot> kLot{"AssetsLot"};

std::vector<std::string>& AwakeJournal() {
  static std::vector<std::string> journal;
  return journal;
}

int& ConstructedCount() {
  static int count = 0;
  return count;
}

void AssetsCar::Awake() { AwakeJournal().push_back("car " + std::to_string(id)); }

void AssetsLot::Awake() {
  std::string seen = "lot cars=" + std::to_string(cars.size());
  // An empty reference is written as "none" and not followed, so the journal shows it without a
  // crash.
  for (const auto& car : cars) seen += ' ' + (car ? std::to_string(car->id) : std::string("none"));
  seen += " front=" + (front ? std::to_string(front->id) : std::string("none"));
  AwakeJournal().push_back(seen);
}

}  // namespace engine::testing
